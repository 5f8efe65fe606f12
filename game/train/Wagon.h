#pragma once
// One vehicle of a train chain, the engine included. After every motion step of the engine each
// coupled vehicle is put `offset` behind the one in front, measured along the track: first on
// the stretch of the vehicle in front and, where that stretch ends at a junction, on its own
// older stretch. The rear vehicle of a reversing train sends the engine back through junctions.
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "game/train/SplineSegment.h"

namespace trackside {

namespace spline {
class SplineTracerComponent;
}

class Wagon final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Wagon)
  public:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // On the engine: a fresh stretch on its tracer's spline, handed down the whole chain.
    void SetupNow();
    // Places every attached vehicle from this one backward.
    void UpdateOffset();
    Wagon* GetRootWagon();
    Wagon* GetLastWagon();
    // On the engine: closes its stretch at the exit point and opens one on the new spline.
    void EnterSplineSegment(int previousSplineExitPoint, spline::SplineComponent* newSpline,
                            int entryPoint, spline::SplineDirection direction);
    void AttachWagon(Wagon* frontOfThis);
    void DetachWagon();

    const SplineSegment& Segment() const { return segment; }
    spline::SplineTracerComponent* Tracer() const { return tracer.Get(); }

    bool isEngine = false;
    engine::Ptr<Wagon> back;
    // Along the track from the front vehicle's reference point to this one's (world units).
    float offset = 0.0f;
    bool isAttached = false;
    engine::CallbackList onAttach;
    engine::CallbackList onDetach;
    // Set by the chain's set-up and coupling.
    engine::Ptr<Wagon> front;

  private:
    void FindTracer();
    void Place();
    void PlaceOn(const SplineSegment& on, double percent);

    engine::Ptr<spline::SplineTracerComponent> tracer;
    SplineSegment segment;
};

}  // namespace trackside
