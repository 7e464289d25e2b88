#include "skin/manager/skin_properties.h"

#include <cstring>
#include <unordered_map>
#include <vector>

namespace
{
struct StoredProp
{
    const char *name; // one of the SkinProp names, compared by its text
    INT_PTR value;
};

// Every property set through Skin_SetProp, by window. A destroyed window's entries are dropped when it is
// read, and swept out when the table has doubled since the last sweep.
class PropTable
{
public:
    void Set(HWND window, const char *name, INT_PTR value)
    {
        AcquireSRWLockExclusive(&lock_);
        if (props_.find(window) == props_.end() && props_.size() >= 2 * sizeAfterSweep_ + 16)
            Sweep();
        std::vector<StoredProp> &list = props_[window];
        StoredProp *prop = Find(list, name);
        if (prop != nullptr)
            prop->value = value;
        else
            list.push_back(StoredProp{name, value});
        ReleaseSRWLockExclusive(&lock_);
    }

    INT_PTR Get(HWND window, const char *name)
    {
        AcquireSRWLockShared(&lock_);
        INT_PTR value = 0;
        auto found = props_.find(window);
        if (found != props_.end())
            if (const StoredProp *prop = Find(found->second, name))
                value = prop->value;
        ReleaseSRWLockShared(&lock_);
        if (value != 0 && !IsWindow(window))
        {
            Forget(window);
            return 0;
        }
        return value;
    }

    void Remove(HWND window, const char *name)
    {
        AcquireSRWLockExclusive(&lock_);
        auto found = props_.find(window);
        if (found != props_.end())
        {
            std::vector<StoredProp> &list = found->second;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (std::strcmp(it->name, name) == 0)
                {
                    list.erase(it);
                    break;
                }
            if (list.empty())
                props_.erase(found);
        }
        ReleaseSRWLockExclusive(&lock_);
    }

private:
    template <class List> static auto Find(List &list, const char *name) -> decltype(&list[0])
    {
        for (auto &prop : list)
            if (std::strcmp(prop.name, name) == 0)
                return &prop;
        return nullptr;
    }

    void Forget(HWND window)
    {
        AcquireSRWLockExclusive(&lock_);
        props_.erase(window);
        ReleaseSRWLockExclusive(&lock_);
    }

    // Holds the lock.
    void Sweep()
    {
        for (auto it = props_.begin(); it != props_.end();)
            it = IsWindow(it->first) ? std::next(it) : props_.erase(it);
        sizeAfterSweep_ = props_.size();
    }

    SRWLOCK lock_ = SRWLOCK_INIT;
    std::unordered_map<HWND, std::vector<StoredProp>> props_;
    size_t sizeAfterSweep_ = 0;
};

// Built with the two registries (priority 101), before g_skinManager, and so released after it: the manager's
// release at exit reads and removes the properties of every form still attached.
PropTable g_propTable __attribute__((init_priority(101)));

PropTable &Table()
{
    return g_propTable;
}
} // namespace

void Skin_SetProp(HWND window, const char *name, INT_PTR value)
{
    if (!SetPropA(window, name, reinterpret_cast<HANDLE>(value)))
        return;
    Table().Set(window, name, value);
}

INT_PTR Skin_GetProp(HWND window, const char *name)
{
    return Table().Get(window, name);
}

void Skin_RemoveProp(HWND window, const char *name)
{
    RemovePropA(window, name);
    Table().Remove(window, name);
}
