/*
 * Keeps the links between a junction and its splines in step on both sides. Adding or removing a
 * connection changes the node's own list first and then tells the spline. ForgetSpline changes
 * only the node's list, for use by the spline itself.
 */
#include "spline/SplineNode.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "spline/Spline.h"

namespace trackside::spline {

SplineNode::SplineNode(std::string name) : name_(std::move(name)) {}

// Connected splines must still be alive here, since they are called through raw pointers;
// ForgetSpline is what drops entries before a spline goes away. RemoveNodeLink must not change
// connections_ while this loop walks it.
SplineNode::~SplineNode() {
    for (const SplineConnection& connection : connections_) {
        connection.spline->RemoveNodeLink(this, connection.pointIndex);
    }
}

void SplineNode::SetName(std::string name) {
    name_ = std::move(name);
}

bool SplineNode::AddConnection(Spline& spline, int pointIndex) {
    if (pointIndex < 0 || pointIndex >= spline.PointCount()) {
        engine::Log::Warning("Spline node '" + name_ + "': spline '" + spline.Name() +
                             "' has no point " + std::to_string(pointIndex) + " (it has " +
                             std::to_string(spline.PointCount()) + "); not connected");
        return false;
    }
    // Only the same spline with the same point is a duplicate; a node may join one spline at
    // several points, as where a track crosses itself.
    for (const SplineConnection& c : connections_) {
        if (c.spline == &spline && c.pointIndex == pointIndex) {
            engine::Log::Warning("Spline node '" + name_ + "': already connected to point " +
                                 std::to_string(pointIndex) + " of spline '" + spline.Name() + "'");
            return false;
        }
    }
    connections_.push_back({&spline, pointIndex});
    spline.AddNodeLink(this, pointIndex);
    return true;
}

void SplineNode::RemoveConnection(Spline& spline, int pointIndex) {
    auto it = std::find_if(connections_.begin(), connections_.end(), [&](const auto& c) {
        return c.spline == &spline && c.pointIndex == pointIndex;
    });
    // A pair that is not connected is ignored without a log line, and the spline is not called.
    if (it == connections_.end()) return;
    connections_.erase(it);
    spline.RemoveNodeLink(this, pointIndex);
}

void SplineNode::ForgetSpline(const Spline* spline) {
    // Erases all matches, because one spline can be joined at more than one point.
    std::erase_if(connections_, [&](const SplineConnection& c) { return c.spline == spline; });
}

}  // namespace trackside::spline
