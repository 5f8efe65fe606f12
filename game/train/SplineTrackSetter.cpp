/*
 * Derives repeat counts from the length of the spline on the same object and rebuilds the mesh
 * with them. FixTheTracks and FixThePaths are separate entry points, registered by name, that
 * share TrackLength. Each makes its checks before it writes, so a missing component leaves the
 * mesh as it was.
 */
#include "game/train/SplineTrackSetter.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "spline/PathMeshComponent.h"
#include "spline/SplineComponent.h"
#include "spline/SplineMeshComponent.h"

namespace trackside {

TRACKSIDE_TYPE(SplineTrackSetter, engine::Behaviour) {
    t.Field("countPerMeter", &SplineTrackSetter::countPerMeter)
        .Doc("rail copies and texture repeats per metre of track, 1/m")
        .Range(0, 100);
    t.Method("FixTheTracks", &SplineTrackSetter::FixTheTracks);
    t.Method("FixThePaths", &SplineTrackSetter::FixThePaths);
}

namespace {
constexpr float kPathWidth = 0.75f;
}  // namespace

bool SplineTrackSetter::TrackLength(double& length) const {
    auto* track = gameObject().GetComponent<spline::SplineComponent>();
    if (!track) {
        engine::Log::Info("SplineTrackSetter on " + GetName() + ": no spline on the object");
        // length is left untouched on failure, so callers must check the result before using it.
        return false;
    }
    length = track->GetSpline().Length();
    return true;
}

void SplineTrackSetter::FixTheTracks() {
    auto* rails = gameObject().GetComponent<spline::SplineMeshComponent>();
    if (!rails) {
        engine::Log::Info("No SplineMesh Component");
        return;
    }
    if (rails->channels.empty()) {
        engine::Log::Info("SplineTrackSetter on " + GetName() +
                          ": the spline mesh has no channel to repeat");
        return;
    }
    double length = 0.0;
    if (!TrackLength(length)) return;
    // Rounding up keeps the last part metre covered: 10.2 m at 2 per metre is 20.4, so 21 copies.
    // A countPerMeter of 0 gives 0 copies. Channels after the first keep their counts.
    rails->channels.front().count = static_cast<int>(std::ceil(length * countPerMeter));
    rails->Rebuild();
}

void SplineTrackSetter::FixThePaths() {
    auto* path = gameObject().GetComponent<spline::PathMeshComponent>();
    if (!path) {
        engine::Log::Info("No Path Gen Component");
        return;
    }
    double length = 0.0;
    if (!TrackLength(length)) return;
    path->textureScale = {1.0f, static_cast<float>(std::ceil(length * countPerMeter))};
    path->width = kPathWidth;
    // The rebuild comes last so that it works from the new scale and width.
    path->Rebuild();
}

}  // namespace trackside
