#pragma once
// The slots and compiled entries behind MethodThunk: one pool per bound signature, each entry reading
// the object and method of its own slot.
#include "skin/thunk/skin_thunk.h"

enum SkinThunkPoolIndex
{
    kSkinWindowPool,
    kSkinTwoArgumentPool,
    kSkinOneArgumentPool,
    kSkinThreadPool,
    kSkinThunkPoolCount
};

constexpr int kSkinLargestThunkPool = kSkinWindowThunkCount;

using SkinErasedMethod = void (*)();

struct SkinThunkSlot
{
    void *object = nullptr;
    // The bound method with its type erased; the pool's entries cast it back to the pool's method type.
    SkinErasedMethod method = nullptr;
    bool inUse = false;
};

// Written only by SkinThunkPools under its lock, read by the entries.
extern SkinThunkSlot g_skinThunkSlots[kSkinThunkPoolCount][kSkinLargestThunkPool];

int SkinThunk_PoolSize(int pool);
// Code address of the pool's entry for the slot.
INT_PTR SkinThunk_EntryAddress(int pool, int slot);

class SkinThunkPools
{
public:
    // Takes a free slot of the pool for the object and method; an empty thunk when every slot is taken.
    static MethodThunk Bind(int pool, void *object, SkinErasedMethod method);
    static void Free(int pool, int slot);
};
