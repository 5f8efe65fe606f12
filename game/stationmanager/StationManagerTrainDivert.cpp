/*
 * Turns a tap on a junction marker into a route change. Awake records the resting tilt, gathers
 * the renderers of both routes and puts the starting state in place; Start then connects taps to
 * Toggle. A state change has two halves: ShowState stores the flag, colours the routes and tilts
 * the marker, and ApplyState writes the flag to the switch's first bridge, which decides where
 * trains go.
 */
#include "game/stationmanager/StationManagerTrainDivert.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/stationmanager/JunctionSwitch.h"
#include "game/stationmanager/TrackControlRenderers.h"
#include "touch/TouchSelectable.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(StationManagerTrainDivert, engine::Behaviour) {
    using D = StationManagerTrainDivert;
    t.Field("theSwitch", &D::theSwitch)
        .Doc("the junction's switch; its first bridge is in use while diverted")
        .Required();
    t.Field("originalDirection", &D::originalDirection)
        .Doc("arrow or track piece showing the straight route");
    t.Field("divertedDirection", &D::divertedDirection)
        .Doc("arrow or track piece showing the branch");
    t.Field("OpenColor", &D::OpenColor).Doc("colour of the route the trains will take, RGBA 0..1");
    t.Field("ClosedColor", &D::ClosedColor)
        .Doc("colour of the route the trains will not take, RGBA 0..1");
    t.Field("CloneMaterials", &D::CloneMaterials)
        .Doc("give the route renderers their own material copies, so others keep their colour");
    t.Field("divertedRotation", &D::divertedRotation)
        .Doc("marker tilt while diverted, degrees about its x axis");
    t.Field("startAsDiverted", &D::startAsDiverted).Doc("trains take the branch from the start");
    t.Method("Toggle", &D::Toggle);
}

void StationManagerTrainDivert::Awake() {
    // Must be read before ShowState, which starts tilting the marker and returns to this angle for
    // the straight route.
    oldRotation = transform().eulerAngles().x;
    CollectRenderers(originalDirection.Get(), CloneMaterials, cachedRendererOriginal);
    CollectRenderers(divertedDirection.Get(), CloneMaterials, cachedRendererDiverted);
    ShowState(startAsDiverted);
    ApplyState(startAsDiverted);
}

void StationManagerTrainDivert::Start() {
    auto* selectable = gameObject().GetComponent<touch::TouchSelectable>();
    if (!selectable) {
        engine::Log::Warning("StationManagerTrainDivert on " + GetName() +
                             " has no TouchSelectable; taps do not switch it");
        return;
    }
    // The id is kept so that OnDestroy can remove the listener, whose lambda holds a raw this.
    selectedListener_ = selectable->onSelected.AddListener([this](int) { Toggle(); });
}

void StationManagerTrainDivert::OnDestroy() {
    if (auto* selectable = gameObject().GetComponent<touch::TouchSelectable>();
        selectable && selectedListener_ >= 0)
        selectable->onSelected.RemoveListener(selectedListener_);
}

void StationManagerTrainDivert::Toggle() {
    // ShowState flips isDivert, so the next line passes the new value: from false, both calls
    // receive true.
    ShowState(!isDivert);
    ApplyState(isDivert);
}

void StationManagerTrainDivert::ShowState(bool on) {
    isDivert = on;
    Colour(cachedRendererOriginal, on ? ClosedColor : OpenColor);
    Colour(cachedRendererDiverted, on ? OpenColor : ClosedColor);
    // Only x is replaced, so the marker keeps its y and z angles. The target x is one of two
    // stored values, not an offset, so a tap in mid-tilt adds no drift.
    glm::vec3 angles = transform().eulerAngles();
    angles.x = on ? divertedRotation : oldRotation;
    // A quick second tap can arrive within the 1 second tilt; the old tween is ended first, or two
    // would turn the marker at once.
    tilt_.Kill();
    tilt_ = tween::RotateTo(transform(), engine::EulerToQuat(angles), kTiltTime);
}

void StationManagerTrainDivert::ApplyState(bool on) {
    JunctionSwitch* junction = theSwitch.Get();
    // The bridge list is checked because front() on an empty vector is undefined.
    if (!junction || junction->bridges.empty()) {
        engine::Log::Info("StationManagerTrainDivert on " + GetName() +
                          " has no switch with a bridge; trains keep their route");
        return;
    }
    junction->bridges.front().active = on;
}

}  // namespace trackside
