// The menu scene end to end through `trackside scenario`: the first start, the way from a level
// button through the garage into the game or tutorial scene, buying and choosing trains, cash
// from a rewarded ad, modes opened by remote thresholds and a walk with the keyboard alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

// A run of the menu scene with these preferences and steps.
json RunMenu(const json& prefs, const json& steps, const json& until, const json& report,
             const json& extra = json::object()) {
    // Stays in scope until the return, because the scenario file inside the directory is read by
    // RunScenarioFile.
    TempDir dir;
    // Runs start in scene 0, the menu, so the index lists compared below begin with 0.
    json scenario = {{"format", "trackside-scenario/1"},
                     {"scene", 0},
                     {"prefs", prefs},
                     {"steps", steps},
                     {"until", until},
                     {"report", report}};
    // The merge replaces whole top-level keys: extra can add "device" or "remoteConfig", but a
    // "prefs" in it would drop all the prefs passed above, not merge with them.
    scenario.update(extra);
    WriteFile(dir / "menu.json", scenario.dump());
    return RunScenarioFile(dir / "menu.json");
}

// Callers give the bare object id; the # that marks an id in the scenario is added here.
json Click(double at, const std::string& id) {
    return {{"at", at}, {"click", "#" + id}};
}
// One step is only half a keystroke: a full press needs a second Key at a later time with down =
// false.
json Key(double at, const std::string& key, bool down = true) {
    return {{"at", at}, {"key", key}, {"down", down}};
}

// Collects one member of each entry in order, so a test can compare the whole sequence at once and
// a surplus or swapped entry fails. It starts from an explicit array so that no entries give []
// and not null. Each entry must have the key, as a const lookup does not create it.
json Ids(const json& entries, const char* key) {
    json ids = json::array();
    for (const auto& e : entries) ids.push_back(e[key]);
    return ids;
}

// Someone who has played before: the grant is behind them.
const json kReturning = {{"FirstTime", 1}, {"Vehicle 0", 1}};

// The first argument is a copy, so the shared kReturning stays as it is, and where both have a key
// the value from more wins. Calls can be nested to layer a case's own prefs on top.
json With(json prefs, const json& more) {
    prefs.update(more);
    return prefs;
}

// Starts the menu once with no prefs and once as a returning player. Both runs walk to the garage,
// where the cash label is.
TEST(MenuScenarioTest, TheFirstStartGrantsCashTheFirstTrainAndTheSettingsOnce) {
    const json report = {
        {"prefs", {"FirstTime", "Cash", "Vehicle 0", "Vehicle 1", "Sound", "Music"}},
        {"fields", {"#garageCash:Text.text"}}};
    const json steps = {Click(0.2, "playButton"), Click(0.4, "levelButton0")};
    const json fresh = RunMenu(json::object(), steps, {{"time", 1}}, report);
    // A pref that was asked for but never set is reported as null, so this also checks that only
    // the first train is granted.
    EXPECT_EQ(fresh["prefs"],
              json::parse(R"({"FirstTime": 1, "Cash": 5000, "Vehicle 0": 1, "Vehicle 1": null,
                                               "Sound": 1, "Music": 1})"));
    EXPECT_EQ(fresh["fields"]["#garageCash:Text.text"], "Cash : 5000");
    EXPECT_EQ(Ids(fresh["analytics"], "id"), json::array({"Menu_S"}));

    // Both values differ from what a first start writes (100 against 5000, Sound 0 against 1), so
    // a grant or a settings default applied a second time would show.
    const json again =
        RunMenu(With(kReturning, {{"Cash", 100}, {"Sound", 0}}), steps, {{"time", 1}}, report);
    EXPECT_EQ(again["prefs"]["Cash"], 100);
    EXPECT_EQ(again["prefs"]["Sound"], 0);
}

// Play screen, level button, the garage's play button: the choice is stored and the game scene
// opens, or the tutorial scene while the level's tutorial was never scheduled.
TEST(MenuScenarioTest, ALevelChosenInTheMenuIsStoredAndPlayOpensTheGameOrTheDueTutorial) {
    // The scene serves twice: the run ends on reaching it, and it must be the only one opened
    // after the menu. 1 is the game, 2 the tutorial.
    struct Case {
        const char* name;
        json prefs;
        json steps;
        int scene;
        json expected;
    };
    const json toGarage = {Click(0.2, "playButton"), Click(0.4, "levelButton0")};
    // RequiredTutorial_Train decides between the scenes: with it set, play opens scene 1 and
    // RequiredTutorial stays unset; without it, scene 2 opens and RequiredTutorial holds level 0.
    // The first case starts with FreeRoam at 1 to show that choosing a level resets it to 0. In
    // the last case level 1 must be unlocked for its button to work, and RequiredTutorial keeps
    // the 0 from the first choice although SelectedLevel ends as 1.
    const Case cases[] = {
        {"tutorial scheduled before",
         With(kReturning, {{"RequiredTutorial_Train", 1}, {"FreeRoam", 1}}),
         {Click(0.2, "playButton"), Click(0.4, "levelButton0"), Click(0.6, "playGarageButton")},
         1,
         json::parse(
             R"({"SelectedLevel": 0, "LoadLevel": 0, "SelectedVehicle": 0, "StationManagerMode": 0,
                         "FreeRoam": 0, "InfiniteDrive": 0, "Multiplayer": 0, "RequiredTutorial": null})")},
        {"tutorial due",
         kReturning,
         {Click(0.2, "playButton"), Click(0.4, "levelButton0"), Click(0.6, "playGarageButton")},
         2,
         json::parse(
             R"({"SelectedLevel": 0, "LoadLevel": 0, "SelectedVehicle": 0, "StationManagerMode": 0,
                         "FreeRoam": 0, "InfiniteDrive": 0, "Multiplayer": 0, "RequiredTutorial": 0})")},
        // Back from the garage to another level: the tutorial went with the first choice.
        {"another level after the tutorial level",
         With(kReturning, {{"Level_1_Unlocked", 1}}),
         {Click(0.2, "playButton"), Click(0.4, "levelButton0"), Click(0.6, "garageBack"),
          Click(0.8, "levelButton1"), Click(1.0, "playGarageButton")},
         1,
         json::parse(
             R"({"SelectedLevel": 1, "LoadLevel": 1, "SelectedVehicle": 0, "StationManagerMode": 0,
                         "FreeRoam": 0, "InfiniteDrive": 0, "Multiplayer": 0, "RequiredTutorial": 0})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The run waits for the scene and not for a fixed time; the timeout of 5 leaves ample room
        // after the last click, at 1.0 at the latest.
        const json report =
            RunMenu(c.prefs, c.steps, {{"scene", c.scene}, {"timeout", 5}},
                    {{"prefs",
                      {"SelectedLevel", "LoadLevel", "SelectedVehicle", "StationManagerMode",
                       "FreeRoam", "InfiniteDrive", "Multiplayer", "RequiredTutorial"}}});
        EXPECT_EQ(report["prefs"], c.expected);
        EXPECT_EQ(Ids(report["scenes"], "index"), json::array({0, c.scene}));
        // Other events may be sent as well, so the list is searched for the chosen level's one,
        // such as Menu_C_1 in the last case, and not compared as a whole.
        const json sent = Ids(report["analytics"], "id");
        EXPECT_NE(std::find(sent.begin(), sent.end(),
                            "Menu_C_" + std::to_string(c.expected["SelectedLevel"].get<int>())),
                  sent.end())
            << sent;
    }
}

// The Express costs 4000 at base price.
// A train costing more than half the cash asks first (Buy or Cancel); an owned one shows
// "Owned" where its price was.
TEST(MenuScenarioTest, BuyingATrainTakesItsPriceOnlyWhenTheCashCoversItAndAsksWhenItIsDear) {
    // The fields after until describe the garage at the end of the run: owned swaps the buy button
    // for the play button, message is the refusal for lack of cash, and asking is the open Buy or
    // Cancel question.
    struct Case {
        const char* name;
        json prefs;
        json answer;  // steps after the Buy button
        double until;
        json expectedPrefs;
        bool owned;
        bool message;
        bool asking;
        const char* price;
    };
    const json none = json::array();
    // The amounts sit on the limits. Twice the price is 8000, so with 8000 the train is bought at
    // once and with 7999 the question appears. 4000 is just enough and leaves 0; 3999 is refused
    // with the message and no question. The message comes with the click at 0.8, so it is up at 2
    // and gone at 12. With a multiple of 1.5 the price is 6000, more than half of 6500, so that
    // purchase needs confirming too and leaves 500.
    const Case cases[] = {
        {"at most half the cash: bought at once",
         {{"Cash", 8000}},
         none,
         2,
         {{"Cash", 4000}, {"Vehicle 1", 1}},
         true,
         false,
         false,
         "Owned"},
        {"more than half: asks and waits",
         {{"Cash", 7999}},
         none,
         2,
         {{"Cash", 7999}, {"Vehicle 1", nullptr}},
         false,
         false,
         true,
         "Price : 4000"},
        {"exactly enough, confirmed",
         {{"Cash", 4000}},
         {Click(1.0, "buyConfirmBuy")},
         2,
         {{"Cash", 0}, {"Vehicle 1", 1}},
         true,
         false,
         false,
         "Owned"},
        {"cancelled",
         {{"Cash", 4000}},
         {Click(1.0, "buyConfirmCancel")},
         2,
         {{"Cash", 4000}, {"Vehicle 1", nullptr}},
         false,
         false,
         false,
         "Price : 4000"},
        {"Escape cancels",
         {{"Cash", 4000}},
         {Key(1.0, "Escape"), Key(1.05, "Escape", false)},
         2,
         {{"Cash", 4000}, {"Vehicle 1", nullptr}},
         false,
         false,
         false,
         "Price : 4000"},
        {"too little",
         {{"Cash", 3999}},
         none,
         2,
         {{"Cash", 3999}, {"Vehicle 1", nullptr}},
         false,
         true,
         false,
         "Price : 4000"},
        {"the message goes after 10 seconds",
         {{"Cash", 3999}},
         none,
         12,
         {{"Cash", 3999}, {"Vehicle 1", nullptr}},
         false,
         false,
         false,
         "Price : 4000"},
        {"remote price multiple",
         {{"Cash", 6500}, {"PriceMultiple", 1.5}},
         {Click(1.0, "buyConfirmBuy")},
         2,
         {{"Cash", 500}, {"Vehicle 1", 1}},
         true,
         false,
         false,
         "Owned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One step forward from the first train shows the Express, the train behind the pref
        // "Vehicle 1".
        json steps = {Click(0.2, "playButton"), Click(0.4, "levelButton0"),
                      Click(0.6, "nextVehicle"), Click(0.8, "buyButton")};
        // The answers are timed at 1.0 or later, after the Buy click at 0.8, so appending them
        // keeps the steps in time order.
        for (const json& step : c.answer) steps.push_back(step);
        // The case's prefs are merged last, so they would override the shared ones.
        const json report = RunMenu(
            With(With(kReturning, {{"RequiredTutorial_Train", 1}}), c.prefs), steps,
            {{"time", c.until}},
            {{"prefs", {"Cash", "Vehicle 1"}},
             {"fields",
              {"#vehiclePrice:Text.text", "#garageMessageText:Text.text", "#garageCash:Text.text",
               "#buyConfirmText:Text.text", "#menu:MainMenuScript.currentState"}},
             {"objects", {"#buyButton", "#playGarageButton", "#garageMessage", "#buyConfirm"}}});
        EXPECT_EQ(report["prefs"], c.expectedPrefs);
        // Exactly one of the two buttons is active: buy for a train still to be bought, play for
        // an owned one.
        EXPECT_EQ(report["objects"]["#buyButton"]["active"], !c.owned);
        EXPECT_EQ(report["objects"]["#playGarageButton"]["active"], c.owned);
        EXPECT_EQ(report["objects"]["#garageMessage"]["active"], c.message);
        EXPECT_EQ(report["objects"]["#buyConfirm"]["active"], c.asking);
        EXPECT_EQ(report["fields"]["#vehiclePrice:Text.text"], c.price);
        // The label is checked against the expected pref, so it must have been refreshed after a
        // purchase, for example to "Cash : 500" with the price multiple.
        EXPECT_EQ(report["fields"]["#garageCash:Text.text"],
                  "Cash : " + std::to_string(c.expectedPrefs["Cash"].get<int>()));
        // No answer leaves the garage; in particular, Escape closes only the question and does not
        // also step back a screen.
        EXPECT_EQ(report["fields"]["#menu:MainMenuScript.currentState"], "VehicleSelectionScreen");
        // The text holds the 7999 of the only case that ends with the question open; another such
        // case would need its own amount here.
        if (c.asking) {
            EXPECT_EQ(report["fields"]["#buyConfirmText:Text.text"],
                      "Buy Express for 4000?\nYou have 7999.");
        }
        if (c.message) {
            EXPECT_EQ(report["fields"]["#garageMessageText:Text.text"],
                      "Not enough cash for this train yet.\nClear levels to earn more.");
        }
    }
}

TEST(MenuScenarioTest, PlayTakesAnOwnedTrainIntoTheGameAndRefusesOneNotBought) {
    const json garage = {Click(0.2, "playButton"), Click(0.4, "levelButton0")};
    // Train 2 is owned and train 1 is not, so the two runs differ only in where the browsing
    // stops.
    const json prefs = With(kReturning, {{"RequiredTutorial_Train", 1}, {"Vehicle 2", 1}});
    // Two steps forward pass the unowned train 1 and stop at train 2, which shows that browsing
    // past a locked train does not block play.
    json owned = garage;
    owned.push_back(Click(0.6, "nextVehicle"));
    owned.push_back(Click(0.7, "nextVehicle"));
    owned.push_back(Click(0.8, "playGarageButton"));
    const json played =
        RunMenu(prefs, owned, {{"scene", 1}, {"timeout", 5}}, {{"prefs", {"SelectedVehicle"}}});
    EXPECT_EQ(played["prefs"]["SelectedVehicle"], 2);

    json refused = garage;
    refused.push_back(Click(0.6, "nextVehicle"));
    // The play button is inactive for a train not owned, as the purchase cases check, so the
    // menu's method is called directly to reach the refusal.
    refused.push_back(
        {{"at", 0.8}, {"call", "#menu:MainMenuScript.carSelectionOptions"}, {"arg", 1}});
    // No scene change is expected here, so the run ends by time.
    const json stayed =
        RunMenu(prefs, refused, {{"time", 2}},
                {{"prefs", {"SelectedVehicle"}},
                 {"fields", {"#garageMessageText:Text.text", "#menu:MainMenuScript.currentState"}},
                 {"objects", {"#garageMessage"}}});
    // Null means the refused choice was not stored at all.
    EXPECT_EQ(stayed["prefs"]["SelectedVehicle"], nullptr);
    EXPECT_EQ(stayed["fields"]["#garageMessageText:Text.text"],
              "Buy this train first, or pick one you own.");
    EXPECT_EQ(stayed["fields"]["#menu:MainMenuScript.currentState"], "VehicleSelectionScreen");
    EXPECT_TRUE(stayed["objects"]["#garageMessage"]["active"]);
    EXPECT_EQ(Ids(stayed["scenes"], "index"), json::array({0}));
}

TEST(MenuScenarioTest,
     ARewardedAdPaidOutInTheMenuAddsItsCashOnceAndOfflineTheNoticeShowsForTwoSeconds) {
    // The ad manager clears a reward left from an earlier run when it starts, so the payout
    // arrives while the menu runs.
    const json paid = RunMenu(With(kReturning, {{"Cash", 100}}),
                              json::array({{{"at", 0.5}, {"prefs", {{"RewardWacthed", 1}}}}}),
                              {{"time", 1}}, {{"prefs", {"Cash", "RewardWacthed"}}});
    // The payout is 2000 on top of 100. The run goes on for half a second after the flag is set,
    // so a reward paid more than once would exceed 2100; the flag is back at 0.
    EXPECT_EQ(paid["prefs"], json::parse(R"({"Cash": 2100, "RewardWacthed": 0})"));

    // With the network reachable, asking for the ad records where it was asked from and mutes the
    // menu music.
    const json asked = RunMenu(
        kReturning, json::array({Click(0.2, "freeCashButton")}), {{"time", 1}},
        {{"prefs", {"RewardAdCallDB", "AdLocation"}}, {"fields", {"#music:AudioSource.volume"}}});
    EXPECT_EQ(asked["prefs"]["AdLocation"], "MenuReward");
    EXPECT_EQ(asked["fields"]["#music:AudioSource.volume"], 0.0);

    // The click at 0.2 plus two seconds puts the end of the notice at 2.2, so one run stops before
    // it and one after.
    for (const double until : {1.5, 3.0}) {
        const json offline =
            RunMenu(kReturning, json::array({Click(0.2, "freeCashButton")}), {{"time", until}},
                    {{"prefs", {"RewardAdCallDB"}}, {"objects", {"#noInternet"}}},
                    {{"device", {{"reachable", false}}}});
        // Offline, no ad request is recorded.
        EXPECT_EQ(offline["prefs"]["RewardAdCallDB"], nullptr);
        EXPECT_EQ(offline["objects"]["#noInternet"]["active"], until < 2.2) << until;
    }
}

// The second mode opens once the level its remote threshold names is unlocked; its first level
// opens with it, and the third mode's text counts the levels of the second; the station
// manager's remote threshold changes its text. Mode keys are by mode type: Career 1,
// HardParking 2, InfiniteDrive 3.
TEST(MenuScenarioTest, AModeOpensWhenItsRemoteThresholdLevelIsUnlocked) {
    const json report = RunMenu(
        With(kReturning, {{"Level_2_Unlocked", 1}}),
        {Click(0.2, "playButton"), Click(0.5, "modeButton1")}, {{"time", 1}},
        {{"prefs",
          {"Mode_0_Unlocked", "Mode_1_Unlocked", "Mode_2_Unlocked", "Mode_3_Unlocked",
           "Level_18_Unlocked"}},
         {"fields",
          {"#modeButton1:Button.interactable", "#modeButton2:Button.interactable",
           "#modeLockText2:Text.text", "#modeLockText3:Text.text", "#modeHeader:Text.text"}},
         {"objects", {"#modeLock1", "#modeLevels0", "#modeLevels1"}}},
        {{"remoteConfig", {{"Mode2Threshold", "2"}, {"StationManagerThreshold", "5"}}}});
    EXPECT_EQ(report["prefs"],
              json::parse(R"({"Mode_0_Unlocked": null, "Mode_1_Unlocked": 1, "Mode_2_Unlocked": 1,
                              "Mode_3_Unlocked": null, "Level_18_Unlocked": 1})"));
    EXPECT_EQ(report["fields"], json::parse(R"({"#modeButton1:Button.interactable": true,
        "#modeButton2:Button.interactable": false,
        "#modeLockText2:Text.text": "Complete Level 7 of Mode HardParking to Unlock",
        "#modeLockText3:Text.text": "Complete Level 5 of Mode Career to Unlock",
        "#modeHeader:Text.text": "HardParking"})"));
    EXPECT_FALSE(report["objects"]["#modeLock1"]["active"]);
    EXPECT_FALSE(report["objects"]["#modeLevels0"]["active"]);
    EXPECT_TRUE(report["objects"]["#modeLevels1"]["active"]);
}

// Tab and Enter from the play screen, an arrow on the level screen, Shift+Tab to the garage's
// last control; Escape steps back from the settings.
TEST(MenuScenarioTest, TheKeyboardAloneWalksFromThePlayScreenIntoTheLevel) {
    json steps = json::array();
    double t = 0.2;
    // Each call holds a key for 0.05 and moves the shared clock on by 0.15, which leaves a gap of
    // 0.1 before the next key: the first goes down at 0.2 and up at 0.25, the second down at 0.35.
    auto press = [&](const std::string& key) {
        steps.push_back(Key(t, key));
        steps.push_back(Key(t + 0.05, key, false));
        t += 0.15;
    };
    press("Tab");     // Play, the top row of the play screen
    press("Tab");     // Settings
    press("Return");  // the settings screen
    press("Escape");  // back on the play screen
    press("Tab");     // Play again
    press("Return");  // the level screen
    press("Tab");     // the Career mode button
    press("Down");    // level 1 below it
    press("Return");  // the garage
    // Added without moving the clock, so Shift goes down at the same time as the Tab after it but
    // stands before it in the list, and is already held when Tab arrives.
    steps.push_back(Key(t, "Left Shift"));
    press("Tab");  // the last control: the garage's play button
    // The clock has moved on past Tab's release, so Shift is let go after it. It shares its time
    // with the Enter below but is listed first, so Enter is pressed without Shift.
    steps.push_back(Key(t, "Left Shift", false));
    press("Keypad Enter");
    // RequiredTutorial_Train is set so that play leads to scene 1; without it the tutorial scene
    // would open and the run would not reach its end condition.
    const json report =
        RunMenu(With(kReturning, {{"RequiredTutorial_Train", 1}}), steps,
                {{"scene", 1}, {"timeout", 6}}, {{"prefs", {"SelectedLevel", "SelectedVehicle"}}});
    EXPECT_EQ(report["prefs"], json::parse(R"({"SelectedLevel": 0, "SelectedVehicle": 0})"));
    EXPECT_EQ(Ids(report["scenes"], "index"), json::array({0, 1}));
}

}  // namespace
}  // namespace trackside::test
