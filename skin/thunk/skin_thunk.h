#pragma once
// Method thunks: plain routine addresses of the platform's calling convention (window procedures,
// callbacks, thread routines) that reach one method of one bound object. The entries are compiled
// routines in fixed pools, one pool per signature the skin binds; each entry reads its object and method
// from its own slot and runs the method under a floating-point guard: x87 control word 0x37F and MXCSR
// 0x1F80 while the method runs, the caller's restored afterwards. Every entry removes its own arguments.
#include <windows.h>

#include <vector>

// Bound methods: plain routines that take the bound object first, then the arguments of the call.
using SkinWindowMethod = LRESULT (*)(void *object, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
using SkinTwoArgumentMethod = INT_PTR (*)(void *object, INT_PTR first, INT_PTR second);
using SkinOneArgumentMethod = INT_PTR (*)(void *object, INT_PTR argument);
using SkinThreadMethod = DWORD (*)(void *object, void *parameter);

// SkinMemberMethod<&Class::Member>::Call is the bound method that calls that member function.
template <auto Member> struct SkinMemberMethod;

template <class Object, class Result, class... Arguments, Result (Object::*Member)(Arguments...)>
struct SkinMemberMethod<Member>
{
    static Result Call(void *object, Arguments... arguments)
    {
        return (static_cast<Object *>(object)->*Member)(arguments...);
    }
};

// Entries in each pool: window procedures (4 arguments), two-argument and one-argument routines, and
// thread routines (DWORD WINAPI (void *)).
constexpr int kSkinWindowThunkCount = 32;
constexpr int kSkinTwoArgumentThunkCount = 8;
constexpr int kSkinOneArgumentThunkCount = 8;
constexpr int kSkinThreadThunkCount = 8;

// One bound entry; owns its pool slot and gives it back when destroyed. Empty (entry 0) when it could not
// be built. It must outlive every window, thread or stored callback that may still call its entry.
class MethodThunk
{
public:
    MethodThunk() = default;
    MethodThunk(MethodThunk &&other) noexcept;
    MethodThunk &operator=(MethodThunk &&other) noexcept;
    MethodThunk(const MethodThunk &) = delete;
    MethodThunk &operator=(const MethodThunk &) = delete;
    ~MethodThunk();

    bool IsEmpty() const
    {
        return entry_ == 0;
    }

private:
    friend class SkinThunkPools;
    friend INT_PTR Skin_GetThunkEntry(const MethodThunk &thunk);
    MethodThunk(int pool, int slot, INT_PTR entry) : pool_(pool), slot_(slot), entry_(entry)
    {
    }
    void Release();

    int pool_ = -1;
    int slot_ = -1;
    INT_PTR entry_ = 0;
};

// Binds `method` of `object`. Empty when the method is null, when argumentCount is not the method's own
// (4 for a window procedure, 2, 1, and 1 for a thread routine; so never for 0 or above 256), when
// callerCleans is asked for (the entries remove their own arguments), or when the pool is used up.
MethodThunk Skin_BuildMethodThunk(void *object, SkinWindowMethod method, int argumentCount, bool callerCleans = false);
MethodThunk Skin_BuildMethodThunk(void *object, SkinTwoArgumentMethod method, int argumentCount,
                                  bool callerCleans = false);
MethodThunk Skin_BuildMethodThunk(void *object, SkinOneArgumentMethod method, int argumentCount,
                                  bool callerCleans = false);
MethodThunk Skin_BuildMethodThunk(void *object, SkinThreadMethod method, int argumentCount, bool callerCleans = false);

// The entry's code address, for SetWindowLongPtrA(GWLP_WNDPROC), SHCreateThread or a callback field;
// 0 for an empty thunk, which must not be installed.
INT_PTR Skin_GetThunkEntry(const MethodThunk &thunk);

// Most arguments Skin_CallRoutineWithArgs passes.
constexpr int kSkinMaxRoutineArguments = 4;

// Calls the routine with the arguments, first element first, as a routine that removes its own arguments
// (stdcall), or with callerCleans as cdecl (x86_64 has one convention), and returns its result.
// Routine 0 or more than kSkinMaxRoutineArguments arguments: nothing is called and the result is 0.
INT_PTR Skin_CallRoutineWithArgs(INT_PTR routine, const std::vector<INT_PTR> &arguments, bool callerCleans = false);
