#include "vcam/VirtualCamera.h"

#include "engine/Reflect.h"

namespace trackside::vcam {

TRACKSIDE_TYPE(LensSettings, void) {
    t.Field("FieldOfView", &LensSettings::FieldOfView);
    t.Field("NearClipPlane", &LensSettings::NearClipPlane);
    t.Field("FarClipPlane", &LensSettings::FarClipPlane);
}

TRACKSIDE_TYPE(VirtualCamera, engine::Behaviour) {
    t.Field("priority", &VirtualCamera::priority);
    t.Field("follow", &VirtualCamera::follow);
    t.Field("lookAt", &VirtualCamera::lookAt);
    t.Field("lens", &VirtualCamera::lens);
    t.Method("SetPriority", &VirtualCamera::SetPriority);
}

void VirtualCamera::SetPriority(int value) { priority = value; }

}  // namespace trackside::vcam
