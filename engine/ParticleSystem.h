#pragma once
// A particle emitter as data: the renderer spawns and draws its particles; game code plays,
// stops and sets its emission. Headless runs keep the state only.
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace trackside::engine {

class ParticleSystem final : public Component {
    TRACKSIDE_REFLECTED(ParticleSystem)
  public:
    void Awake() override;
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    bool playOnAwake = true;
    bool loop = true;
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  // particles per second
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float startLifetime = 2.0f;
    glm::vec4 startColor{1.0f};

  private:
    bool playing_ = false;
};

}  // namespace trackside::engine
