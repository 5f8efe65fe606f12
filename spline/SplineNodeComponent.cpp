/*
 * Connects authored junction data to a core SplineNode and lets code find the component again from
 * that node. The constructor enters the node's address in a shared map and the destructor takes it
 * out. The actual joining happens once, on Awake or on the first GetNode, whichever comes first.
 */
#include "spline/SplineNodeComponent.h"

#include <unordered_map>

#include "engine/Log.h"
#include "spline/SplineCodecs.h"
#include "spline/SplineComponent.h"

namespace trackside::spline {
namespace {

// Scene objects live on the main thread only.
std::unordered_map<const SplineNode*, SplineNodeComponent*>& Owners() {
    static std::unordered_map<const SplineNode*, SplineNodeComponent*> owners;
    return owners;
}

}  // namespace

TRACKSIDE_TYPE(SplineNodeConnection, void) {
    t.Field("spline", &SplineNodeConnection::spline)
        .Doc("the spline joined here; empty: the connection is skipped");
    t.Field("pointIndex", &SplineNodeConnection::pointIndex)
        .Doc("index of that spline's control point joined here")
        .Range(0, 10000);
}

TRACKSIDE_TYPE(SplineNodeComponent, engine::Component) {
    t.Field("connections", &SplineNodeComponent::connections)
        .Doc("the spline points this junction joins");
}

// The key is the address of a member, so it stays valid exactly as long as this component; the
// destructor must erase it before the address can be reused.
SplineNodeComponent::SplineNodeComponent() {
    Owners()[&node_] = this;
}

SplineNodeComponent::~SplineNodeComponent() {
    Owners().erase(&node_);
}

SplineNodeComponent* SplineNodeComponent::Of(const SplineNode* node) {
    // Uses find because indexing would insert an empty entry for each unknown node.
    auto it = Owners().find(node);
    return it == Owners().end() ? nullptr : it->second;
}

SplineNode& SplineNodeComponent::GetNode() {
    // Another object may ask for the node before this one has woken, so the joining is done on
    // demand.
    Join();
    return node_;
}

void SplineNodeComponent::Join() {
    if (joined_) return;
    // Set before the loop, so connections edited after this point are not picked up by later
    // calls.
    joined_ = true;
    node_.SetName(GetName());
    for (size_t i = 0; i < connections.size(); ++i) {
        SplineComponent* spline = connections[i].spline.Get();
        if (!spline) {
            engine::Log::Warning("Spline node '" + GetName() + "': connection " +
                                 std::to_string(i) + " has no spline; skipped");
            continue;
        }
        // A refused connection does not stop the loop; the remaining ones are still joined.
        node_.AddConnection(spline->GetSpline(), connections[i].pointIndex);
    }
}

}  // namespace trackside::spline
