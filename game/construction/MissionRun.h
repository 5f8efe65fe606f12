#pragma once
// Counts a mission's starts: a step reaction left waiting by an earlier start stays inert, so a
// mission started again runs each step once.

namespace trackside {

struct MissionRun {
    int number = 0;
};

}  // namespace trackside
