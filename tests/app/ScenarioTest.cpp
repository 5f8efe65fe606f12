#include <gtest/gtest.h>

#include <sstream>

#include "app/FileCheck.h"
#include "app/Scenario.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

app::RunOptions Options() {
    app::RunOptions o;
    o.contentDir = SourceDir() / "content";
    return o;
}

TEST(ScenarioTest, ExampleScenarioRunsAndIsDeterministic) {
    const auto file = SourceDir() / "content/scenarios/first-run.json";
    std::ostringstream out1, out2, err;
    EXPECT_EQ(app::RunScenario(file, Options(), out1, err), 0) << err.str();
    EXPECT_EQ(app::RunScenario(file, Options(), out2, err), 0) << err.str();
    EXPECT_EQ(out1.str(), out2.str());
}

}  // namespace
}  // namespace trackside::test
