#pragma once
// The random question order of the practice hall.
#include <vector>

// A random order of the numbers 1 .. count, each once; every order equally likely. Empty for a count
// of 0 or less. Draws from the program's one generator (seeded once per run).
std::vector<int> PracticeHall_RandomOrder(int count);
