/*
 * Runs scenario files through the loader, the runner and the checker, and compares exit codes,
 * report text and error messages. Some cases use the scenarios kept under the source directory;
 * the others write small JSON files into a temporary folder first. A good run returns 0 and leaves
 * a JSON report on the output stream, while a refused file returns 2 and leaves its message on the
 * error stream. Refusals are matched by JSON pointer, so renaming or moving a key in the format
 * means changing the expected pointers here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/FileCheck.h"
#include "app/Scenario.h"
#include "engine/LoadContext.h"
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
    // Each run has its own output stream because the texts are compared below; the shared error
    // stream only explains a failure.
    std::ostringstream out1, out2, err;
    EXPECT_EQ(app::RunScenario(file, Options(), out1, err), 0) << err.str();
    EXPECT_EQ(app::RunScenario(file, Options(), out2, err), 0) << err.str();
    // The whole report is compared, so a value that differs between runs, such as a wall-clock
    // time or a temporary path, would fail here.
    EXPECT_EQ(out1.str(), out2.str());
}

TEST(ScenarioTest, PadStepsNameTheirFaultInTheFile) {
    struct Case {
        const char* pad;
        // Null means the pad step must load; otherwise this is the exact pointer the load error
        // must carry.
        const char* pointer;
    };
    TempDir dir;
    // The pointer goes to the narrowest place at fault. A missing "down" is reported at the key
    // that should be there, an extra one at the key itself, and "axis" together with "button" at
    // the pad object, since neither key is wrong alone.
    for (const Case& c : {Case{R"({"axis":"RightTrigger","value":0.5})", nullptr},
                          Case{R"({"button":"DpadUp","down":true})", nullptr},
                          Case{R"({"axis":"Throttle","value":1})", "/steps/0/pad/axis"},
                          Case{R"({"button":"Z","down":true})", "/steps/0/pad/button"},
                          Case{R"({"axis":"LeftX","value":"far"})", "/steps/0/pad/value"},
                          Case{R"({"button":"A"})", "/steps/0/pad/down"},
                          Case{R"({"axis":"LeftX","button":"A","value":1})", "/steps/0/pad"},
                          Case{R"({"axis":"LeftX","value":1,"down":true})", "/steps/0/pad/down"}}) {
        SCOPED_TRACE(c.pad);
        WriteFile(
            dir / "pad.json",
            std::string(R"({"format":"trackside-scenario/1","scene":0,"steps":[{"at":1,"pad":)") +
                c.pad + "}]}");
        try {
            app::LoadScenario(dir / "pad.json", SourceDir() / "content");
            // Reached only when loading did not throw, so a case that expects a pointer fails
            // here.
            EXPECT_EQ(c.pointer, nullptr) << "loaded";
        } catch (const engine::LoadError& e) {
            // Must be an ASSERT: it leaves the test before a null pointer is used as a string in
            // the next comparison.
            ASSERT_NE(c.pointer, nullptr) << e.what();
            EXPECT_EQ(e.Pointer(), c.pointer) << e.what();
        }
    }
}

}  // namespace
}  // namespace trackside::test

namespace trackside::test {
namespace {

TEST(ScenarioTest, ClickAndPointerStepsReachTheUi) {
    TempDir dir;
    WriteFile(
        dir / "assets.json",
        R"({"format":"trackside-assets/1","assets":[{"type":"GameEvent","name":"OnHorn"},{"type":"GameEvent","name":"OnBell"}]})");
    WriteFile(dir / "hud.json",
              R"({"format":"trackside-scene/1","assets":["assets.json"],"objects":[
      {"name":"Hud","components":[{"type":"Canvas"}],"children":[
        {"id":"horn","name":"Horn","components":[{"type":"RectTransform","fields":{"sizeDelta":[100,100]}},{"type":"Image"},
          {"type":"Button","fields":{"onClick":[{"target":"@OnHorn","method":"Raise"}]}}]},
        {"id":"bell","name":"Bell","components":[{"type":"RectTransform","fields":{"anchoredPosition":[300,0],"sizeDelta":[100,100]}},{"type":"Image"},
          {"type":"Button","fields":{"onClick":[{"target":"@OnBell","method":"Raise"}]}}]},
        {"id":"sign","name":"Sign"}]}]})");
    // The pointer steps hit Bell by position: half the 1280 width is 640, plus its offset of 300
    // gives x 940, and half of 720 gives y 360. Changing the screen or Bell's place means changing
    // these numbers. The press and release are separate steps, while "click" names its target by
    // id.
    WriteFile(dir / "run.json",
              R"({"format":"trackside-scenario/1","scene":"hud.json","device":{"screen":[1280,720]},
      "steps":[{"at":0.1,"click":"#horn"},{"at":0.2,"pointer":{"phase":"down","x":940,"y":360}},
               {"at":0.3,"pointer":{"phase":"up","x":940,"y":360}},{"at":0.4,"click":"#sign"}],
      "until":{"time":0.5}})");
    std::ostringstream out, err;
    ASSERT_EQ(app::RunScenario(dir / "run.json", Options(), out, err), 0) << err.str();
    const auto report = nlohmann::json::parse(out.str());
    std::vector<std::string> raised;
    for (const auto& e : report["events"]) raised.push_back(e["name"]);
    // Comparing the full list also proves that the order holds, that Bell's press and release
    // raise one event, and that clicking Sign raises none.
    EXPECT_EQ(raised, (std::vector<std::string>{"OnHorn", "OnBell"}));
    // A click on an object without a control is only logged; the run still returned 0 above.
    bool refused = false;
    for (const auto& l : report["log"])
        refused = refused || l["line"].get<std::string>().find("click: Sign has no control") !=
                                 std::string::npos;
    EXPECT_TRUE(refused);
}

// `check` and `scenario` read a scenario file through one validation: what one refuses, the
// other refuses with the same file, pointer and reason.
TEST(ScenarioTest, CheckAndScenarioRefuseTheSameFilesWithTheSameMessage) {
    struct Case {
        const char* body;  // after "format"
        const char* pointer;
    };
    TempDir dir;
    // Values like 1e300 still fit a double and parse as JSON, so these refusals come from range
    // rules and not from the parser. The bad "memoryMB" appears at the top level and inside a step
    // to show that both places are checked and named separately.
    for (const Case& c : {
             Case{R"("scene": 3)", "/scene"},
             Case{R"("scene": -1)", "/scene"},
             Case{R"("scene": "no-such-scene.json")", "/scene"},
             Case{R"("scene": 0, "device": {"memoryMB": "lots"})", "/device/memoryMB"},
             Case{R"("scene": 0, "device": {"colour": 1})", "/device/colour"},
             Case{R"("scene": 0, "steps": [{"at": 1, "device": {"memoryMB": "lots"}}])",
                  "/steps/0/device/memoryMB"},
             Case{R"("scene": 0, "frameTime": 0.000001)", "/frameTime"},
             Case{R"("scene": 0, "autoplay": "level4.json")", "/autoplay"},
             Case{R"("scene": 0, "until": {"time": 1e300})", "/until/time"},
             Case{R"("scene": 0, "until": {"log": "x", "timeout": 1e300})", "/until/timeout"},
             Case{R"("scene": 0, "steps": [{"at": 1, "timeScale": 1e9}])", "/steps/0/timeScale"},
             Case{R"("scene": 0, "steps": [{"at": 1e300, "key": "W", "down": true}])",
                  "/steps/0/at"},
         }) {
        SCOPED_TRACE(c.body);
        const auto file = dir / "bad.json";
        WriteFile(file, std::string(R"({"format": "trackside-scenario/1", )") + c.body + "}");
        const std::string expected = file.string() + ": " + c.pointer + ": ";
        const app::FileCheckResult checked = app::CheckFile(file, SourceDir() / "content");
        // A match at position 0 makes this a prefix test: file and pointer are fixed, the wording
        // of the reason is free.
        EXPECT_EQ(checked.error.rfind(expected, 0), 0u) << checked.error;
        std::ostringstream out, err;
        EXPECT_EQ(app::RunScenario(file, Options(), out, err), 2);
        // Exact equality needs a fresh error stream for each case, and the same content folder for
        // both calls.
        EXPECT_EQ(err.str(), checked.error + "\n");
    }
    // An asset of the abstract base type is refused too.
    WriteFile(dir / "assets.json",
              R"({"format":"trackside-assets/1","assets":[{"type":"Asset","name":"A"}]})");
    EXPECT_NE(
        app::CheckFile(dir / "assets.json", SourceDir() / "content").error.find("/assets/0/type"),
        std::string::npos);
}

}  // namespace
}  // namespace trackside::test
