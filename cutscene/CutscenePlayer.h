#pragma once
// Plays a Timeline on the objects it binds by name: play, stop, whether it plays, the time and
// the duration. At the end (or on Stop) the switched objects and the cameras get back what they
// had when it started; moved objects stay where the timeline left them.
#include <string>
#include <vector>

#include "cutscene/Timeline.h"
#include "engine/Component.h"

namespace trackside {
namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
namespace vcam {
class VirtualCamera;
}
}  // namespace trackside

namespace trackside::cutscene {

// A track's binding name and the scene object it stands for.
struct CutsceneBinding {
    TRACKSIDE_RECORD(CutsceneBinding)
  public:
    std::string name;
    engine::Ptr<engine::GameObject> target;
};

class CutscenePlayer final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CutscenePlayer)
  public:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // From the beginning; a playing timeline starts over. Without a timeline it logs and stays
    // stopped.
    void Play();
    // Stops at the present time and gives back what the timeline switched.
    void Stop();
    bool IsPlaying() const { return playing_; }
    double time() const { return time_; }
    // The timeline's length in seconds; 0 without one.
    double duration() const;

    engine::Ptr<Timeline> timeline;
    std::vector<CutsceneBinding> bindings;
    bool playOnAwake = false;

  private:
    engine::GameObject* Bound(const std::string& name) const;
    void Evaluate();
    void Finish();

    bool playing_ = false;
    double time_ = 0.0;
    // Resolved when play starts, by track index.
    std::vector<engine::Ptr<engine::GameObject>> moved_;
    std::vector<engine::Ptr<engine::GameObject>> switched_;
    std::vector<bool> activeBefore_;
    std::vector<engine::Ptr<vcam::VirtualCamera>> cameras_;
    std::vector<int> priorityBefore_;
    std::vector<engine::Ptr<engine::AudioSource>> sounds_;
    std::vector<bool> soundStarted_;
};

}  // namespace trackside::cutscene
