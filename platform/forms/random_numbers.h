#pragma once
// The program's one random number generator. GUI thread only.

// Seeds from the clock the first time it is called in a run; later calls keep the sequence going,
// so orders drawn in quick succession differ.
void Forms_SeedRandomFromClock();
// Seeds with a fixed number (tests); later Forms_SeedRandomFromClock calls keep this sequence.
void Forms_SeedRandom(unsigned seed);
// A random integer in low .. high, both ends included (low when high < low). Seeds from the clock
// when nothing seeded yet.
int Forms_Random(int low, int high);
