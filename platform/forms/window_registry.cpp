// Which record or form state belongs to a window of the run time.
#include <windows.h>

#include <unordered_map>

#include "platform/forms/forms_internal.h"

namespace
{

struct Registered
{
    ControlRecord *record = nullptr;
    FormState *state = nullptr;
};

// The windows are made and destroyed on the GUI thread; the lock keeps a read from another thread sound.
SRWLOCK registryLock = SRWLOCK_INIT;

std::unordered_map<HWND, Registered> &Registry()
{
    static std::unordered_map<HWND, Registered> registry;
    return registry;
}

Registered Lookup(HWND hwnd)
{
    Registered found;
    if (hwnd == nullptr)
        return found;
    AcquireSRWLockShared(&registryLock);
    auto it = Registry().find(hwnd);
    if (it != Registry().end())
        found = it->second;
    ReleaseSRWLockShared(&registryLock);
    return found;
}

void Store(HWND hwnd, Registered entry)
{
    AcquireSRWLockExclusive(&registryLock);
    Registry()[hwnd] = entry;
    ReleaseSRWLockExclusive(&registryLock);
}

} // namespace

void Forms_RegisterControl(HWND hwnd, ControlRecord *record)
{
    Store(hwnd, Registered{record, nullptr});
}

void Forms_RegisterForm(HWND hwnd, FormState *state)
{
    Store(hwnd, Registered{nullptr, state});
}

void Forms_Unregister(HWND hwnd)
{
    AcquireSRWLockExclusive(&registryLock);
    Registry().erase(hwnd);
    ReleaseSRWLockExclusive(&registryLock);
}

ControlRecord *Forms_RecordOf(HWND hwnd)
{
    ControlRecord *record = Lookup(hwnd).record;
    return record != nullptr && record->hwnd == hwnd ? record : nullptr;
}

FormState *Forms_StateOf(HWND hwnd)
{
    FormState *state = Lookup(hwnd).state;
    return state != nullptr && state->Hwnd() == hwnd ? state : nullptr;
}
