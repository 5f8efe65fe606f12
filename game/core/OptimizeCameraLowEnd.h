#pragma once
// Lowers a scene camera's cost on a weak device tier. It only lowers: a strong device keeps the
// scene as authored.
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

// On a weak device: the cheapest rendering path and a short view distance.
class OptimizeCameraLowEnd final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(OptimizeCameraLowEnd)
  public:
    void Start() override;

    engine::Ptr<engine::Camera> theCamera;
    std::vector<engine::Ptr<vcam::VirtualCamera>> allVCams;
};

}  // namespace trackside
