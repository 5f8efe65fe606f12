/*
 * Dresses the seated figures in random clothing at start, then shows and hides them as passengers
 * come and go. One counter ties the single-step and the bulk calls together: it is both the number
 * aboard and the index of the seat filled last. It may run past the number of seats, and ShowSeat
 * ignores indexes that have no figure.
 */
#include "game/passengers/SeatedPeopleController.h"

#include <algorithm>
#include <cstddef>
#include <random>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/graphics/MeshRenderer.h"

namespace trackside {

TRACKSIDE_TYPE(SeatedPeopleController, engine::Behaviour) {
    t.Field("allSeatedPeopleMale", &SeatedPeopleController::allSeatedPeopleMale)
        .Doc("seated figures dressed from maleMats");
    t.Field("allSeatedPeopleFemale", &SeatedPeopleController::allSeatedPeopleFemale)
        .Doc("seated figures dressed from femaleMats");
    t.Field("allPeopleSeated", &SeatedPeopleController::allPeopleSeated)
        .Doc("every seat's figure, in fill order");
    t.Field("maleMats", &SeatedPeopleController::maleMats).Doc("clothing materials");
    t.Field("femaleMats", &SeatedPeopleController::femaleMats).Doc("clothing materials");
    t.Method("ShowAll", &SeatedPeopleController::ShowAll);
    t.Method("HideAll", &SeatedPeopleController::HideAll);
    t.Method("ShowOneMore", &SeatedPeopleController::ShowOneMore);
    t.Method("HideOneMore", &SeatedPeopleController::HideOneMore);
}

namespace {

void Dress(const std::vector<engine::Ptr<engine::MeshRenderer>>& figures,
           const std::vector<engine::Ptr<engine::Material>>& materials, std::mt19937& random) {
    // Without this, size() - 1 would wrap around to a huge upper bound and the pick would index an
    // empty list.
    if (materials.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, materials.size() - 1);
    for (const auto& figure : figures)
        if (engine::MeshRenderer* r = figure.Get()) r->material = materials[pick(random)];
}

}  // namespace

void SeatedPeopleController::Start() {
    Dress(allSeatedPeopleFemale, femaleMats, world().Random());
    Dress(allSeatedPeopleMale, maleMats, world().Random());
}

void SeatedPeopleController::ShowSeat(int index, bool show) {
    if (index < 0 || index >= SeatCount()) return;
    if (engine::MeshRenderer* r = allPeopleSeated[static_cast<std::size_t>(index)].Get())
        r->gameObject().SetActive(show);
}

void SeatedPeopleController::ShowHidePassengers(int count, bool status) {
    // The counter takes the full count while the loop stops at the last seat: 12 passengers in a
    // wagon of 10 add 12 and show seats 0 to 9.
    countOfShowingPassengers += status ? count : -count;
    for (int i = 0; i < std::min(count, SeatCount()); ++i) ShowSeat(i, status);
}

void SeatedPeopleController::ShowAll() {
    ShowHidePassengers(SeatCount(), true);
}

void SeatedPeopleController::HideAll() {
    ShowHidePassengers(SeatCount(), false);
}

void SeatedPeopleController::ShowOneMore() {
    // Raised first, so from 0 the first passenger gets seat 1.
    ++countOfShowingPassengers;
    ShowSeat(countOfShowingPassengers, true);
}

void SeatedPeopleController::HideOneMore() {
    if (countOfShowingPassengers <= 0) return;
    // Past the last seat (more boarded than seats) there is no figure to hide, only the count.
    ShowSeat(countOfShowingPassengers, false);
    // Lowered only after hiding, mirroring ShowOneMore: at 3, seat 3 is hidden and the count
    // becomes 2.
    --countOfShowingPassengers;
}

}  // namespace trackside
