#pragma once
// A junction: joins control points of several splines. Each connection names a spline and the
// index of the control point on it; the splines know their nodes, so followers report the nodes
// they pass. The node does not move the points it joins: they are authored to meet.
// Destroying either side unlinks the other.
#include <span>
#include <string>
#include <vector>

namespace trackside::spline {

class Spline;

struct SplineConnection {
    Spline* spline = nullptr;
    int pointIndex = 0;
};

class SplineNode {
  public:
    explicit SplineNode(std::string name = {});
    ~SplineNode();
    SplineNode(const SplineNode&) = delete;
    SplineNode& operator=(const SplineNode&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);

    // Returns false, with a log line, for a point the spline does not have or a connection
    // the node already holds.
    bool AddConnection(Spline& spline, int pointIndex);
    void RemoveConnection(Spline& spline, int pointIndex);
    std::span<const SplineConnection> Connections() const { return connections_; }

  private:
    friend class Spline;
    void ForgetSpline(const Spline* spline);

    std::string name_;
    std::vector<SplineConnection> connections_;
};

}  // namespace trackside::spline
