#pragma once
// The cutscene layer: timelines (assets) of keyframed moves, object switches, camera takeovers
// and sounds over a fixed duration, and the player (CutscenePlayer) that plays one on the objects
// it binds by name. Time runs with the game. The layer knows nothing of the game; it never draws
// random numbers, and playing allocates nothing per frame.
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Asset.h"
#include "engine/EnumNames.h"

namespace trackside::cutscene {

enum class TimelineEase { Linear, Smooth };

// Moves and turns the bound object (local position and Euler angles) between keys.
struct TransformTrack {
    TRACKSIDE_RECORD(TransformTrack)
  public:
    std::string binding;
    std::vector<engine::Keyframe> position;  // in time order; empty: the position is left alone
    std::vector<engine::Keyframe> rotation;  // in time order; empty: the rotation is left alone
    TimelineEase ease = TimelineEase::Smooth;
};

// The bound object is active from `start` until `end`, inactive before and after.
struct ActivationTrack {
    TRACKSIDE_RECORD(ActivationTrack)
  public:
    std::string binding;
    float start = 0.0f;
    float end = 0.0f;
};

// The bound virtual camera takes `priority` from `start` until `end`; outside that window it has
// the priority it had when the timeline started.
struct CameraTrack {
    TRACKSIDE_RECORD(CameraTrack)
  public:
    std::string binding;
    float start = 0.0f;
    float end = 0.0f;
    int priority = 100;
};

// The bound sound source plays once when the time reaches `time`.
struct AudioTrack {
    TRACKSIDE_RECORD(AudioTrack)
  public:
    std::string binding;
    float time = 0.0f;
};

class Timeline final : public engine::Asset {
    TRACKSIDE_REFLECTED(Timeline)
  public:
    float duration = 1.0f;
    std::vector<TransformTrack> transformTracks;
    std::vector<ActivationTrack> activationTracks;
    std::vector<CameraTrack> cameraTracks;
    std::vector<AudioTrack> audioTracks;
};

}  // namespace trackside::cutscene

TRACKSIDE_ENUM(trackside::cutscene::TimelineEase, "Linear", "Smooth")
