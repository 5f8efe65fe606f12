/*
 * Holds a place as a percent of the whole spline and derives the sample, clip percent and
 * distances from it. Placements clamp to the clip range, refresh the sample, then report passed
 * nodes if asked, and raise motionApplied last. The spline calls back when its shape changes or it
 * is destroyed, so the tracer must be registered with it exactly while it points to it. Node
 * reports may nest, because a listener can place the tracer again.
 */
#include "spline/SplineTracer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/Log.h"

namespace trackside::spline {
namespace {

// Distances closer than this count as the same place when nodes are met (world units).
constexpr double kNodeTolerance = 1e-6;

double Clamp01(double value) {
    // NaN needs its own case: its comparisons are all false, so clamp would let it through.
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

}  // namespace

SplineTracer::~SplineTracer() {
    if (spline_) spline_->RemoveTracer(this);
}

void SplineTracer::SetSpline(Spline* spline) {
    // Assigning the same spline again skips the registration but still refreshes the sample and
    // counts as a placement.
    if (spline != spline_) {
        if (spline_) spline_->RemoveTracer(this);
        spline_ = spline;
        if (spline_) {
            spline_->AddTracer(this);
            // Reserves room for the spline's nodes now, so that reports made during motion need
            // not allocate.
            ReserveNodeBuffer(spline_->NodeLinks().size());
            missingSpline_.Reset();
        }
    }
    ++placements_;
    SplineChanged();
}

void SplineTracer::SetPercent(double percent, bool checkTriggers) {
    // Must be read before Place overwrites the percent the distance comes from.
    const double before = SplineDistance();
    Place(percent);
    if (checkTriggers && spline_) ReportPassedNodes(before, SplineDistance());
    motionApplied.Invoke();
}

void SplineTracer::SetDistance(double distance, bool checkTriggers) {
    if (!HasSplineOrLog()) return;
    const double range = (clipTo_ - clipFrom_) * spline_->Length();
    // With the clip range 0.2..0.7 on a spline of length 100, the range is 50 and distance 10
    // becomes percent 0.2. An empty range leads to its start.
    SetPercent(range > 0.0 ? distance / range : 0.0, checkTriggers);
}

double SplineTracer::Distance() const {
    return spline_ ? (splinePercent_ - clipFrom_) * spline_->Length() : 0.0;
}

void SplineTracer::SetClipRange(double clipFrom, double clipTo) {
    clipFrom_ = Clamp01(clipFrom);
    // NaN falls back to the far end here, where Clamp01 would give 0 and shrink the range to
    // nothing.
    clipTo_ = std::isnan(clipTo) ? 1.0 : Clamp01(clipTo);
    if (clipFrom_ > clipTo_) std::swap(clipFrom_, clipTo_);
    splinePercent_ = std::clamp(splinePercent_, clipFrom_, clipTo_);
    ++placements_;
    // Runs before the sample is refreshed, because an override may choose a new place inside the
    // changed range.
    OnRangeChanged();
    UpdateSample();
}

double SplineTracer::ClipPercent(double splinePercent) const {
    const double span = clipTo_ - clipFrom_;
    // For the range 0.2..0.6, spline percent 0.3 gives (0.3 - 0.2) / 0.4 = 0.25, and UnclipPercent
    // turns 0.25 back into 0.3. A range of zero width has no inverse and gives 0.
    return span > 0.0 ? Clamp01((splinePercent - clipFrom_) / span) : 0.0;
}

double SplineTracer::UnclipPercent(double clippedPercent) const {
    return clipFrom_ + Clamp01(clippedPercent) * (clipTo_ - clipFrom_);
}

glm::vec3 SplineTracer::WorldPosition() const {
    return sample_.position + sample_.right * motionOffset_.x + sample_.up * motionOffset_.y;
}

glm::quat SplineTracer::WorldRotation() const {
    const bool reversed =
        facing_ == SplineFacing::AlongTravel && direction_ == SplineDirection::Backward;
    return glm::quatLookAtLH(reversed ? -sample_.forward : sample_.forward, sample_.up);
}

void SplineTracer::Place(double clippedPercent) {
    ++placements_;
    splinePercent_ = UnclipPercent(clippedPercent);
    UpdateSample();
}

// Leaves placements_ alone, so a follower's own steps are not mistaken for a placement from
// outside.
void SplineTracer::PlaceAtSplineDistance(double splineDistance) {
    const double length = spline_ ? spline_->Length() : 0.0;
    splinePercent_ = std::clamp(length > 0.0 ? splineDistance / length : 0.0, clipFrom_, clipTo_);
    UpdateSample();
}

double SplineTracer::SplineDistance() const {
    return spline_ ? splinePercent_ * spline_->Length() : 0.0;
}

// Needs a spline; callers check for one first. Both arguments are distances from the spline's
// first point, not from the clip range's start.
void SplineTracer::ReportPassedNodes(double fromDistance, double toDistance) {
    if (fromDistance == toDistance || spline_->NodeLinks().empty()) return;
    // Reached when a listener reports one level deeper than before. Growing the outer vector moves
    // the PassBuffers, but their element storage stays put, so the spans that outer listeners are
    // reading remain valid.
    if (static_cast<size_t>(reportDepth_) >= passBuffers_.size()) {
        passBuffers_.emplace_back();
        ReserveNodeBuffer(spline_->NodeLinks().size());
    }
    PassBuffer& buffer = passBuffers_[static_cast<size_t>(reportDepth_)];
    buffer.links.clear();
    buffer.distances.clear();
    const bool forward = toDistance > fromDistance;
    const double length = spline_->Length();
    for (const SplineNodeLink& link : spline_->NodeLinks()) {
        // A link can name a point beyond the current count; it has no place on the spline and is
        // passed over.
        if (link.pointIndex >= spline_->PointCount()) continue;
        double at = spline_->PercentOfPoint(link.pointIndex) * length;
        // On a closed spline the first point is also where the last span ends.
        if (forward && spline_->IsClosed() && link.pointIndex == 0 &&
            toDistance >= length - kNodeTolerance) {
            // Going from 95 to 100 on a closed spline of length 100, point 0 would otherwise count
            // as lying at 0, behind the start, and be missed.
            at = length;
        }
        // The start is excluded and the end included, each within the tolerance. With a node at 5,
        // the step from 0 to 5 reports it and the step from 5 to 10 does not.
        const bool met =
            forward ? (at > fromDistance + kNodeTolerance && at <= toDistance + kNodeTolerance)
                    : (at < fromDistance - kNodeTolerance && at >= toDistance - kNodeTolerance);
        if (!met) continue;
        // Few nodes per step: keep the buffer ordered by insertion.
        const double along = std::abs(at - fromDistance);
        size_t slot = buffer.links.size();
        buffer.links.push_back(link);
        buffer.distances.push_back(along);
        // Shifts farther nodes up until the new one fits. The strict comparison keeps nodes at
        // equal distance in the spline's link order.
        while (slot > 0 && buffer.distances[slot - 1] > along) {
            buffer.links[slot] = buffer.links[slot - 1];
            buffer.distances[slot] = buffer.distances[slot - 1];
            --slot;
        }
        buffer.links[slot] = link;
        buffer.distances[slot] = along;
    }
    if (buffer.links.empty()) return;
    // Raised before the listeners run, so a nested report takes the next buffer and leaves this
    // one intact. The guard lowers it again even if a listener throws.
    ++reportDepth_;
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{reportDepth_};
    nodesPassed.Invoke(std::span<const SplineNodeLink>(buffer.links));
}

bool SplineTracer::HasSplineOrLog() {
    if (spline_) return true;
    missingSpline_.Warning("Spline tracer has no spline: it stays where it is");
    return false;
}

void SplineTracer::SplineChanged() {
    OnRangeChanged();
    UpdateSample();
}

void SplineTracer::SplineDestroyed() {
    // The spline is going away, so it is not asked to remove the tracer. Clearing the pointer also
    // keeps the destructor from calling it. The percent is kept for a spline assigned later.
    spline_ = nullptr;
    ++placements_;
    UpdateSample();
}

void SplineTracer::ReserveNodeBuffer(size_t links) {
    // Buffers below the current depth are being read by listeners: they must not move.
    for (size_t depth = static_cast<size_t>(reportDepth_); depth < passBuffers_.size(); ++depth) {
        passBuffers_[depth].links.reserve(links);
        passBuffers_[depth].distances.reserve(links);
    }
}

void SplineTracer::UpdateSample() {
    if (spline_) {
        sample_ = spline_->Evaluate(splinePercent_);
    } else {
        sample_ = SplineSample{};
        // Without a spline the rest of the sample is reset to defaults, and only the kept percent
        // is carried over.
        sample_.percent = splinePercent_;
    }
}

}  // namespace trackside::spline
