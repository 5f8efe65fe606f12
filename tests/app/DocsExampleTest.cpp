/*
 * Keeps the documentation in step with the program: the worked scenario is cut out of its
 * document, run in process and its report compared with the documented one, and the type reference
 * is compared with freshly generated text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Scenario.h"
#include "app/TypeDocs.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

// The JSON block that follows the marker line in a document.
std::string BlockAfter(const std::string& doc, const std::string& marker) {
    auto at = doc.find(marker);
    if (at == std::string::npos) return {};
    // The opening fence with its newline is 8 characters. With open at 40 and close at 100, the
    // result is the 52 characters from 48 on, without the newline before the closing fence.
    auto open = doc.find("```json\n", at);
    auto close = doc.find("\n```", open + 8);
    return doc.substr(open + 8, close - open - 8);
}

TEST(DocsExampleTest, TheWorkedScenarioGivesTheDocumentedReport) {
    const std::string doc = ReadFile(SourceDir() / "docs/scenarios.md");
    const std::string scenario = BlockAfter(doc, "<!-- example: scenario -->");
    const std::string expected = BlockAfter(doc, "<!-- example: report -->");
    ASSERT_FALSE(scenario.empty());
    ASSERT_FALSE(expected.empty());

    TempDir dir;
    WriteFile(dir / "example.json", scenario);
    app::RunOptions options;
    options.contentDir = SourceDir() / "content";
    std::ostringstream out, err;
    ASSERT_EQ(app::RunScenario(dir / "example.json", options, out, err), 0) << err.str();
    // Parsed values are compared, so layout and key order may differ.
    EXPECT_EQ(nlohmann::json::parse(out.str()), nlohmann::json::parse(expected)) << out.str();
}

}  // namespace
}  // namespace trackside::test

namespace trackside::test {
namespace {

TEST(DocsExampleTest, TheTypeReferenceMatchesTheRegisteredTypes) {
    const std::string committed = ReadFile(SourceDir() / "docs/components.md");
    // Compared as exact text, so even whitespace counts.
    EXPECT_EQ(committed, app::TypeReferenceMarkdown())
        << "docs/components.md is out of date: regenerate it with `trackside types > "
           "docs/components.md`";
}

}  // namespace
}  // namespace trackside::test
