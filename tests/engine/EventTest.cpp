/*
 * Checks what Event does when listeners alter the list or invoke it again while it is being
 * called. A removal counts at once, an addition waits for the next Invoke, and a nested Invoke
 * finishes before the outer one moves on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Event.h"

namespace trackside::engine {
namespace {

TEST(EventTest, ListenersMayChangeTheListWhileCalled) {
    Event<int> event;
    std::vector<std::string> calls;
    int second = 0;
    int added = 0;
    const int first = event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.RemoveListener(second);  // removed before its turn: not called now
        // Adds one listener only, during the first Invoke. Its first entry is therefore "added 2".
        if (added == 0) {
            added =
                event.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });
        }
    });
    second = event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.AddListener([&](int v) {
        calls.push_back("self " + std::to_string(v));
        // This is the third listener added, so the literal relies on handles counting up from 1.
        event.RemoveListener(3);  // its own handle
    });

    event.Invoke(1);
    event.Invoke(2);
    event.RemoveListener(first);
    event.Invoke(3);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first 1", "self 1", "first 2", "added 2", "added 3"}));
    event.RemoveListener(added);
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, NestedInvokesReachEveryListener) {
    Event<int> event;
    std::vector<int> seen;
    event.AddListener([&](int depth) {
        seen.push_back(depth);
        if (depth < 3) event.Invoke(depth + 1);
    });
    event.AddListener([&](int depth) { seen.push_back(10 + depth); });
    event.Invoke(1);
    // The first listener goes down to depth 3 before the second runs at all, so the second sees
    // the innermost depth first: 13, 12, 11.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 13, 12, 11}));
}

}  // namespace
}  // namespace trackside::engine
