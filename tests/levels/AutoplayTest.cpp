// Every level of the game scene and every lesson a level opens has an autoplay in
// content/scenarios/levels/: it starts at the main menu, plays with player input only, and
// clears what it plays. The autoplay of content/levels/NAME.json is NAME.json or NAME-*.json;
// a lesson's is tutorial-<type>.json. Each autoplay is a test of its own, so ctest runs them
// side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "game/tutorial/TutorialType.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

constexpr int kTutorialTypes = 7;

// What an autoplay plays: a level of the game scene's list or the lesson a level opens.
struct Target {
    std::string name;  // for messages: "level 3 (level3)"
    std::string stem;  // the level file's name, or "tutorial-<type>"
    bool stationManager = false;
    int number = 0;  // "SelectedLevel", "SelectedSMLevel" or the lesson's type
    bool lesson = false;
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<Target> Targets() {
    std::vector<Target> targets;
    const auto scene = SourceDir() / "content/scenes/game.json";
    int career = 0, yard = 0;
    // Kept in variables: a loop over a member of a temporary walks freed memory.
    const json sceneFile = json::parse(ReadFile(scene));
    for (const json& entry : sceneFile["levels"]) {
        const auto file = scene.parent_path() / entry.get<std::string>();
        const std::string stem = file.stem().string();
        if (json::parse(ReadFile(file)).contains("stationManager"))
            targets.push_back({"station manager yard " + std::to_string(yard) + " (" + stem + ")",
                               stem, true, yard++});
        else
            targets.push_back(
                {"level " + std::to_string(career) + " (" + stem + ")", stem, false, career++});
    }
    std::vector<std::string> lessons;
    const json levelAssets = json::parse(ReadFile(SourceDir() / "content/assets/levels.json"));
    for (const json& asset : levelAssets["assets"]) {
        const json& fields = asset.value("fields", json::object());
        if (asset["type"] != "LevelButtonSO" || !fields.value("hasTut", false)) continue;
        const std::string type = fields.value("tutNumber", "Train");
        if (std::find(lessons.begin(), lessons.end(), type) != lessons.end()) continue;
        lessons.push_back(type);
        for (int n = 0; n < kTutorialTypes; ++n)
            if (type == TutorialTypeName(static_cast<TutorialType>(n)))
                targets.push_back(
                    {"the " + type + " lesson", "tutorial-" + Lower(type), false, n, true});
    }
    return targets;
}

std::vector<std::filesystem::path> Autoplays() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(SourceDir() / "content/scenarios/levels"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool Plays(const std::filesystem::path& file, const Target& target) {
    const std::string stem = file.stem().string();
    return stem == target.stem || stem.rfind(target.stem + "-", 0) == 0;
}

std::optional<Target> TargetOf(const std::filesystem::path& file) {
    for (const Target& target : Targets())
        if (Plays(file, target)) return target;
    return std::nullopt;
}

TEST(AutoplayTest, EveryLevelAndEveryLessonHasAnAutoplay) {
    const auto files = Autoplays();
    for (const Target& target : Targets()) {
        EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                                [&](const auto& file) { return Plays(file, target); }))
            << target.name << " has no autoplay: content/scenarios/levels/" << target.stem
            << ".json or " << target.stem << "-*.json";
    }
    for (const auto& file : files)
        EXPECT_TRUE(TargetOf(file)) << file.filename() << " is named after no level or lesson";
}

class AutoplayClears : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(AutoplayClears, FromTheMenuWithPlayerInputOnly) {
    const auto& file = GetParam();
    const std::optional<Target> target = TargetOf(file);
    ASSERT_TRUE(target) << file.filename() << " is named after no level or lesson";
    const json scenario = json::parse(ReadFile(file));
    EXPECT_EQ(scenario["scene"], 0)
        << target->name << ": " << file.filename() << " does not start at the main menu";
    for (const json& step : scenario["steps"])
        EXPECT_TRUE(step.contains("pointer") || step.contains("touch") || step.contains("key") ||
                    step.contains("pad"))
            << target->name << ": " << file.filename() << " has a step that is no player input "
            << step.dump();

    const CommandResult run = RunCommand(TracksideBinary().string() + " scenario " + file.string());
    const json report = json::parse(run.output, nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << target->name << ": no report\n" << run.output;
    const json& prefs = report["prefs"];
    const std::string played = target->name + " (" + file.filename().string() + ")";
    if (target->lesson) {
        EXPECT_EQ(prefs["RequiredTutorial"], target->number) << played << ": another lesson";
        std::vector<int> scenes;
        for (const json& s : report["scenes"]) scenes.push_back(s["index"]);
        EXPECT_EQ(scenes, (std::vector<int>{0, 2, 1}))
            << played << " did not go from the menu through the lesson into the game";
        EXPECT_EQ(ReportLogCount(report, "Tutorial skipped"), 0) << played << " was skipped";
    } else {
        EXPECT_EQ(prefs["StationManagerMode"] == 1, target->stationManager)
            << played << ": the menu opened another mode";
        EXPECT_EQ(prefs[target->stationManager ? "SelectedSMLevel" : "SelectedLevel"],
                  target->number)
            << played << ": the menu opened another level";
        const auto events = ReportEvents(report);
        EXPECT_NE(std::find(events.begin(), events.end(), "OnLevelClear"), events.end())
            << played << " did not clear";
        EXPECT_EQ(std::find(events.begin(), events.end(), "OnLevelFail"), events.end())
            << played << " failed";
    }
    EXPECT_EQ(run.code, 0) << played << " did not reach its end: " << report["result"];
    EXPECT_TRUE(report["errors"].empty()) << played << ": " << report["errors"].dump();
}

// One failing autoplay per kind of level, from the menu with player input only: the career's
// train runs into the opponent, two trains of a yard meet, the parking car spends its hits.
// A lesson has no way to fail: it waits for the player.
TEST(AutoplayTest, EachKindOfLevelFailsOnItsFailureScreen) {
    struct Case {
        const char* file;
        const char* state;   // the session's state field
        const char* dialog;  // the failure screen
        const char* field;   // one more field and the text it shows
        const char* text;
    };
    const Case cases[] = {
        {"level2-opponent-crash.json", "#session:GameControllerScript.currentState",
         "#gameOverDialog", nullptr, nullptr},
        {"stationmanager0-collide.json", "#smSession:StationManagerGameController.currentState",
         "#smGameOverDialog", "#smGameOverReason:Text.text", "Two trains collided."},
        {"parking1-hits.json", "#session:GameControllerScript.currentState", "#gameOverDialog",
         "#parkingChancesText:Text.text", "0/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto file = SourceDir() / "content/scenarios/levels/failing" / c.file;
        const json scenario = json::parse(ReadFile(file));
        EXPECT_EQ(scenario["scene"], 0);
        for (const json& step : scenario["steps"])
            EXPECT_TRUE(step.contains("pointer") || step.contains("key")) << step.dump();
        const json report = RunScenarioFile(file);
        const auto events = ReportEvents(report);
        EXPECT_NE(std::find(events.begin(), events.end(), "OnLevelFail"), events.end());
        EXPECT_EQ(std::find(events.begin(), events.end(), "OnLevelClear"), events.end());
        EXPECT_EQ(report["fields"][c.state], "isGameOver");
        EXPECT_EQ(report["objects"][c.dialog]["active"], true);
        if (c.field) {
            EXPECT_EQ(report["fields"][c.field], c.text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayClears, testing::ValuesIn(Autoplays()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             std::string name = info.param.stem().string();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace trackside::test
