// Calling a stored routine address with a list of pointer-sized arguments, through typed pointers.
#include <utility>

#include "skin/thunk/skin_thunk.h"

namespace
{

// Gives INT_PTR for every index, so expanding it over an index pack spells a parameter list of
// that length.
template <size_t> using Argument = INT_PTR;

// The indices 0 to N-1 fix both the routine's type and the elements read; for N = 2 it calls
// routine(arguments[0], arguments[1]). The vector must hold at least N elements, which CallByCount
// ensures by switching on its size.
template <bool CallerCleans, size_t... I>
INT_PTR CallWith(INT_PTR routine, const std::vector<INT_PTR> &arguments, std::index_sequence<I...>)
{
    if constexpr (CallerCleans)
    {
        using Routine = INT_PTR(__cdecl *)(Argument<I>...);
        return reinterpret_cast<Routine>(routine)(arguments[I]...);
    }
    else
    {
        using Routine = INT_PTR(CALLBACK *)(Argument<I>...);
        return reinterpret_cast<Routine>(routine)(arguments[I]...);
    }
}

template <bool CallerCleans> INT_PTR CallByCount(INT_PTR routine, const std::vector<INT_PTR> &arguments)
{
    // Raising the limit without adding a case would send the new count to the default branch,
    // which calls nothing.
    static_assert(kSkinMaxRoutineArguments == 4, "one case per count");
    switch (arguments.size())
    {
    case 0:
        return CallWith<CallerCleans>(routine, arguments, std::make_index_sequence<0>());
    case 1:
        return CallWith<CallerCleans>(routine, arguments, std::make_index_sequence<1>());
    case 2:
        return CallWith<CallerCleans>(routine, arguments, std::make_index_sequence<2>());
    case 3:
        return CallWith<CallerCleans>(routine, arguments, std::make_index_sequence<3>());
    case 4:
        return CallWith<CallerCleans>(routine, arguments, std::make_index_sequence<4>());
    default:
        return 0;
    }
}

} // namespace

INT_PTR Skin_CallRoutineWithArgs(INT_PTR routine, const std::vector<INT_PTR> &arguments, bool callerCleans)
{
    if (routine == 0)
        return 0;
    // The convention is part of the pointer type, so the run-time flag has to choose between two
    // instantiations.
    return callerCleans ? CallByCount<true>(routine, arguments) : CallByCount<false>(routine, arguments);
}
