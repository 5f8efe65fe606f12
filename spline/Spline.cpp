/*
 * Keeps control points in local space and derives from them world positions, curve segments and a
 * table of distance along the curve. Each setter that changes the shape ends in Rebuild, which
 * renews these in that order, raises the version and then tells the tracers. Queries take a
 * percent of the length, not of the point count: Evaluate looks the distance up in the table and
 * refines it on the curve, while Travel and Project work on distances alone. Nodes and tracers are
 * held as plain pointers and are told when the spline is destroyed.
 */
#include "spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "spline/SplineNode.h"
#include "spline/SplineTracer.h"

namespace trackside::spline {
namespace {

// Knot spacing below this counts as coincident points; keeps the centripetal tangents finite.
constexpr float kMinKnotSpacing = 1e-4f;

glm::vec3 NormalisedOr(const glm::vec3& v, const glm::vec3& fallback) {
    float length = glm::length(v);
    // Vectors too short to have a usable direction give the fallback, which avoids a division by
    // zero.
    return length > 1e-12f ? v / length : fallback;
}

double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

}  // namespace

Spline::Spline(std::string name) : name_(std::move(name)) {
    // Even a spline without points gets a table with one entry; Length() reads the last entry
    // without checking.
    Rebuild();
}

Spline::~Spline() {
    // Both loops walk the live lists, so these callbacks must not call RemoveNodeLink or
    // RemoveTracer on this spline.
    for (const SplineNodeLink& link : nodeLinks_) link.node->ForgetSpline(this);
    for (SplineTracer* tracer : tracers_) tracer->SplineDestroyed();
}

void Spline::SetPoints(std::vector<SplinePoint> points) {
    points_ = std::move(points);
    Rebuild();
}

void Spline::SetPoint(int index, const SplinePoint& point) {
    if (index < 0 || index >= PointCount()) {
        engine::Log::Warning("Spline '" + name_ + "': no point " + std::to_string(index) +
                             " to set (it has " + std::to_string(PointCount()) + ")");
        return;
    }
    points_[static_cast<size_t>(index)] = point;
    // One changed point rebuilds the whole spline, so SetPoints is cheaper when many points
    // change.
    Rebuild();
}

void Spline::SetClosed(bool closed) {
    closed_ = closed;
    Rebuild();
}

void Spline::SetType(SplineType type) {
    type_ = type;
    Rebuild();
}

void Spline::SetTransform(const glm::mat4& localToWorld) {
    // An unchanged matrix keeps the version, so meshes that compare it are not rebuilt when the
    // same transform is set again.
    if (localToWorld == localToWorld_) return;
    localToWorld_ = localToWorld;
    Rebuild();
}

void Spline::SetSamplesPerSegment(int samples) {
    // At least one sample, since later code divides by this number.
    samplesPerSegment_ = std::max(samples, 1);
    Rebuild();
}

void Spline::Rebuild() {
    const glm::mat3 linear(localToWorld_);
    const glm::vec3 worldUp = NormalisedOr(linear * glm::vec3(0.0f, 1.0f, 0.0f), {0, 1, 0});
    worldPositions_.resize(points_.size());
    worldNormals_.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) {
        worldPositions_[i] = glm::vec3(localToWorld_ * glm::vec4(points_[i].position, 1.0f));
        // A zero normal, or one that the matrix flattens, takes the transformed up direction.
        worldNormals_[i] = NormalisedOr(linear * points_[i].normal, worldUp);
    }
    BuildSegments();
    BuildTable();
    ++version_;
    // Comes last, so a tracer that queries the spline from this call sees the new segments, table
    // and version.
    for (SplineTracer* tracer : tracers_) tracer->SplineChanged();
}

void Spline::BuildSegments() {
    segments_.clear();
    const int n = PointCount();
    if (n < 2) return;
    // A closed spline has one more segment, from the last point back to the first: 4 points give 4
    // segments closed and 3 open.
    const int count = closed_ ? n : n - 1;
    // Wraps in both directions; with 4 points, index -1 is point 3 and index 4 is point 0.
    auto at = [&](int i) { return worldPositions_[static_cast<size_t>((i % n + n) % n)]; };
    segments_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const glm::vec3 p1 = at(i);
        const glm::vec3 p2 = at(i + 1);
        if (type_ == SplineType::Linear) {
            // With both tangents equal to the chord, the cubic in CurveAt becomes a straight line
            // at constant pace, so the queries need no special case for linear splines.
            segments_.push_back({p1, p2, p2 - p1, p2 - p1});
            continue;
        }
        // Open ends continue straight: the missing neighbour mirrors the next point.
        const glm::vec3 p0 = (closed_ || i > 0) ? at(i - 1) : 2.0f * p1 - p2;
        const glm::vec3 p3 = (closed_ || i + 2 < n) ? at(i + 2) : 2.0f * p2 - p1;
        // Centripetal spacing: the knots lie the square root of the distance apart, so points 4
        // units apart have a spacing of 2. The minimum keeps coincident points from dividing by
        // zero below.
        const float d0 = std::max(std::sqrt(glm::length(p1 - p0)), kMinKnotSpacing);
        const float d1 = std::max(std::sqrt(glm::length(p2 - p1)), kMinKnotSpacing);
        const float d2 = std::max(std::sqrt(glm::length(p3 - p2)), kMinKnotSpacing);
        glm::vec3 m1 = (p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1;
        glm::vec3 m2 = (p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2;
        segments_.push_back({p1, p2, m1 * d1, m2 * d1});
    }
}

void Spline::BuildTable() {
    tableDistance_.clear();
    tablePosition_.clear();
    const int count = SegmentCount();
    if (count == 0) {
        // Fewer than two points make no segment; one entry at distance 0 keeps the table from
        // being empty.
        tableDistance_.push_back(0.0);
        tablePosition_.push_back(points_.empty() ? glm::vec3(localToWorld_[3])
                                                 : worldPositions_.front());
        return;
    }
    // Entry segment * samplesPerSegment_ + j holds sample j of a segment, and one more entry
    // closes the end: 2 segments of 10 samples make 21 entries. Evaluate and PercentOfPoint rely
    // on this numbering.
    const size_t size = static_cast<size_t>(count * samplesPerSegment_ + 1);
    tableDistance_.reserve(size);
    tablePosition_.reserve(size);
    double distance = 0.0;
    glm::vec3 derivative;
    for (int segment = 0; segment < count; ++segment) {
        for (int j = 0; j < samplesPerSegment_; ++j) {
            glm::vec3 position;
            CurveAt(segment, static_cast<double>(j) / samplesPerSegment_, position, derivative);
            if (!tablePosition_.empty()) distance += glm::length(position - tablePosition_.back());
            tableDistance_.push_back(distance);
            tablePosition_.push_back(position);
        }
    }
    // The loops stop one step short of t = 1 because the next segment's first sample covers it;
    // the last segment has no successor, so its end point is added here.
    const glm::vec3 last = segments_.back().p1;
    distance += glm::length(last - tablePosition_.back());
    tableDistance_.push_back(distance);
    tablePosition_.push_back(last);
}

// Cubic Hermite curve: t = 0 gives p0 with derivative m0, and t = 1 gives p1 with derivative m1.
// The derivative is per unit of t, not per unit of distance. The segment has to exist; it is not
// checked.
void Spline::CurveAt(int segment, double t, glm::vec3& position, glm::vec3& derivative) const {
    const Segment& s = segments_[static_cast<size_t>(segment)];
    const float u = static_cast<float>(t);
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    position = h00 * s.p0 + h10 * s.m0 + h01 * s.p1 + h11 * s.m1;
    const float d00 = 6.0f * u2 - 6.0f * u;
    const float d10 = 3.0f * u2 - 4.0f * u + 1.0f;
    const float d01 = -d00;
    const float d11 = 3.0f * u2 - 2.0f * u;
    derivative = d00 * s.p0 + d10 * s.m0 + d01 * s.p1 + d11 * s.m1;
}

SplineSample Spline::SampleAt(int segment, double t, double percent) const {
    SplineSample sample;
    sample.percent = percent;
    const glm::mat3 linear(localToWorld_);
    const glm::vec3 fallbackForward = NormalisedOr(linear * glm::vec3(0, 0, 1), {0, 0, 1});
    const int n = PointCount();
    // Without points the sample sits at the transform's origin, and with a single point at that
    // point; both face along the transform's Z.
    if (n == 0) {
        sample.position = glm::vec3(localToWorld_[3]);
        sample.forward = fallbackForward;
        sample.up = NormalisedOr(linear * glm::vec3(0, 1, 0), {0, 1, 0});
    } else if (segments_.empty()) {
        sample.position = worldPositions_.front();
        sample.forward = fallbackForward;
        sample.up = worldNormals_.front();
        sample.size = points_.front().size;
    } else {
        glm::vec3 derivative;
        CurveAt(segment, t, sample.position, derivative);
        const Segment& s = segments_[static_cast<size_t>(segment)];
        // The derivative can vanish, as at coincident points; the segment's chord then gives the
        // direction, and after that the transform's forward.
        sample.forward = NormalisedOr(derivative, NormalisedOr(s.p1 - s.p0, fallbackForward));
        const size_t a = static_cast<size_t>(segment);
        // The closing segment n - 1 ends at point 0, hence the wrap.
        const size_t b = static_cast<size_t>((segment + 1) % n);
        const float u = static_cast<float>(t);
        sample.up =
            NormalisedOr((1.0f - u) * worldNormals_[a] + u * worldNormals_[b], worldNormals_[a]);
        sample.size = (1.0f - u) * points_[a].size + u * points_[b].size;
    }
    // Square the frame: up loses its part along forward; a normal along the track itself
    // gives way to the world's up, then to the world's right.
    glm::vec3 up = sample.up - glm::dot(sample.up, sample.forward) * sample.forward;
    if (glm::length(up) < 1e-4f) {
        up = glm::vec3(0, 1, 0) - sample.forward.y * sample.forward;
        // With forward straight up, (0, 1, 0), the world's up leaves nothing after its part along
        // forward is removed, so X is taken.
        if (glm::length(up) < 1e-4f) up = glm::vec3(1, 0, 0) - sample.forward.x * sample.forward;
    }
    sample.up = glm::normalize(up);
    // Up crossed with forward points right in these axes: Y cross Z is X.
    sample.right = glm::normalize(glm::cross(sample.up, sample.forward));
    return sample;
}

double Spline::Length() const {
    return tableDistance_.back();
}

double Spline::Length(double fromPercent, double toPercent) const {
    // The plain difference of the two places; on a closed spline it does not take the short way
    // over the seam, so 0.9 to 0.1 measures 0.8 of the length.
    return std::abs(NormalisePercent(toPercent) - NormalisePercent(fromPercent)) * Length();
}

double Spline::NormalisePercent(double percent) const {
    if (std::isnan(percent)) return 0.0;
    // Closed splines wrap: 1.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 stays 1, so the end
    // of the loop can still be asked for. Open splines clamp.
    if (closed_ && (percent < 0.0 || percent > 1.0)) return percent - std::floor(percent);
    return Clamp01(percent);
}

SplineSample Spline::Evaluate(double percent) const {
    percent = NormalisePercent(percent);
    const double length = Length();
    if (segments_.empty() || length <= 0.0) return SampleAt(0, 0.0, percent);
    const double distance = percent * length;
    const auto last = static_cast<std::ptrdiff_t>(tableDistance_.size()) - 2;
    // Finds the last entry at or before the distance. In a table of 0, 1, 3 the distance 2 gives
    // entry 1; the full length 3 would give entry 2, which has no successor, and is clamped back
    // to 1.
    const std::ptrdiff_t entry = std::clamp<std::ptrdiff_t>(
        std::upper_bound(tableDistance_.begin(), tableDistance_.end(), distance) -
            tableDistance_.begin() - 1,
        0, last);
    const double start = tableDistance_[static_cast<size_t>(entry)];
    const double span = tableDistance_[static_cast<size_t>(entry) + 1] - start;
    const double fraction = span > 0.0 ? Clamp01((distance - start) / span) : 0.0;
    // Undoes the table's numbering: with 10 samples per segment, entry 23 is segment 2 at t = 0.3.
    const int segment = static_cast<int>(entry) / samplesPerSegment_;
    const double step = 1.0 / samplesPerSegment_;
    const double entryT = static_cast<double>(entry % samplesPerSegment_) * step;
    double t = entryT + fraction * step;
    // The curve's pace varies inside an interval: one Newton step on the chord from the table
    // entry puts the sample at the asked distance, not just near it.
    glm::vec3 position;
    glm::vec3 derivative;
    CurveAt(segment, t, position, derivative);
    const double pace = glm::length(derivative);
    if (pace > 1e-9) {
        const double chord = glm::length(position - tablePosition_[static_cast<size_t>(entry)]);
        // Compares the wanted distance past the entry with the straight distance reached and
        // divides the error by the pace to get a change in t. The clamp keeps the correction
        // inside this table interval.
        t = std::clamp(t + (distance - start - chord) / pace, entryT, entryT + step);
    }
    return SampleAt(segment, t, percent);
}

double Spline::PercentOfPoint(int index) const {
    const int n = PointCount();
    if (n == 0) return 0.0;
    if (index < 0 || index >= n) {
        engine::Log::Warning("Spline '" + name_ + "': no point " + std::to_string(index) +
                             " (it has " + std::to_string(n) + "); using the nearest");
        index = std::clamp(index, 0, n - 1);
    }
    const double length = Length();
    if (segments_.empty() || length <= 0.0) return 0.0;
    // Point i starts segment i, so its entry is i * samplesPerSegment_. On an open spline the last
    // point falls on the last entry and gives 1.
    return tableDistance_[static_cast<size_t>(index * samplesPerSegment_)] / length;
}

SplineTravel Spline::Travel(double fromPercent, double distance, SplineDirection direction) const {
    const double from = NormalisePercent(fromPercent);
    const double length = Length();
    if (length <= 0.0 || std::isnan(distance)) return {from, 0.0};
    // A negative distance means travelling the other way; the distance returned is then positive.
    if (distance < 0.0) {
        distance = -distance;
        direction = Reversed(direction);
    }
    const double start = from * length;
    const double target = start + Sign(direction) * distance;
    if (closed_) {
        // The remainder wraps any number of laps, and it keeps the target's sign, so a backward
        // move may need one length added. On a length of 100, going 30 forward from 0.9 ends at
        // 0.2 with the full 30 travelled.
        double wrapped = std::fmod(target, length);
        if (wrapped < 0.0) wrapped += length;
        return {wrapped / length, distance};
    }
    const double reached = std::clamp(target, 0.0, length);
    // An open spline stops at its end and reports what was really covered: the same move ends at 1
    // with 10 travelled. A move that is not cut short returns the given distance itself, free of
    // rounding from the subtraction.
    return {reached / length, reached == target ? distance : std::abs(reached - start)};
}

// Tests the straight chords between table entries, not the curve itself, so more samples per
// segment give a closer answer at a higher cost per call.
double Spline::Project(const glm::vec3& worldPosition) const {
    const double length = Length();
    if (tablePosition_.size() < 2 || length <= 0.0) return 0.0;
    float bestDistance = std::numeric_limits<float>::max();
    double bestAlong = 0.0;
    for (size_t j = 0; j + 1 < tablePosition_.size(); ++j) {
        const glm::vec3 a = tablePosition_[j];
        const glm::vec3 ab = tablePosition_[j + 1] - a;
        const float span2 = glm::dot(ab, ab);
        const float t =
            span2 > 0.0f ? std::clamp(glm::dot(worldPosition - a, ab) / span2, 0.0f, 1.0f) : 0.0f;
        const glm::vec3 nearest = a + t * ab;
        const float d2 = glm::dot(worldPosition - nearest, worldPosition - nearest);
        // Squared distances order the same way as distances. The strict comparison keeps the
        // earliest place when two are equally near.
        if (d2 < bestDistance) {
            bestDistance = d2;
            bestAlong = tableDistance_[j] + t * (tableDistance_[j + 1] - tableDistance_[j]);
        }
    }
    const double percent = Clamp01(bestAlong / length);
    // On a closed spline 1 and 0 are the same place; the start is returned for both.
    return closed_ && percent >= 1.0 ? 0.0 : percent;
}

void Spline::AddNodeLink(SplineNode* node, int pointIndex) {
    nodeLinks_.push_back({node, pointIndex});
    for (SplineTracer* tracer : tracers_) tracer->ReserveNodeBuffer(nodeLinks_.size());
}

void Spline::RemoveNodeLink(SplineNode* node, int pointIndex) {
    auto it = std::find_if(nodeLinks_.begin(), nodeLinks_.end(), [&](const SplineNodeLink& l) {
        return l.node == node && l.pointIndex == pointIndex;
    });
    // Removes one link only, so a pair that was added twice has to be removed twice; an unknown
    // pair is ignored.
    if (it != nodeLinks_.end()) nodeLinks_.erase(it);
}

void Spline::AddTracer(SplineTracer* tracer) {
    // The spline does not own the tracer and calls it on each rebuild, so a tracer has to be
    // removed before it is destroyed.
    tracers_.push_back(tracer);
}

void Spline::RemoveTracer(SplineTracer* tracer) {
    std::erase(tracers_, tracer);
}

}  // namespace trackside::spline
