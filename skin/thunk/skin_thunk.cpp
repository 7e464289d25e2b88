// Binding objects' methods to pool entries, and the thunks that own the slots.
#include <mutex>
#include <utility>

#include "skin/thunk/skin_thunk_pool.h"

namespace
{

// Held by Bind and Free for all pools, so testing inUse and claiming the slot is one step across
// threads. The entries read their slots without it.
std::mutex g_slotLock;

MethodThunk Build(int pool, int ownArgumentCount, void *object, SkinErasedMethod method, int argumentCount,
                  bool callerCleans)
{
    if (method == nullptr || argumentCount != ownArgumentCount || callerCleans)
        return MethodThunk();
    return SkinThunkPools::Bind(pool, object, method);
}

} // namespace

// Takes the lowest free slot: with 0 and 2 taken, the next thunk gets 1.
MethodThunk SkinThunkPools::Bind(int pool, void *object, SkinErasedMethod method)
{
    const std::lock_guard<std::mutex> lock(g_slotLock);
    for (int i = 0; i < SkinThunk_PoolSize(pool); ++i)
    {
        SkinThunkSlot &slot = g_skinThunkSlots[pool][i];
        if (slot.inUse)
            continue;
        slot.object = object;
        slot.method = method;
        slot.inUse = true;
        // The address is handed out only after the slot is filled, so an entry reached through it
        // finds its object and method.
        return MethodThunk(pool, i, SkinThunk_EntryAddress(pool, i));
    }
    return MethodThunk();
}

// Clears the object and method too, so no call through this entry may still be coming.
void SkinThunkPools::Free(int pool, int slot)
{
    const std::lock_guard<std::mutex> lock(g_slotLock);
    g_skinThunkSlots[pool][slot] = SkinThunkSlot();
}

// Leaves the source with entry 0, so its destructor frees nothing and the slot has one owner.
MethodThunk::MethodThunk(MethodThunk &&other) noexcept
    : pool_(std::exchange(other.pool_, -1)), slot_(std::exchange(other.slot_, -1)),
      entry_(std::exchange(other.entry_, 0))
{
}

MethodThunk &MethodThunk::operator=(MethodThunk &&other) noexcept
{
    // A self-move would otherwise release the slot and then keep only the emptied fields.
    if (this != &other)
    {
        Release();
        pool_ = std::exchange(other.pool_, -1);
        slot_ = std::exchange(other.slot_, -1);
        entry_ = std::exchange(other.entry_, 0);
    }
    return *this;
}

MethodThunk::~MethodThunk()
{
    Release();
}

void MethodThunk::Release()
{
    // A nonzero entry marks ownership; an empty thunk has pool and slot -1, which must not index
    // the slot table.
    if (entry_ != 0)
        SkinThunkPools::Free(pool_, slot_);
    pool_ = -1;
    slot_ = -1;
    entry_ = 0;
}

MethodThunk Skin_BuildMethodThunk(void *object, SkinWindowMethod method, int argumentCount, bool callerCleans)
{
    // The erased type is only for storage; the window pool's entries cast it back before calling.
    return Build(kSkinWindowPool, 4, object, reinterpret_cast<SkinErasedMethod>(method), argumentCount, callerCleans);
}

MethodThunk Skin_BuildMethodThunk(void *object, SkinTwoArgumentMethod method, int argumentCount, bool callerCleans)
{
    return Build(kSkinTwoArgumentPool, 2, object, reinterpret_cast<SkinErasedMethod>(method), argumentCount,
                 callerCleans);
}

MethodThunk Skin_BuildMethodThunk(void *object, SkinOneArgumentMethod method, int argumentCount, bool callerCleans)
{
    return Build(kSkinOneArgumentPool, 1, object, reinterpret_cast<SkinErasedMethod>(method), argumentCount,
                 callerCleans);
}

MethodThunk Skin_BuildMethodThunk(void *object, SkinThreadMethod method, int argumentCount, bool callerCleans)
{
    return Build(kSkinThreadPool, 1, object, reinterpret_cast<SkinErasedMethod>(method), argumentCount, callerCleans);
}

INT_PTR Skin_GetThunkEntry(const MethodThunk &thunk)
{
    return thunk.entry_;
}
