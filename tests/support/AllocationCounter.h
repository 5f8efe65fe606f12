#pragma once
// Counting heap allocations, for the test and benchmark programs that prove a hot path
// allocates nothing. A program gets the counting operator new by linking the
// allocation_counter library (see tests/CMakeLists.txt); nothing else in it changes.

namespace trackside::test {

// Allocations are counted while counting is on; the count goes on from where it stood.
void SetCountingAllocations(bool on);
long CountedAllocations();

}  // namespace trackside::test
