#pragma once
// A junction on a scene object: joins control points of the listed splines. Game code reads
// the connections as authored (spline components and point indices); the core node, joined
// when the object wakes, is what followers report when they pass it.
#include <span>
#include <vector>

#include "engine/Component.h"
#include "spline/SplineNode.h"

namespace trackside::spline {

class SplineComponent;

struct SplineNodeConnection {
    TRACKSIDE_RECORD(SplineNodeConnection)
  public:
    engine::Ptr<SplineComponent> spline;
    int pointIndex = 0;
};

class SplineNodeComponent final : public engine::Component {
    TRACKSIDE_REFLECTED(SplineNodeComponent)
  public:
    SplineNodeComponent();
    ~SplineNodeComponent() override;
    void Awake() override { Join(); }

    // The component that owns a core node, or null for a node made by code outside a scene.
    static SplineNodeComponent* Of(const SplineNode* node);

    SplineNode& GetNode();
    std::span<const SplineNodeConnection> Connections() const { return connections; }

    // A connection without a spline is skipped with a log line; the core node logs points the
    // spline does not have.
    std::vector<SplineNodeConnection> connections;

  private:
    void Join();

    SplineNode node_;
    bool joined_ = false;
};

}  // namespace trackside::spline
