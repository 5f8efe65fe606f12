#pragma once
// The small yard of tests/game/stationmanager: six levels, one per behaviour (three trains on
// their own tracks, a late third train, a junction, a signal across two tracks, two crossing
// tracks with and without the release grace), opened by "SelectedSMLevel" as in the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsClient.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/stationmanager/StationManagerGameController.h"
#include "game/stationmanager/StationManagerLevel.h"
#include "game/stationmanager/StationManagerLevelController.h"
#include "game/stationmanager/StationManagerTrainController.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {

enum YardLevel { kThreeTrains, kLateThird, kJunction, kSignal, kCollision, kGraceCrossing };

class YardFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    YardFixture() {
        analytics::AnalyticsConfig config;
        config.eventsFile = prefs.dir() / "events.jsonl";
        config.clock = [] { return 0.0; };
        client = std::make_unique<analytics::AnalyticsClient>(config);
        analytics::SetClient(client.get());
        client->Start();
    }
    ~YardFixture() override { analytics::SetClient(nullptr); }

    void Open(int level) {
        prefs.store().SetInt("SelectedSMLevel", level);
        prefs.store().SetInt("StationManagerMode", 1);
        world.LoadSceneNow(SourceDir() / "tests/game/stationmanager/yard.json");
        frames_ = 0;
        session = Get<StationManagerGameController>("session");
    }
    // Runs frames until `seconds` have passed since the scene was loaded.
    void RunTo(double seconds) {
        for (; frames_ * kFrame < seconds - 1e-9; ++frames_) world.Frame(kFrame);
    }
    double Now() const { return frames_ * kFrame; }
    template <class T>
    T* Get(const char* id) {
        return world.FindById(id)->GetComponent<T>();
    }
    StationManagerLevel& Level() {
        return *Get<StationManagerLevelController>("levels")->SelectedLevel();
    }
    StationManagerTrainController& Train(size_t i) { return *Level().SpawnedTrains().at(i); }
    spline::SplineFollowerComponent& Follower(size_t i) { return *Train(i).Follower(); }
    const spline::SplineComponent* SplineOf(size_t i) { return Follower(i).CurrentSpline(); }
    const spline::SplineComponent* Spline(const char* id) {
        return Get<spline::SplineComponent>(id);
    }
    // The log lines that contain any of the texts, in order.
    std::vector<std::string> Lines(std::initializer_list<const char*> texts) const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            for (const char* text : texts)
                if (line.line.find(text) != std::string::npos) {
                    out.push_back(line.line);
                    break;
                }
        return out;
    }

    InstalledPrefs prefs;
    std::unique_ptr<analytics::AnalyticsClient> client;
    engine::LogCapture log;
    engine::World world;
    StationManagerGameController* session = nullptr;

  private:
    int frames_ = 0;
};

}  // namespace trackside::test
