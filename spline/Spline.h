#pragma once
// The spline layer: track and road splines with arc-length tables, the tracers and followers
// that ride them, the nodes that join them, positioners and the mesh generators that build
// rails and paths along them. The core classes (Spline, SplineTracer, SplineFollower,
// SplinePositioner, SplineNode and the generators) stay pure: plain classes over glm that take
// from the engine only log lines, events and enumeration names, never touch scene objects, never
// read files and never allocate while a follower moves or a spline is evaluated. The
// `*Component` wrappers beside them bind them to scene objects and scene files.
//
// A percent is the fraction of the spline's length from its first point: percent 0.5 is the
// middle of the track by distance, so equal steps of percent are equal steps of distance.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/EnumNames.h"
#include "spline/SplineDirection.h"

namespace trackside::spline {

class SplineNode;
class SplineTracer;

// One control point, in the local space of the spline's object.
struct SplinePoint {
    glm::vec3 position{0.0f};
    // The track's up at this point; the tracers' up leans from one point's normal to the next.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    // Width factor read by the mesh generators.
    float size = 1.0f;
};

enum class SplineType {
    // A smooth curve through every point, spaced by the square root of the chord lengths
    // (the centripetal form), which neither loops nor overshoots between uneven points.
    CatmullRom,
    // Straight lines from point to point.
    Linear,
};

// The spline at one percent, in world space. forward, up and right are unit vectors,
// at right angles to each other: right = up x forward (X right, Y up, Z forward).
struct SplineSample {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    float size = 1.0f;
    double percent = 0.0;
};

// Where a travel along the spline ended and how far it really went.
struct SplineTravel {
    double percent = 0.0;
    double moved = 0.0;
};

// A node attached at one control point of a spline.
struct SplineNodeLink {
    SplineNode* node = nullptr;
    int pointIndex = 0;
};

class Spline {
  public:
    explicit Spline(std::string name = {});
    ~Spline();
    Spline(const Spline&) = delete;
    Spline& operator=(const Spline&) = delete;

    // The name of the spline's object, used in log lines.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Every setter rebuilds the arc-length table at once and re-places the tracers on it.
    void SetPoints(std::vector<SplinePoint> points);
    // An index outside the points is logged and ignored.
    void SetPoint(int index, const SplinePoint& point);
    std::span<const SplinePoint> Points() const { return points_; }
    int PointCount() const { return static_cast<int>(points_.size()); }

    // A closed spline runs on from its last point back to its first.
    void SetClosed(bool closed);
    bool IsClosed() const { return closed_; }

    void SetType(SplineType type);
    SplineType Type() const { return type_; }

    // The world transform of the spline's object (position, rotation, scale as one matrix).
    // Points are kept in local space; lengths, samples and projections are in world space.
    void SetTransform(const glm::mat4& localToWorld);
    const glm::mat4& Transform() const { return localToWorld_; }

    // How finely each span between two points is measured (at least 1).
    void SetSamplesPerSegment(int samples);
    int SamplesPerSegment() const { return samplesPerSegment_; }

    // Rises by one at every rebuild, so owners of derived data (meshes) know when to redo it.
    std::uint64_t Version() const { return version_; }

    // The whole length in world units.
    double Length() const;
    // The length of the stretch between two percents, whichever comes first.
    double Length(double fromPercent, double toPercent) const;

    // Percents outside 0..1 are clamped on an open spline and wrapped on a closed one.
    SplineSample Evaluate(double percent) const;

    // The percent at which the curve passes the control point. An index outside the points
    // is logged and clamped to the nearest point.
    double PercentOfPoint(int index) const;

    // Travels a distance from a percent: an open spline stops at its ends (moved then tells
    // how far it really went), a closed one wraps around. A negative distance goes the
    // other way.
    SplineTravel Travel(double fromPercent, double distance, SplineDirection direction) const;

    // The percent of the point on the spline nearest to a world position.
    double Project(const glm::vec3& worldPosition) const;

    // The nodes attached to this spline, in the order they were connected.
    std::span<const SplineNodeLink> NodeLinks() const { return nodeLinks_; }

  private:
    friend class SplineNode;
    friend class SplineTracer;

    // One span of the curve as a cubic Hermite piece in world space.
    struct Segment {
        glm::vec3 p0, p1, m0, m1;
    };

    void Rebuild();
    void BuildSegments();
    void BuildTable();
    int SegmentCount() const { return static_cast<int>(segments_.size()); }
    double NormalisePercent(double percent) const;
    // Position and derivative of the curve at a segment and a local parameter 0..1.
    void CurveAt(int segment, double t, glm::vec3& position, glm::vec3& derivative) const;
    SplineSample SampleAt(int segment, double t, double percent) const;

    void AddNodeLink(SplineNode* node, int pointIndex);
    void RemoveNodeLink(SplineNode* node, int pointIndex);
    void AddTracer(SplineTracer* tracer);
    void RemoveTracer(SplineTracer* tracer);

    std::string name_;
    std::vector<SplinePoint> points_;
    bool closed_ = false;
    SplineType type_ = SplineType::CatmullRom;
    glm::mat4 localToWorld_{1.0f};
    int samplesPerSegment_ = 16;
    std::uint64_t version_ = 0;

    // World-space copies of the points, their normals and the curve pieces.
    std::vector<glm::vec3> worldPositions_;
    std::vector<glm::vec3> worldNormals_;
    std::vector<Segment> segments_;
    // Arc-length table: entry j lies at segment j / samples, local parameter
    // (j % samples) / samples; distances are cumulative from the first point.
    std::vector<double> tableDistance_;
    std::vector<glm::vec3> tablePosition_;

    std::vector<SplineNodeLink> nodeLinks_;
    std::vector<SplineTracer*> tracers_;
};

}  // namespace trackside::spline

TRACKSIDE_ENUM(trackside::spline::SplineType, "CatmullRom", "Linear")
