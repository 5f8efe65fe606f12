#pragma once
// Tests that need a window run themselves again under a private virtual display:
//   if (!OnDisplay()) return RunOnDisplay();
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {

inline constexpr const char* kOnDisplay = "TRACKSIDE_TEST_ON_DISPLAY";

inline bool OnDisplay() { return std::getenv(kOnDisplay) != nullptr; }

// Runs the current test again in this program under the display; fails with its output.
inline void RunOnDisplay() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    const std::string command = (SourceDir() / "tests/render/in-xvfb.sh").string() + " env " + kOnDisplay + "=1 /proc/" +
                                std::to_string(getpid()) + "/exe --gtest_filter=" + filter + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) output.append(buf, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
}

}  // namespace trackside::test
