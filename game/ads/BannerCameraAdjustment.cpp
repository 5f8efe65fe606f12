/*
 * Swaps a camera's viewport between the one it started with and a narrower one. Start saves the
 * first, then AdsCallerManager::SetBannerActive calls the two switching methods as its banner
 * appears and goes.
 */
#include "game/ads/BannerCameraAdjustment.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/ads/AdsCallerManager.h"

namespace trackside {

TRACKSIDE_TYPE(BannerCameraAdjustment, engine::Behaviour) {
    t.Field("thisCamera", &BannerCameraAdjustment::thisCamera)
        .Doc("the camera whose viewport makes room for the banner")
        .Required();
    t.Field("rect", &BannerCameraAdjustment::rect)
        .Doc("viewport while a banner shows: normalised x, y, width, height");
    t.Method("ReduceCameraHeight", &BannerCameraAdjustment::ReduceCameraHeight);
    t.Method("IncreseCameraHeight", &BannerCameraAdjustment::IncreseCameraHeight);
}

void BannerCameraAdjustment::Start() {
    auto* cam = thisCamera.Get();
    if (!cam) {
        engine::Log::Info("BannerCameraAdjustment: no camera on " + gameObject().GetName());
        return;
    }
    // Must be saved before ReduceCameraHeight can run below, or the narrowed viewport would be
    // kept as the original and the camera could never get its full view back.
    originalRect = cam->rect;
    // Later changes come from the ad manager as its banner shows and hides.
    if (const AdsCallerManager* ads = AdsCallerManager::Instance(); ads && ads->IsBannerActive)
        ReduceCameraHeight();
}

void BannerCameraAdjustment::ReduceCameraHeight() {
    if (auto* cam = thisCamera.Get()) cam->rect = rect;
}

void BannerCameraAdjustment::IncreseCameraHeight() {
    if (auto* cam = thisCamera.Get()) cam->rect = originalRect;
}

}  // namespace trackside
