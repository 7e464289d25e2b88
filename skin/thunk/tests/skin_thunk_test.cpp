// Method thunks and routine calls: bound window procedures on real windows (nested and on a second
// thread), the thread routine, the floating-point guard, the table of argument counts, the pools' limits,
// and Skin_CallRoutineWithArgs.
#include "skin/tests/skin_test_windows.h"
#include "skin/thunk/skin_thunk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#if defined(__i386__)
// Calls `entry` with `count` copies of `value` pushed as its arguments and returns how many bytes of them
// are left on the stack afterwards: 0 for a routine that removes its own arguments.
extern "C" int Test_StackLeftAfterCall(INT_PTR entry, int count, INT_PTR value);
// Called as cdecl: the entry is at 8(%ebp), the count at 12 and the value at 16. %ebx keeps the
// stack pointer from before the pushes, and the called routine has to preserve it. After the call,
// %ebx minus %esp is what is left: with four arguments, 0 if the routine removed them and 16 if it
// did not. Restoring %esp from %ebx lets the helper return properly in either case.
asm(R"(
    .text
    .globl _Test_StackLeftAfterCall
_Test_StackLeftAfterCall:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    movl %esp, %ebx
    movl 12(%ebp), %ecx
1:  testl %ecx, %ecx
    jz 2f
    pushl 16(%ebp)
    decl %ecx
    jmp 1b
2:  call *8(%ebp)
    movl %ebx, %eax
    subl %esp, %eax
    movl %ebx, %esp
    popl %ebx
    popl %ebp
    ret
)");
#endif

namespace
{

// In the WM_APP range, which is left to applications, so system messages are not mistaken for
// probes.
constexpr UINT kProbeMessage = WM_APP + 7;
// Pointer-sized values whose upper half is set on x86_64.
const WPARAM kWParam = static_cast<WPARAM>(UINT64_C(0xF0E0D0C0B0A09080));
// On i686 both casts keep only the low 32 bits; the expectations use the same constants, so they
// hold there too.
const LPARAM kLParam = static_cast<LPARAM>(INT64_C(-0x123456789));

struct Call
{
    // The `this` the method ran with, which shows whether the thunk passed the bound object.
    void *object;
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // The thread the procedure ran on, compared with the worker's id in the thread test.
    DWORD thread;
};

// Records every probe message it receives; a probe with wParam kWParam is passed on to `second` first.
struct WindowRecorder
{
    // Returns minus the number of calls recorded when it finishes, so the sender can tell from the
    // result that this method answered and how many probes had arrived by then.
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != kProbeMessage)
            return CallWindowProcA(previous, window, message, wParam, lParam);
        calls.push_back(Call{this, window, message, wParam, lParam, GetCurrentThreadId()});
        // The nested probe carries kWParam + 1, so it fails this condition itself and the nesting
        // stops at two levels.
        if (wParam == kWParam && second != nullptr && window != second)
            SendMessageA(second, kProbeMessage, wParam + 1, lParam - 1);
        return -static_cast<LRESULT>(calls.size());
    }

    // Subclasses the window with the thunk's entry.
    void Subclass(HWND window, const MethodThunk &thunk)
    {
        previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, static_cast<LONG_PTR>(Skin_GetThunkEntry(thunk))));
    }

    // One field serves every window subclassed through this recorder, so those windows must have
    // had the same procedure before. Subclassing one window twice would store the thunk's own
    // entry here and make WindowProc call itself without end.
    WNDPROC previous = nullptr;
    HWND second = nullptr;
    // Has no lock: the thread test reads it only after the worker thread has ended.
    std::vector<Call> calls;
};

class BoundWindowProcedure : public SkinWindowTest
{
protected:
    WindowRecorder recorder;
    // The type of Call picks the window-procedure overload, and with it the pool. Declared after
    // the recorder, the thunk is destroyed first, so its slot does not outlive the object it
    // points to.
    MethodThunk thunk = Skin_BuildMethodThunk(&recorder, &SkinMemberMethod<&WindowRecorder::WindowProc>::Call, 4);
};

// Both windows share one thunk, so the nested message enters the same entry again while the outer
// call is still running in it.
TEST_F(BoundWindowProcedure, ReceivesItsObjectAndTheFourArgumentsInOrderAlsoNested)
{
    ASSERT_FALSE(thunk.IsEmpty());
    HWND first = AddWindow(0, 0, 50, 50);
    HWND second = AddWindow(60, 0, 50, 50);
    recorder.Subclass(first, thunk);
    recorder.Subclass(second, thunk);
    recorder.second = second;

    // The nested call returns -1 to WindowProc, which ignores it. The outer call finishes with two
    // recorded calls and returns -2.
    EXPECT_EQ(SendMessageA(first, kProbeMessage, kWParam, kLParam), -2);

    ASSERT_EQ(recorder.calls.size(), 2u);
    // The first records its call before it sends the nested one.
    const Call &outer = recorder.calls[0];
    const Call &inner = recorder.calls[1];
    EXPECT_EQ(inner.object, &recorder);
    // The object is the same for both calls, so only the window argument tells which window was
    // addressed.
    EXPECT_EQ(inner.window, second);
    EXPECT_EQ(inner.message, kProbeMessage);
    EXPECT_EQ(inner.wParam, kWParam + 1);
    EXPECT_EQ(inner.lParam, kLParam - 1);
    EXPECT_EQ(outer.object, &recorder);
    EXPECT_EQ(outer.window, first);
    EXPECT_EQ(outer.wParam, kWParam);
    EXPECT_EQ(outer.lParam, kLParam);
    // Other messages still reach the class procedure.
    EXPECT_TRUE(SetWindowTextA(first, "through"));
    char text[16] = {};
    GetWindowTextA(first, text, sizeof(text));
    EXPECT_STREQ(text, "through");
}

// A thread routine bound to an object: on its own thread it makes a window subclassed with the same
// window-procedure thunk and sends it a probe.
struct ThreadWorker
{
    // The window is created on this thread, so SendMessageA calls its procedure directly here and
    // the recorded thread id is the worker's. The same thread must destroy it, as DestroyWindow
    // does not work across threads.
    DWORD Run(void *parameter)
    {
        received = parameter;
        HWND window = Test_CreateForm(0, 0, 40, 40);
        recorder->Subclass(window, *windowThunk);
        SendMessageA(window, kProbeMessage, 5, 6);
        DestroyWindow(window);
        // Becomes the thread's exit code, which shows that the entry passes the DWORD result back.
        return 0xC0DE;
    }

    WindowRecorder *recorder = nullptr;
    const MethodThunk *windowThunk = nullptr;
    void *received = nullptr;
};

TEST_F(BoundWindowProcedure, ThreadRoutineTakesItsParameterAndRunsTheWindowThunkOnItsThread)
{
    ThreadWorker worker{&recorder, &thunk};
    // The DWORD result and void pointer parameter select the thread overload; its own count is 1,
    // as the bound object is not counted.
    MethodThunk threadThunk = Skin_BuildMethodThunk(&worker, &SkinMemberMethod<&ThreadWorker::Run>::Call, 1);
    ASSERT_FALSE(threadThunk.IsEmpty());
    int parameter = 0;
    DWORD threadId = 0;
    HANDLE thread = CreateThread(nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(Skin_GetThunkEntry(threadThunk)),
                                 &parameter, 0, &threadId);
    ASSERT_NE(thread, nullptr);
    // Once the wait succeeds the thread is over, so the worker and recorder can be read below
    // without a lock. The limit of 10 seconds turns a hang into a failure.
    ASSERT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    GetExitCodeThread(thread, &exitCode);
    CloseHandle(thread);

    EXPECT_EQ(exitCode, 0xC0DEu);
    EXPECT_EQ(worker.received, &parameter);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].object, &recorder);
    // The window procedure ran on the new thread and not on the one that built the thunk.
    EXPECT_EQ(recorder.calls[0].thread, threadId);
    EXPECT_EQ(recorder.calls[0].wParam, 5u);
    EXPECT_EQ(recorder.calls[0].lParam, 6);
}

// x87 control word and MXCSR.
struct FpuState
{
    unsigned short x87;
    unsigned int mxcsr;
    bool operator==(const FpuState &other) const
    {
        return x87 == other.x87 && mxcsr == other.mxcsr;
    }
};

// Reads the x87 control word only, not its status word; the MXCSR value also includes its sticky
// exception flags.
FpuState ReadFpu()
{
    FpuState state{};
    __asm__ __volatile__("fnstcw %0" : "=m"(state.x87));
    __asm__ __volatile__("stmxcsr %0" : "=m"(state.mxcsr));
    return state;
}

// Pending x87 flags are cleared before the new control word is loaded; otherwise unmasking an
// exception whose flag is already set would trap at a later x87 instruction.
void WriteFpu(const FpuState &state)
{
    __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(state.x87));
    __asm__ __volatile__("ldmxcsr %0" : : "m"(state.mxcsr));
}

// Must stay equal to the values SkinFpuGuard loads.
const FpuState kDefaultFpu{0x37F, 0x1F80};

// Notes the state it starts in, raises an x87 invalid-operation flag, and leaves the state it was given.
struct FpuMeddler
{
    INT_PTR Run(INT_PTR x87, INT_PTR mxcsr)
    {
        // Read before any arithmetic, so it is the state the entry set up.
        seen = ReadFpu();
        volatile long double zero = 0.0L;
        // The volatile operands keep the division from being folded at compile time. The default
        // control word masks the invalid operation, so it yields a NaN instead of trapping.
        volatile long double invalid = zero / zero;
        (void)invalid;
        WriteFpu(FpuState{static_cast<unsigned short>(x87), static_cast<unsigned int>(mxcsr)});
        return 1;
    }
    FpuState seen{};
};

TEST(ThunkFpuGuard, MethodStartsInTheDefaultStateAndTheCallersStateComesBack)
{
    // In the first case both rounding fields are 3, toward zero. In the second, 0x37A is 0x37F
    // without bits 0 and 2, and 0x1D00 is 0x1F80 without bits 7 and 9: the masks for invalid
    // operation and zero-divide.
    const struct
    {
        const char *name;
        FpuState caller;
    } cases[] = {
        {"round toward zero", {0xF7F, 0x7F80}},
        {"zero-divide and invalid unmasked", {0x37A, 0x1D00}},
#if defined(__i386__)
        {"53-bit precision", {0x27F, 0x1F80}},
#endif
    };
    FpuMeddler meddler;
    MethodThunk thunk = Skin_BuildMethodThunk(&meddler, &SkinMemberMethod<&FpuMeddler::Run>::Call, 2);
    ASSERT_FALSE(thunk.IsEmpty());
    using Entry = INT_PTR(CALLBACK *)(INT_PTR, INT_PTR);
    const Entry entry = reinterpret_cast<Entry>(Skin_GetThunkEntry(thunk));
    for (const auto &c : cases)
    {
        WriteFpu(c.caller);
        // The method leaves rounding upward with the invalid operation unmasked.
        entry(0xB7E, 0x5F00);
        // An x87 flag left pending under an unmasked exception would trap at this wait.
        __asm__ __volatile__("fwait");
        // Captured before anything else runs, then the defaults go back in, so that the test
        // framework's own code does not run with unmasked exceptions or unusual rounding.
        const FpuState after = ReadFpu();
        WriteFpu(kDefaultFpu);
        // Compared whole, MXCSR flags included: the guard loads the full value 0x1F80, whose flag
        // bits are zero.
        EXPECT_TRUE(meddler.seen == kDefaultFpu)
            << c.name << ": x87 " << std::hex << meddler.seen.x87 << " mxcsr " << meddler.seen.mxcsr;
        EXPECT_EQ(after.x87, c.caller.x87) << c.name;
        // The mask drops the six low bits, the sticky exception flags, and compares the masks,
        // rounding and other control bits.
        EXPECT_EQ(after.mxcsr & 0xFFC0, c.caller.mxcsr & 0xFFC0) << c.name;
    }
}

// One bound method per pool, each answering from its object.
struct Bound
{
    LRESULT Window(HWND, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return base + message + static_cast<LRESULT>(wParam) + lParam;
    }
    INT_PTR Two(INT_PTR first, INT_PTR second)
    {
        // The factor makes the order visible: 4 and 5 give 1045, swapped they would give 1054.
        return base + first * 10 + second;
    }
    INT_PTR One(INT_PTR argument)
    {
        return base + argument;
    }
    DWORD Thread(void *parameter)
    {
        // Dereferences its parameter, so a caller must pass the address of a live int.
        return static_cast<DWORD>(base + *static_cast<int *>(parameter));
    }
    // Added to every answer, so a right result also shows that the method reached its object.
    INT_PTR base = 1000;
};

enum class Kind
{
    Window,
    Two,
    One,
    Thread
};

// Passes the count and the flag on unchecked, so wrong ones reach the builder under test. The
// thunk keeps a pointer to `bound`, which must outlive it.
MethodThunk BuildFor(Bound &bound, Kind kind, int count, bool callerCleans = false)
{
    switch (kind)
    {
    case Kind::Window:
        return Skin_BuildMethodThunk(&bound, &SkinMemberMethod<&Bound::Window>::Call, count, callerCleans);
    case Kind::Two:
        return Skin_BuildMethodThunk(&bound, &SkinMemberMethod<&Bound::Two>::Call, count, callerCleans);
    case Kind::One:
        return Skin_BuildMethodThunk(&bound, &SkinMemberMethod<&Bound::One>::Call, count, callerCleans);
    case Kind::Thread:
        return Skin_BuildMethodThunk(&bound, &SkinMemberMethod<&Bound::Thread>::Call, count, callerCleans);
    }
    // Not reached for the four kinds; it gives the function a result on every path.
    return MethodThunk();
}

// Calls the entry as its pool's signature and checks the bound method's answer.
void ExpectWorks(Kind kind, INT_PTR entry)
{
    switch (kind)
    {
    case Kind::Window:
        // CallWindowProcA hands the null window on to the entry, and the method ignores it: 1000 +
        // 1 + 2 + 3 = 1006.
        EXPECT_EQ(CallWindowProcA(reinterpret_cast<WNDPROC>(entry), nullptr, 1, 2, 3), 1006);
        break;
    case Kind::Two:
        // 1000 + 4 * 10 + 5 = 1045.
        EXPECT_EQ(Skin_CallRoutineWithArgs(entry, {4, 5}), 1045);
        break;
    case Kind::One:
        EXPECT_EQ(Skin_CallRoutineWithArgs(entry, {6}), 1006);
        break;
    case Kind::Thread: {
        int parameter = 7;
        // Calls the entry directly on this thread: 1000 + 7 = 1007.
        EXPECT_EQ(reinterpret_cast<LPTHREAD_START_ROUTINE>(entry)(&parameter), 1007u);
        break;
    }
    }
}

TEST(ThunkArgumentCounts, BoundCountsWorkAndEveryOtherCountGivesAnEmptyThunk)
{
    const struct
    {
        Kind kind;
        int count;
        bool works;
    } cases[] = {
        {Kind::Window, 4, true},  {Kind::Two, 2, true},       {Kind::One, 1, true},       {Kind::Thread, 1, true},
        {Kind::Thread, 0, false}, {Kind::One, 0, false},      {Kind::Window, 0, false},   {Kind::Window, 3, false},
        {Kind::Two, 4, false},    {Kind::Window, 256, false}, {Kind::Window, 257, false}, {Kind::One, -1, false},
    };
    Bound bound;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", count " << c.count);
        // Lives for one pass of the loop, so its slot is free again before the next case.
        const MethodThunk thunk = BuildFor(bound, c.kind, c.count);
        EXPECT_EQ(thunk.IsEmpty(), !c.works);
        EXPECT_EQ(Skin_GetThunkEntry(thunk) == 0, !c.works);
        // An empty thunk's entry is 0 and must not be called.
        if (c.works)
            ExpectWorks(c.kind, Skin_GetThunkEntry(thunk));
    }
}

TEST(ThunkArgumentCounts, NoMethodOrCallerCleansGivesAnEmptyThunk)
{
    Bound bound;
    // A value-initialised pointer is null but still has a type, which selects the overload; a bare
    // nullptr would be ambiguous.
    EXPECT_TRUE(Skin_BuildMethodThunk(&bound, SkinWindowMethod(), 4).IsEmpty());
    EXPECT_TRUE(Skin_BuildMethodThunk(&bound, SkinThreadMethod(), 1).IsEmpty());
    // The count is the right one here, so only the caller-cleans flag can make the thunk empty.
    EXPECT_TRUE(BuildFor(bound, Kind::Two, 2, true).IsEmpty());
}

#if defined(__i386__)
// Built for i686 only, where stdcall makes the called routine pop its arguments; on x86_64 the
// caller does that.
TEST(ThunkArgumentCounts, EveryEntryRemovesExactlyItsOwnArguments)
{
    const struct
    {
        Kind kind;
        int count;
    } cases[] = {{Kind::Window, 4}, {Kind::Two, 2}, {Kind::One, 1}, {Kind::Thread, 1}};
    Bound bound;
    int parameter = 3;
    for (const auto &c : cases)
    {
        const MethodThunk thunk = BuildFor(bound, c.kind, c.count);
        ASSERT_FALSE(thunk.IsEmpty());
        // The thread method reads through its argument and needs a real address; the other kinds
        // accept any number.
        const INT_PTR value = c.kind == Kind::Thread ? reinterpret_cast<INT_PTR>(&parameter) : 3;
        EXPECT_EQ(Test_StackLeftAfterCall(Skin_GetThunkEntry(thunk), c.count, value), 0)
            << "kind " << static_cast<int>(c.kind);
    }
}
#endif

TEST(ThunkPools, AUsedUpPoolGivesEmptyThunksUntilASlotIsFreed)
{
    const struct
    {
        Kind kind;
        int count;
        int size;
    } pools[] = {{Kind::Window, 4, kSkinWindowThunkCount},
                 {Kind::Two, 2, kSkinTwoArgumentThunkCount},
                 {Kind::One, 1, kSkinOneArgumentThunkCount},
                 {Kind::Thread, 1, kSkinThreadThunkCount}};
    Bound bound;
    for (const auto &pool : pools)
    {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(pool.kind));
        std::vector<MethodThunk> held;
        // Ends at the first empty thunk. The size assertion inside stops it if the pool never
        // reports being full.
        for (;;)
        {
            MethodThunk thunk = BuildFor(bound, pool.kind, pool.count);
            if (thunk.IsEmpty())
                break;
            // Thunks cannot be copied, so the slot's ownership moves into the vector.
            held.push_back(std::move(thunk));
            ASSERT_LE(static_cast<int>(held.size()), pool.size);
        }
        // Other objects of the program may hold slots of the pool.
        EXPECT_GE(held.size(), 1u);
        ExpectWorks(pool.kind, Skin_GetThunkEntry(held.back()));

        const INT_PTR freedEntry = Skin_GetThunkEntry(held.front());
        // Erasing the front either destroys the only thunk or move-assigns the next one over it;
        // both release the first slot. The rest shift down in the vector but keep their own slots.
        held.erase(held.begin());
        const MethodThunk again = BuildFor(bound, pool.kind, pool.count);
        // The pool was full, so the slot just freed is the only one Bind can find and the same
        // address comes back.
        EXPECT_EQ(Skin_GetThunkEntry(again), freedEntry);
    }
}

TEST(ThunkPools, MovingAThunkKeepsItsEntryAndEmptiesTheSource)
{
    Bound bound;
    MethodThunk first = BuildFor(bound, Kind::One, 1);
    const INT_PTR entry = Skin_GetThunkEntry(first);
    MethodThunk second = std::move(first);
    // Looking at the source after the move is well defined: the move constructor sets its entry to
    // 0.
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_EQ(Skin_GetThunkEntry(second), entry);
    ExpectWorks(Kind::One, entry);
}

// Routines called through Skin_CallRoutineWithArgs note their arguments.
std::vector<INT_PTR> g_received;
// Tells a routine that was not called from one that returned 0.
int g_calls = 0;

INT_PTR CALLBACK NoArguments()
{
    ++g_calls;
    g_received.clear();
    return 42;
}

INT_PTR CALLBACK TwoArguments(INT_PTR first, INT_PTR second)
{
    ++g_calls;
    g_received = {first, second};
    // Depends on the order: 7 and 9 give 709, swapped they would give 907.
    return first * 100 + second;
}

INT_PTR __cdecl TwoArgumentsCallerCleans(INT_PTR first, INT_PTR second)
{
    ++g_calls;
    g_received = {first, second};
    // 7 - 9 = -2; swapped it would be 2.
    return first - second;
}

INT_PTR CALLBACK FourArguments(INT_PTR a, INT_PTR b, INT_PTR c, INT_PTR d)
{
    ++g_calls;
    g_received = {a, b, c, d};
    // The sum is the same in any order, so the order is checked through g_received.
    return a + b + c + d;
}

template <class Routine> INT_PTR Address(Routine routine)
{
    return reinterpret_cast<INT_PTR>(routine);
}

TEST(CallRoutineWithArgs, CallsTheRoutineWithTheListFirstElementFirst)
{
    const struct
    {
        const char *name;
        INT_PTR routine;
        std::vector<INT_PTR> arguments;
        bool callerCleans;
        int calls;
        INT_PTR result;
        std::vector<INT_PTR> received;
    } cases[] = {
        {"(7, 9)", Address(&TwoArguments), {7, 9}, false, 1, 709, {7, 9}},
        {"()", Address(&NoArguments), {}, false, 1, 42, {}},
        {"cdecl (7, 9)", Address(&TwoArgumentsCallerCleans), {7, 9}, true, 1, -2, {7, 9}},
        {"four", Address(&FourArguments), {1, 2, 3, -4}, false, 1, 2, {1, 2, 3, -4}},
        {"routine 0", 0, {7, 9}, false, 0, 0, {}},
        {"five arguments", Address(&FourArguments), {1, 2, 3, 4, 5}, false, 0, 0, {}},
    };
    for (const auto &c : cases)
    {
        // Reset for each case, so the cases that must not call anything do not see the previous
        // one's record.
        g_calls = 0;
        g_received.clear();
        EXPECT_EQ(Skin_CallRoutineWithArgs(c.routine, c.arguments, c.callerCleans), c.result) << c.name;
        // For routine 0 and for five arguments this count of 0 shows that the result 0 came
        // without a call.
        EXPECT_EQ(g_calls, c.calls) << c.name;
        EXPECT_EQ(g_received, c.received) << c.name;
    }
}

} // namespace
