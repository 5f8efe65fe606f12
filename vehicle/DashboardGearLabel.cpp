#include "vehicle/DashboardGearLabel.h"

#include <string_view>

#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside::vehicle {

TRACKSIDE_TYPE(DashboardGearLabel, engine::Behaviour) {
    t.Field("label", &DashboardGearLabel::label)
        .Doc("the text showing \"R\", \"N\" or the gear number")
        .Required();
}

void DashboardGearLabel::LateUpdate() {
    engine::Text* text = label.Get();
    if (!text) return;
    const CarController* car = world().Service<PlayerVehicle>().Active();
    const std::string_view gear = car ? car->GearText() : std::string_view("N");
    // Written only on a change, so the label allocates nothing while the gear holds.
    if (text->text != gear) text->text.assign(gear);
}

}  // namespace trackside::vehicle
