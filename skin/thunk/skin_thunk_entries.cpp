// The compiled entries of the four pools: window procedures, two- and one-argument routines, thread
// routines. Every entry removes its own arguments (stdcall on i686).
#include <array>
#include <type_traits>
#include <utility>

#include "skin/thunk/skin_thunk_fpu.h"
#include "skin/thunk/skin_thunk_pool.h"

// Every row is as long as the largest pool, so the 8-entry pools use only the first 8 of their 32
// slots. SkinThunk_PoolSize keeps Bind inside the used part.
SkinThunkSlot g_skinThunkSlots[kSkinThunkPoolCount][kSkinLargestThunkPool];

namespace
{

template <int Pool, class Signature> struct PoolEntries;

template <int Pool, class Result, class... Arguments> struct PoolEntries<Pool, Result(Arguments...)>
{
    using Method = Result (*)(void *object, Arguments...);

    // One routine is compiled per slot. The pool and slot are template constants, which is how a
    // plain address with no context argument finds its object.
    template <size_t Slot> static Result CALLBACK Entry(Arguments... arguments)
    {
        const SkinThunkSlot &slot = g_skinThunkSlots[Pool][Slot];
        // Built before the method is called and destroyed after its result is computed, so the
        // whole method runs under the default floating-point state.
        const SkinFpuGuard guard;
        // The cast must give back the exact type the method had before it was erased; the
        // assertions below tie each pool to that type.
        return reinterpret_cast<Method>(slot.method)(slot.object, arguments...);
    }

    template <size_t... Slots> static std::array<INT_PTR, sizeof...(Slots)> Table(std::index_sequence<Slots...>)
    {
        // Element i is the address of Entry<i>, so a slot number indexes both this table and the
        // slot array.
        return {reinterpret_cast<INT_PTR>(&Entry<Slots>)...};
    }
};

using WindowSignature = LRESULT(HWND, UINT, WPARAM, LPARAM);
using TwoArgumentSignature = INT_PTR(INT_PTR, INT_PTR);
using OneArgumentSignature = INT_PTR(INT_PTR);
using ThreadSignature = DWORD(void *);

// Each pool's entries call the method type that Skin_BuildMethodThunk takes for it.
static_assert(std::is_same_v<PoolEntries<kSkinWindowPool, WindowSignature>::Method, SkinWindowMethod>);
static_assert(std::is_same_v<PoolEntries<kSkinTwoArgumentPool, TwoArgumentSignature>::Method, SkinTwoArgumentMethod>);
static_assert(std::is_same_v<PoolEntries<kSkinOneArgumentPool, OneArgumentSignature>::Method, SkinOneArgumentMethod>);
static_assert(std::is_same_v<PoolEntries<kSkinThreadPool, ThreadSignature>::Method, SkinThreadMethod>);

template <int Pool, class Signature, int Count> INT_PTR EntryOf(int slot)
{
    // Built on first use, so that thunks made while global objects are constructed find it ready.
    static const std::array<INT_PTR, Count> entries =
        PoolEntries<Pool, Signature>::Table(std::make_index_sequence<Count>());
    // Not range-checked: the slot must be below the pool's count, as Bind's loop guarantees.
    return entries[static_cast<size_t>(slot)];
}

} // namespace

int SkinThunk_PoolSize(int pool)
{
    switch (pool)
    {
    case kSkinWindowPool:
        return kSkinWindowThunkCount;
    case kSkinTwoArgumentPool:
        return kSkinTwoArgumentThunkCount;
    case kSkinOneArgumentPool:
        return kSkinOneArgumentThunkCount;
    case kSkinThreadPool:
        return kSkinThreadThunkCount;
    // An unknown pool has no slots, so Bind's loop does not run and it returns an empty thunk.
    default:
        return 0;
    }
}

// The count given to EntryOf must equal what SkinThunk_PoolSize returns for the pool, because Bind
// asks for any slot below that size.
INT_PTR SkinThunk_EntryAddress(int pool, int slot)
{
    switch (pool)
    {
    case kSkinWindowPool:
        return EntryOf<kSkinWindowPool, WindowSignature, kSkinWindowThunkCount>(slot);
    case kSkinTwoArgumentPool:
        return EntryOf<kSkinTwoArgumentPool, TwoArgumentSignature, kSkinTwoArgumentThunkCount>(slot);
    case kSkinOneArgumentPool:
        return EntryOf<kSkinOneArgumentPool, OneArgumentSignature, kSkinOneArgumentThunkCount>(slot);
    case kSkinThreadPool:
        return EntryOf<kSkinThreadPool, ThreadSignature, kSkinThreadThunkCount>(slot);
    default:
        return 0;
    }
}
