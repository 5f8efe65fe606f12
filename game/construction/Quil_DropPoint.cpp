/*
 * Logs the delivery, retires the drop point through its tag, then runs the scene's callbacks.
 */
#include "game/construction/Quil_DropPoint.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(Quil_DropPoint, engine::Behaviour) {
    t.Field("onDrop", &Quil_DropPoint::onDrop).Doc("run when a load is dropped here");
    t.Method("OnDrop", &Quil_DropPoint::OnDrop);
}

void Quil_DropPoint::OnDrop(engine::GameObject* load) {
    engine::Log::Info((load ? load->GetName() : std::string("Nothing")) + " Dropped at " +
                      GetName());
    // Changed before onDrop runs, so its callbacks already find the point taken.
    gameObject().SetTag("Untagged");
    onDrop.Invoke();
}

}  // namespace trackside
