/*
 * Checks that an event's listeners may change its list, and invoke it again, while they are being
 * called. The listeners append to a local list whose order is compared with the expected one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spline/SplineEvent.h"

namespace trackside::spline {
namespace {

TEST(SplineEvent, ListenersMayChangeTheListWhileCalled) {
    SplineEvent<int> event;
    std::vector<std::string> calls;
    int second = 0;
    int added = 0;
    const int first = event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);  // removed before its turn: not called now
        if (added == 0) {
            added = event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
        }
    });
    second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Add([&](int v) {
        calls.push_back("self " + std::to_string(v));
        event.Remove(3);  // its own handle
    });

    // The first call removes second and self and adds a listener that has to wait for the next
    // Invoke: there is no "added 1".
    event.Invoke(1);
    event.Invoke(2);
    event.Remove(first);
    event.Invoke(3);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first 1", "self 1", "first 2", "added 2", "added 3"}));
    event.Remove(added);
    EXPECT_TRUE(event.Empty());
}

TEST(SplineEvent, NestedInvokesReachEveryListener) {
    SplineEvent<int> event;
    std::vector<int> seen;
    event.Add([&](int depth) {
        seen.push_back(depth);
        if (depth < 3) event.Invoke(depth + 1);
    });
    event.Add([&](int depth) { seen.push_back(10 + depth); });
    // The first listener recurses before the second one runs, so 1, 2, 3 are stored on the way
    // down and 13, 12, 11 on the way back.
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 13, 12, 11}));
}

}  // namespace
}  // namespace trackside::spline
