/*
 * Keeps a row of seat icons in step with the passengers aboard one wagon. SetupCanvas points it at
 * the wagon and goes on to InitiateUI, which shows the canvas and, once only, copies the icon
 * template for each seat. After that passengerCounter is the shared state: ShowOneMore and
 * HideOneMore move it by one and use it directly as the icon index. EnterPassengers and
 * ExitPassengers only forward to the wagon, which moves the counter as its figures pass a door.
 */
#include "game/passengers/TrainPassengerCanvas.h"

#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/passengers/SeatedPeopleController.h"
#include "game/passengers/TrainPassengerController.h"

namespace trackside {

TRACKSIDE_TYPE(TrainPassengerCanvas, engine::Behaviour) {
    t.Field("thisCanvas", &TrainPassengerCanvas::thisCanvas)
        .Doc("enabled while a station runs")
        .Required();
    t.Field("personUITemplate", &TrainPassengerCanvas::personUITemplate)
        .Doc("one passenger icon (an Image), copied once per seat")
        .Required();
    t.Field("personParent", &TrainPassengerCanvas::personParent)
        .Doc("the icons' parent; they line up from its left edge")
        .Required();
    t.Field("off", &TrainPassengerCanvas::off).Doc("the empty seat's picture");
    t.Field("on", &TrainPassengerCanvas::on).Doc("the filled seat's picture");
    t.Field("trainFullPrompt", &TrainPassengerCanvas::trainFullPrompt)
        .Doc("shown by scene callbacks when the train is full");
    t.Field("train", &TrainPassengerCanvas::train).Doc("the active passenger wagon");
    t.Method("SetupCanvas", &TrainPassengerCanvas::SetupCanvas);
    t.Method("InitiateUI", &TrainPassengerCanvas::InitiateUI);
    t.Method("CloseCanvas", &TrainPassengerCanvas::CloseCanvas);
    t.Method("ShowOneMore", &TrainPassengerCanvas::ShowOneMore);
    t.Method("HideOneMore", &TrainPassengerCanvas::HideOneMore);
    t.Method("EnterPassengers", &TrainPassengerCanvas::EnterPassengers);
    t.Method("ExitPassengers", &TrainPassengerCanvas::ExitPassengers);
}

namespace {
// Pixels between neighbouring icons.
constexpr float kIconGap = 6.0f;
}  // namespace

// Shared guard for the calls that need the wagon: on null the caller skips its work, and the
// operation name goes into the log text.
TrainPassengerController* TrainPassengerCanvas::TrainOrLog(const char* operation) {
    if (TrainPassengerController* wagon = train.Get()) return wagon;
    missingTrain_.Warning([this, operation] {
        return "TrainPassengerCanvas on " + GetName() + " has no passenger wagon; " + operation +
               " and the icons do nothing";
    });
    return nullptr;
}

void TrainPassengerCanvas::SetupCanvas(TrainPassengerController* atrain) {
    train = atrain;
    InitiateUI();
}

void TrainPassengerCanvas::InitiateUI() {
    if (engine::Canvas* canvas = thisCanvas.Get()) canvas->SetEnabled(true);
    // The canvas is enabled before this test, so a later station shows it again without building a
    // second row.
    if (doneOnce) return;
    TrainPassengerController* wagon = TrainOrLog("InitiateUI");
    const SeatedPeopleController* seats = wagon ? wagon->seatedPeopleController.Get() : nullptr;
    const engine::Template* icon = personUITemplate.Get();
    engine::RectTransform* parent = personParent.Get();
    if (!seats || !icon || !parent) {
        missingIcon_.Warning([this] {
            return "TrainPassengerCanvas on " + GetName() +
                   ": no seats, icon template or icon parent; no icons are shown";
        });
        return;
    }
    // Set only when seats, template and parent were all found, so a call that gave up above can be
    // repeated later.
    doneOnce = true;
    for (int i = 0; i < seats->SeatCount(); ++i) {
        engine::GameObject* copy = world().Instantiate(*icon, &parent->transform());
        engine::Image* image = copy ? copy->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        // Seats filled before the icons were built (passengers already aboard) show lit.
        image->sprite = i >= 1 && i <= passengerCounter ? on : off;
        if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
            const glm::vec2 at = rect->anchoredPosition();
            // Copies start at their own anchored x and step by width plus gap: with a width of 20,
            // icon 2 moves 2 * (20 + 6) = 52 to the right.
            rect->SetAnchoredPosition(
                {at.x + static_cast<float>(i) * (rect->sizeDelta().x + kIconGap), at.y});
        }
        allImages.emplace_back(image);
    }
    // Icon 0 is hidden but stays in the list, so that passenger 1 maps to allImages[1] without an
    // offset.
    if (!allImages.empty())
        if (engine::Image* first = allImages.front().Get()) first->SetEnabled(false);
}

// Icons and counter are kept, so the next station starts from the passengers still aboard.
void TrainPassengerCanvas::CloseCanvas() {
    if (engine::Canvas* canvas = thisCanvas.Get()) canvas->SetEnabled(false);
}

// The counter goes up even past the last icon: with 4 icons, a fourth passenger makes it 4, which
// has no icon, and no picture changes.
void TrainPassengerCanvas::ShowOneMore() {
    ++passengerCounter;
    if (passengerCounter < IconCount())
        if (engine::Image* icon = allImages[static_cast<std::size_t>(passengerCounter)].Get())
            icon->sprite = on;
}

// Mirrors ShowOneMore, so the icon is dimmed before the count drops: at 3, icon 3 goes off and the
// counter becomes 2. At zero it returns, which keeps the counter from going negative.
void TrainPassengerCanvas::HideOneMore() {
    if (passengerCounter < 1) return;
    if (passengerCounter < IconCount())
        if (engine::Image* icon = allImages[static_cast<std::size_t>(passengerCounter)].Get())
            icon->sprite = off;
    --passengerCounter;
}

int TrainPassengerCanvas::LitCount() const {
    int lit = 0;
    for (const auto& image : allImages)
        if (const engine::Image* icon = image.Get(); icon && icon->sprite == on) ++lit;
    return lit;
}

void TrainPassengerCanvas::EnterPassengers(int amount) {
    if (TrainPassengerController* wagon = TrainOrLog("EnterPassengers"))
        wagon->PassengersEntering(amount);
}

void TrainPassengerCanvas::ExitPassengers(int amount) {
    if (TrainPassengerController* wagon = TrainOrLog("ExitPassengers"))
        wagon->PassengersExiting(amount);
}

}  // namespace trackside
