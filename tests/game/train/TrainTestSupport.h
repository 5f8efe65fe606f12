#pragma once
// The first playable track (tests/game/train/track.json) loaded for the train tests: track A runs
// into a junction at its last point, where the straight and the left branch start. A train of
// an engine and three wagons stands on A and is set up by the scene's own player set-up.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/Wagon.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {

class TrainTrack {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    TrainTrack() {
        world.LoadSceneNow(SourceDir() / "tests/game/train/track.json", 1);
        engine = world.FindById("engine")->GetComponent<TrainEngineControllable>();
        for (int i = 0; i < 4; ++i) vehicles[i] = world.FindById(kIds[i])->GetComponent<Wagon>();
    }

    spline::SplineComponent* Track(const char* id) {
        return world.FindById(id)->GetComponent<spline::SplineComponent>();
    }
    spline::SplineFollowerComponent& follower() { return *engine->Follower(); }
    void Frame() { world.Frame(kFrame); }

    // Where a vehicle stands along the route it drives: from the start of track A, over the
    // junction (A's last point) onto the branch it is on.
    double RouteDistance(const Wagon& v) {
        const spline::SplineTracerComponent& t = *v.Tracer();
        spline::SplineComponent* on = t.CurrentSpline();
        const double along = t.Sample().percent * on->GetSpline().Length();
        return on == Track("trackA") ? along : Track("trackA")->GetSpline().Length() + along;
    }
    // Every coupled vehicle stands its offset behind the one in front.
    void ExpectSpacing(const std::string& when) {
        for (int i = 1; i < 4; ++i) {
            const double gap = RouteDistance(*vehicles[i - 1]) - RouteDistance(*vehicles[i]);
            EXPECT_NEAR(gap, vehicles[i]->offset, 1e-3) << kIds[i] << " " << when;
        }
    }

    static constexpr std::array<const char*, 4> kIds{"engine", "wagon1", "wagon2", "wagon3"};
    InstalledPrefs prefs;
    engine::World world;
    TrainEngineControllable* engine = nullptr;
    std::array<Wagon*, 4> vehicles{};
};

}  // namespace trackside::test
