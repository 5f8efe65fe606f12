#include "game/train/Wagon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/train/TrainEngineControllable.h"
#include "spline/SplineCodecs.h"
#include "spline/SplineComponent.h"
#include "spline/SplineTracerComponent.h"

namespace trackside {

TRACKSIDE_TYPE(Wagon, engine::Behaviour) {
    t.Field("isEngine", &Wagon::isEngine).Doc("true only on the engine");
    t.Field("back", &Wagon::back).Doc("the vehicle coupled behind; empty for the last");
    t.Field("offset", &Wagon::offset)
        .Doc("distance along the track from the vehicle in front, reference point to point, m")
        .Range(0, 1000);
    t.Field("isAttached", &Wagon::isAttached)
        .Doc("takes part in the chain; set on the engine and the wagons coupled in the scene");
    t.Field("onAttach", &Wagon::onAttach).Doc("run on coupling");
    t.Field("onDetach", &Wagon::onDetach).Doc("run on uncoupling");
    t.Method("SetupNow", &Wagon::SetupNow);
    t.Method("UpdateOffset", &Wagon::UpdateOffset);
    t.Method("AttachWagon", &Wagon::AttachWagon);
    t.Method("DetachWagon", &Wagon::DetachWagon);
}

namespace {

using spline::SplineDirection;
using spline::SplineTravel;

// Front links are never checked for loops when they are made, and a wagon group's authored back
// links only when it is coupled, so walks that may meet a loop stop after this many vehicles.
constexpr int kMaxChainLength = 100000;

// Distances closer than this count as the same place on the track (world units).
constexpr double kSamePlace = 1e-6;

std::uint64_t NextSegmentId() {
    static std::uint64_t next = 0;
    return ++next;
}

bool Approximately(double a, double b) {
    const double tolerance =
        std::max(1e-6 * std::max(std::abs(a), std::abs(b)),
                 8.0 * static_cast<double>(std::numeric_limits<float>::denorm_min()));
    return std::abs(a - b) < tolerance;
}

// Travels on a stretch, never past the point where the engine entered it: the clamp point is the
// stretch's start, or without one the spline's end in the travel direction (where Travel stops
// on an open spline; a closed one runs round).
SplineTravel TravelOnSegment(const SplineSegment& on, double fromPercent, double distance,
                             SplineDirection direction) {
    const spline::Spline& track = on.spline->GetSpline();
    const SplineTravel travelled = track.Travel(fromPercent, distance, direction);
    if (on.start < 0) return travelled;
    const double clamp = track.PercentOfPoint(on.start);
    const double length = track.Length();
    // How far ahead, in the travel direction, the clamp point lies.
    double gap = (clamp - fromPercent) * spline::Sign(direction) * length;
    if (std::abs(gap) < kSamePlace) gap = 0.0;
    if (gap < 0.0 && track.IsClosed()) gap += length;
    // A start already beyond the clamp point (open spline) is not held back.
    if (gap < 0.0 || travelled.moved <= gap) return travelled;
    return {clamp, gap};
}

// A stretch a vehicle can continue on once the front stretch ends: one that was closed at an
// exit point and still has its spline.
bool IsOlderStretch(const SplineSegment& s) {
    return s.id != 0 && s.end >= 0 && s.spline;
}

}  // namespace

void Wagon::Awake() {
    FindTracer();
    if (isEngine) SetupNow();
}

void Wagon::FindTracer() {
    if (!tracer) tracer = gameObject().GetComponent<spline::SplineTracerComponent>();
    if (!tracer)
        engine::Log::Warning("Wagon on " + GetName() +
                             " has no spline tracer on its object; it is not placed");
}

void Wagon::SetupNow() {
    FindTracer();
    segment = SplineSegment{
        tracer ? engine::Ptr<spline::SplineComponent>(tracer->CurrentSpline()) : nullptr, -1, -1,
        tracer ? tracer->Direction() : SplineDirection::Forward, NextSegmentId()};
    front = nullptr;
    // Authored links that run in a loop would make every walk down the chain endless: cut them.
    std::vector<const Wagon*> seen{this};
    for (Wagon* v = this; v->back; v = v->back.Get()) {
        Wagon* next = v->back.Get();
        if (std::find(seen.begin(), seen.end(), next) != seen.end()) {
            engine::Log::Error("Wagon chain of " + GetName() + " loops back from " + v->GetName() +
                               " to " + next->GetName() + "; the chain ends at " + v->GetName());
            v->back = nullptr;
            break;
        }
        seen.push_back(next);
        next->front = v;
        next->segment = segment;
    }
}

void Wagon::UpdateOffset() {
    for (Wagon* v = this; v && v->isAttached; v = v->back.Get()) v->Place();
}

Wagon* Wagon::GetRootWagon() {
    Wagon* v = this;
    for (int i = 0; i < kMaxChainLength && v->front; ++i) v = v->front.Get();
    return v;
}

Wagon* Wagon::GetLastWagon() {
    Wagon* v = this;
    for (int i = 0; i < kMaxChainLength && v->back; ++i) v = v->back.Get();
    return v;
}

void Wagon::EnterSplineSegment(int previousSplineExitPoint, spline::SplineComponent* newSpline,
                               int entryPoint, SplineDirection direction) {
    if (back) {
        // Every vehicle on the stretch holds a copy of it: all of them learn where it ends.
        const std::uint64_t closing = segment.id;
        segment.end = previousSplineExitPoint;
        for (Wagon* v = back.Get(); v; v = v->back.Get())
            if (v->segment.id == closing) v->segment.end = previousSplineExitPoint;
        back->segment = segment;
    }
    segment = SplineSegment{newSpline, entryPoint, -1, direction, NextSegmentId()};
}

void Wagon::AttachWagon(Wagon* frontOfThis) {
    if (!frontOfThis) return;
    // Coupling behind a vehicle of our own chain, or a chain that loops, would make every walk
    // down the train endless.
    int length = 0;
    for (const Wagon* v = this; v; v = v->back.Get()) {
        if (v == frontOfThis || ++length > kMaxChainLength) {
            engine::Log::Error("Wagon " + GetName() + " cannot be coupled behind " +
                               frontOfThis->GetName() +
                               ": the vehicles behind it run back into the train");
            return;
        }
    }
    isAttached = true;
    frontOfThis->back = this;
    front = frontOfThis;
    onAttach.Invoke();
}

void Wagon::DetachWagon() {
    isAttached = false;
    if (Wagon* f = front.Get()) f->back = nullptr;
    onDetach.Invoke();
}

void Wagon::Place() {
    Wagon* ahead = front.Get();
    if (!isAttached || !ahead || !tracer || !ahead->tracer || !ahead->segment.spline) return;
    const SplineSegment& theirs = ahead->segment;
    const spline::SplineTracerComponent& aheadTracer = *ahead->tracer;
    const SplineTravel onTheirs =
        TravelOnSegment(theirs, aheadTracer.UnclipPercent(aheadTracer.Percent()), offset,
                        spline::Reversed(theirs.direction));
    if (Approximately(onTheirs.moved, offset)) {
        // Wholly on the front stretch: the stretch we leave goes one vehicle further back.
        if (segment.id != theirs.id) {
            if (back) back->segment = segment;
            segment = theirs;
        }
        PlaceOn(segment, onTheirs.percent);
        return;
    }
    if (segment.id != theirs.id && IsOlderStretch(segment)) {
        // Straddling a junction: the rest of the distance is measured back from our stretch's exit.
        const double exit = segment.spline->GetSpline().PercentOfPoint(segment.end);
        const SplineTravel onOurs = TravelOnSegment(segment, exit, offset - onTheirs.moved,
                                                    spline::Reversed(segment.direction));
        PlaceOn(segment, onOurs.percent);
        return;
    }
    // Either our stretch is the front's, so the clamped place is ours; or there is no older stretch
    // to continue on: a wagon coupled at run time behind a front stretch shorter than its offset.
    // That wagon waits at the stretch's entry point, the nearest place on track known to be on the
    // train's path, until the front has moved on far enough for it to fit and take the stretch.
    PlaceOn(theirs, onTheirs.percent);
}

void Wagon::PlaceOn(const SplineSegment& on, double percent) {
    if (tracer->CurrentSpline() != on.spline.Get()) tracer->SetSpline(on.spline.Get());
    tracer->SetPercent(tracer->ClipPercent(percent));
}

void Wagon::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Wagon") || other.CompareTag("Player") || !other.CompareTag("Junction"))
        return;
    if (!isAttached || back) return;
    TrainEngineControllable* engine = Kel_SceneManager::Instance().activePlayerVehicle.Get();
    if (!engine || !engine->IsMovingBackward()) return;
    engine::Log::Info("JunctionReachedBy_" + gameObject().GetName());
    engine->SwitchSplineBack();
}

}  // namespace trackside
