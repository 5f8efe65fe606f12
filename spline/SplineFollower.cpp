#include "spline/SplineFollower.h"

#include <cmath>

namespace trackside::spline {
namespace {

// Shorter stretches than this count as standing still (world units).
constexpr double kStandingTolerance = 1e-6;
// A step is cut into stretches at the ends; a step of under two cycles needs at most six
// (ping-pong from the middle: to the end, back to the start, to the end, on to the middle).
constexpr int kMaxStretches = 8;

}  // namespace

void SplineFollower::Move(double deltaTime) {
    if (!HasSplineOrLog()) return;
    const Spline& spline = *CurrentSpline();
    const double start = ClipFrom() * spline.Length();
    const double end = ClipTo() * spline.Length();
    const double range = end - start;
    const bool runsRound = spline.IsClosed() && ClipFrom() <= 0.0 && ClipTo() >= 1.0;
    double remaining = deltaTime > 0.0 ? static_cast<double>(speed_) * deltaTime : 0.0;

    if (range > kStandingTolerance && remaining > 0.0) {
        // A step longer than two whole cycles skips all but one of them: everything on the way
        // is still met at least once, and the step ends where it would have.
        const bool cycles = runsRound || followMode_ != SplineFollowMode::Stop;
        const double cycle =
            (!runsRound && followMode_ == SplineFollowMode::PingPong) ? 2.0 * range : range;
        if (cycles && remaining > 2.0 * cycle) {
            remaining = cycle + std::fmod(remaining - cycle, cycle);
        }

        const std::uint64_t placements = Placements();
        for (int stretch = 0; stretch < kMaxStretches && remaining > 0.0; ++stretch) {
            const double from = SplineDistance();
            const double sign = Sign(Direction());
            const double boundary = sign > 0.0 ? end : start;
            const double room = std::abs(boundary - from);
            const bool arrives = remaining >= room;
            const double to = arrives ? boundary : from + sign * remaining;
            remaining = arrives ? remaining - room : 0.0;
            PlaceAtSplineDistance(to);
            ReportPassedNodes(from, to);
            if (Placements() != placements || !arrives) break;

            if (runsRound) {
                // Percents of a closed spline stay below 1: arriving at 1 is being at 0.
                if (sign > 0.0 || remaining > 0.0) PlaceAtSplineDistance(sign > 0.0 ? start : end);
                continue;
            }
            if (room > kStandingTolerance) {
                (sign > 0.0 ? endReached : beginningReached).Invoke(Percent());
                if (Placements() != placements) break;
            }
            if (followMode_ == SplineFollowMode::Stop) break;
            if (followMode_ == SplineFollowMode::Loop) {
                if (remaining > 0.0) PlaceAtSplineDistance(sign > 0.0 ? start : end);
            } else {
                SetDirection(Reversed(Direction()));
            }
        }
    }
    motionApplied.Invoke();
}

}  // namespace trackside::spline
