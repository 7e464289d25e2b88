#include "app/practice/practice_hall_order.h"

#include <cstddef>
#include <utility>

#include "platform/forms/random_numbers.h"

std::vector<int> PracticeHall_RandomOrder(int count)
{
    std::vector<int> order;
    if (count <= 0)
        return order;
    order.reserve(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n)
        order.push_back(n);
    Forms_SeedRandomFromClock();
    // Fisher-Yates: the last unsettled place takes one of the places before it, itself included.
    for (int last = count - 1; last > 0; --last)
        std::swap(order[static_cast<std::size_t>(last)], order[static_cast<std::size_t>(Forms_Random(0, last))]);
    return order;
}
