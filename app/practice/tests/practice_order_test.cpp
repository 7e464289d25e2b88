// The random question order: a permutation of any length, every order equally likely, drawn from one
// generator seeded once; and its hidden list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>

#include "app/practice/practice_hall.h"
#include "app/practice/practice_hall_order.h"
#include "app/main/program_state.h"
#include "app/practice/tests/practice_fixture.h"
#include "platform/forms/random_numbers.h"

namespace
{

// The sorted form that a permutation of count items must have: 3 gives 1, 2, 3, and 0 or less
// gives an empty list.
std::vector<int> OneTo(int count)
{
    std::vector<int> numbers(static_cast<size_t>(std::max(count, 0)));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// The smallest lengths, then both sides of 256, where a number kept in one byte would wrap.
const int kCounts[] = {0, 1, 2, 254, 255, 256, 300};

TEST(PracticeOrderTest, EveryCountGivesAPermutation)
{
    Forms_SeedRandom(7);
    for (int count : kCounts)
    {
        std::vector<int> order = PracticeHall_RandomOrder(count);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, OneTo(count)) << count << " items";
    }
}

TEST(PracticeOrderTest, EveryOrderOfThreeIsEquallyLikely)
{
    Forms_SeedRandom(11);
    const int draws = 60000;
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < draws; ++i)
        ++seen[PracticeHall_RandomOrder(3)];
    // An order that was never drawn has no entry, so the loop below could not notice it. Three
    // items have 3! = 6 orders. Swapping each place with any of the three has 27 equal paths,
    // which 6 does not divide: some orders get 5/27 of the draws, about 11111.
    ASSERT_EQ(seen.size(), 6u);
    // 10000 each; the standard deviation is about 91, a biased shuffle is off by about 1100.
    for (const auto &order : seen)
        EXPECT_NEAR(order.second, draws / 6, 400) << order.first[0] << order.first[1] << order.first[2];
}

TEST(PracticeOrderTest, OrdersDrawnInQuickSuccessionDiffer)
{
    Forms_SeedRandom(3);
    std::vector<int> first = PracticeHall_RandomOrder(20);
    // Fails if the generator is seeded from the clock on each call. Two equal orders of 20 by
    // chance are practically impossible.
    EXPECT_NE(PracticeHall_RandomOrder(20), first);
}

using ShuffleListTest = PracticeTest;

TEST_F(ShuffleListTest, HoldsEachRowNumberOnceAsDecimalText)
{
    for (int count : kCounts)
    {
        // The counts rise from 0 to 300 on one window, so rows left over from the previous round
        // would show up as extras.
        g_practiceCount = count;
        PracticeHall_ShuffleOrder();
        Control list = Main("打乱顺序列表框");
        std::vector<int> rows;
        for (int row = 0; row < list.RowCount(); ++row)
        {
            std::string cell = list.Cell(row, 0);
            rows.push_back(std::atoi(cell.c_str()));
            // atoi also accepts text such as "07" or "7x"; converting back proves that the cell
            // holds the plain number.
            EXPECT_EQ(std::to_string(rows.back()), cell);
        }
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, OneTo(count)) << count << " items";
    }
}

} // namespace
