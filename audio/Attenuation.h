#pragma once
// How loud a source is heard from the camera. Within kReferenceDistance a source plays at full
// volume; farther out its gain falls as kReferenceDistance / distance. spatialBlend mixes
// between flat (0: distance does not matter) and fully positional (1).
namespace trackside::audio {

class Attenuation {
  public:
    static constexpr float kReferenceDistance = 5.0f;  // metres
    static float Gain(float spatialBlend, float distance);
};

}  // namespace trackside::audio
