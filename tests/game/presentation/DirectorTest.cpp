/*
 * Follows a director through its presentations: a raised level channel starts a cutscene, at once
 * or after a delay, the game's canvases give way to the letterbox, and the end or a skip puts them
 * back. DirectorScene loads the scene and logs the outgoing channels with their game times. Each
 * test raises an incoming channel or calls the director, runs to a time counted from its own
 * start, and compares the canvas string and the number of raises. Sequences, presentations and the
 * cutscene player report their ends on separate channels, so the tests can tell which of them
 * ended.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cutscene/CutscenePlayer.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameEvent.h"
#include "game/core/IGameEventListener.h"
#include "game/presentation/DirectorController.h"
#include "tests/support/SceneLookup.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

// A power of two, so that sums of frames are exact in binary and times can be compared with
// EXPECT_DOUBLE_EQ.
constexpr double kFrame = 1.0 / 64.0;

// Every raise of the scene's channels, with its game time.
class Heard final : public IGameEventListener {
  public:
    Heard(GameEvent& channel, std::vector<std::pair<std::string, double>>& log,
          const engine::World& world)
        : channel_(channel), log_(log), world_(world) {
        channel_.RegisterListener(this);
    }
    ~Heard() override { channel_.UnregisterListener(this); }
    // A raise made between two frames gets the time of the frame before it.
    void OnEventRaised() override { log_.emplace_back(channel_.GetName(), world_.time().time); }

  private:
    GameEvent& channel_;
    std::vector<std::pair<std::string, double>>& log_;
    const engine::World& world_;
};

class DirectorScene {
  public:
    DirectorScene() {
        world.LoadSceneNow(SourceDir() / "tests/game/presentation/director.json");
        // The channels are assets of the loaded scene, so listening can only begin after the load;
        // it begins before the first frame, so that raises in that frame are logged too.
        for (const char* name : {"PresentationStarted", "PresentationEnded", "IntroDone",
                                 "IntroCompleteDo", "CrossingDone"})
            heard.emplace_back(std::make_unique<Heard>(Channel(name), log, world));
        world.Frame(kFrame);
    }
    GameEvent& Channel(const char* name) { return *world.Assets().Find<GameEvent>(name); }
    DirectorController& director() { return ComponentById<DirectorController>(world, "director"); }
    cutscene::CutscenePlayer& Player(const char* id) {
        return ComponentById<cutscene::CutscenePlayer>(world, id);
    }
    // hud, minimap, pause, letterbox: '1' enabled, '0' not.
    std::string Canvases() {
        std::string out;
        for (const char* id : {"hud", "minimap", "pause", "letterbox"})
            out += ComponentById<engine::Canvas>(world, id).enabled() ? '1' : '0';
        return out;
    }
    double Now() const { return world.time().time; }
    // Stops at the first frame at or past t. The small margin keeps a rounding error from adding a
    // frame: 3 s from a frame's time takes 192 frames.
    void RunTo(double t) {
        while (Now() < t - 1e-9) world.Frame(kFrame);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& [channel, at] : log) n += channel == name;
        return n;
    }
    // Time of the first raise, or -1 if there was none.
    double When(const std::string& name) const {
        for (const auto& [channel, at] : log)
            if (channel == name) return at;
        return -1.0;
    }

    engine::World world;
    std::vector<std::pair<std::string, double>> log;
    // Held by pointer, since each listener is registered by its address, which must not change as
    // the vector grows. Declared last, so that they unregister while the log and the world still
    // exist.
    std::vector<std::unique_ptr<Heard>> heard;
};

// In the order of Canvases(): the HUD and pause are on, the minimap and letterbox off. With the
// minimap off from the start, a restore that simply enabled everything would be noticed.
constexpr const char* kPlaying = "1010";
constexpr const char* kPresenting = "0001";

TEST(DirectorTest, ALevelCutsceneHidesTheCanvasesAndPutsEachBackAsItWasOnce) {
    DirectorScene s;
    ASSERT_EQ(s.Canvases(), kPlaying);
    const double t0 = s.Now();
    s.Channel("LevelStarted").Raise();
    EXPECT_TRUE(s.Player("intro").IsPlaying());
    EXPECT_FALSE(s.Player("crossingShot").IsPlaying()) << "the other level's sequence is not heard";
    EXPECT_EQ(s.Canvases(), kPresenting);
    EXPECT_EQ(s.Count("PresentationStarted"), 1);
    s.Channel("LevelStarted").Raise();
    EXPECT_EQ(s.Count("PresentationStarted"), 1) << "a sequence fires once";

    // One frame short of the intro's 3 s, so the next RunTo plays just the frame in which it ends.
    s.RunTo(t0 + 3.0 - kFrame);
    EXPECT_EQ(s.Canvases(), kPresenting);
    EXPECT_EQ(s.Count("IntroDone"), 0);
    s.RunTo(t0 + 3.0);
    EXPECT_EQ(s.Canvases(), kPlaying) << "the minimap stays off";
    EXPECT_EQ(s.Count("PresentationEnded"), 1);
    EXPECT_EQ(s.Count("IntroDone"), 1);

    // A later presentation of the same director does not run the sequence again.
    s.director().ShowDirectorEffectsStart(1.0f);
    // Lasts from 3 s to 4 s, so its end has come by the 5 s mark.
    s.RunTo(t0 + 5.0);
    EXPECT_EQ(s.Count("PresentationEnded"), 2);
    EXPECT_EQ(s.Count("IntroDone"), 1);
    EXPECT_EQ(s.Canvases(), kPlaying);
}

TEST(DirectorTest, ADelayedCutsceneStartsOnGameTimeAndCompletesOnlyAtItsOwnEnd) {
    DirectorScene s;
    const double t0 = s.Now();
    s.Channel("CrossingReached").Raise();
    EXPECT_EQ(s.Canvases(), kPlaying);
    // A presentation of its own overlaps the cutscene's start and ends first.
    s.RunTo(t0 + 1.5);
    // This one spans 1.5 s to 2.5 s and the cutscene 2 s to 7 s. In the shared half second, the
    // end of the first must neither restore the canvases nor complete the sequence.
    s.director().ShowDirectorEffectsStart(1.0f);
    s.RunTo(t0 + 2.0);
    EXPECT_TRUE(s.Player("crossingShot").IsPlaying());
    s.RunTo(t0 + 2.5);
    EXPECT_EQ(s.Count("PresentationEnded"), 1);
    EXPECT_EQ(s.Count("CrossingDone"), 0) << "not its own end";
    EXPECT_EQ(s.Canvases(), kPresenting) << "the cutscene still runs";
    s.RunTo(t0 + 7.0);
    EXPECT_EQ(s.Count("CrossingDone"), 1);
    EXPECT_DOUBLE_EQ(s.When("CrossingDone") - t0, 7.0);
    EXPECT_EQ(s.Canvases(), kPlaying) << "back when the last presentation ends";
}

TEST(DirectorTest, SkipEndsThePresentationNowAndDropsItsNaturalEndAndAnyDelayedStart) {
    DirectorScene s;
    const double t0 = s.Now();
    s.Channel("LevelStarted").Raise();
    s.Channel("CrossingReached").Raise();
    // At 1 s the intro is still playing and the crossing, due at 2 s, is still waiting, so one
    // skip meets both.
    s.RunTo(t0 + 1.0);
    s.director().Skip();
    EXPECT_FALSE(s.Player("intro").IsPlaying());
    EXPECT_EQ(s.Canvases(), kPlaying);
    EXPECT_EQ(s.Count("PresentationEnded"), 1);
    EXPECT_EQ(s.Count("IntroDone"), 1) << "a skip ends the sequence's cutscene";
    // Past the intro's own end at 3 s and the 7 s at which the crossing would have finished.
    s.RunTo(t0 + 12.0);
    EXPECT_EQ(s.Count("PresentationEnded"), 1) << "the natural end never comes";
    EXPECT_EQ(s.Count("PresentationStarted"), 1) << "the delayed start was dropped";
    EXPECT_EQ(s.Count("CrossingDone"), 0);
    s.Channel("CrossingReached").Raise();
    // Three seconds after the new raise, longer than the crossing's delay of two.
    s.RunTo(t0 + 15.0);
    EXPECT_EQ(s.Count("PresentationStarted"), 1) << "already completed, it never plays";
    // The player's own watcher saw it playing in the first frame after t0 and still runs its
    // callbacks the duration after that, once, though the player was stopped.
    EXPECT_EQ(s.Count("IntroCompleteDo"), 1);
    // First seen playing at 1/64 s, plus the 3 s duration: 3.015625 s, long after the skip raised
    // IntroDone at 1 s.
    EXPECT_DOUBLE_EQ(s.When("IntroCompleteDo") - t0, 3.0 + kFrame);
}

TEST(DirectorTest, SkipAndHideWithNothingShownTouchOnlyThePresentationCanvas) {
    DirectorScene s;
    // Switched on by hand, so that hiding has something to take down though no presentation is
    // running.
    ComponentById<engine::Canvas>(s.world, "letterbox").SetEnabled(true);
    s.director().HideDirectorEffect();
    EXPECT_EQ(s.Canvases(), kPlaying);
    EXPECT_EQ(s.Count("PresentationEnded"), 0) << "no callbacks";
    // Now unlike its state at load, so a restore from an old record would give 1010 in place of
    // 1110.
    ComponentById<engine::Canvas>(s.world, "minimap").SetEnabled(true);
    s.director().Skip();
    EXPECT_EQ(s.Canvases(), "1110") << "nothing was recorded, nothing is put back";
    EXPECT_EQ(s.Count("PresentationEnded"), 1);
}

}  // namespace
}  // namespace trackside::test
