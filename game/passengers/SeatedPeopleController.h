#pragma once
// The seated figures inside a passenger wagon, filled seat by seat as passengers board and
// emptied as they leave. Seat 0 is the wagon's empty seat: one at a time, seats 1 and up fill,
// so a wagon of N seats shows at most N - 1 boarding passengers.
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class SeatedPeopleController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SeatedPeopleController)
  public:
    void Start() override;

    // Adds count to the filled seats (or takes it away) and shows (or hides) seats 0 to
    // count - 1.
    void ShowHidePassengers(int count, bool status);
    void ShowAll();
    void HideAll();
    void ShowOneMore();
    void HideOneMore();
    int SeatCount() const { return static_cast<int>(allPeopleSeated.size()); }
    int ShowingCount() const { return countOfShowingPassengers; }

    std::vector<engine::Ptr<engine::MeshRenderer>> allSeatedPeopleMale;
    std::vector<engine::Ptr<engine::MeshRenderer>> allSeatedPeopleFemale;
    std::vector<engine::Ptr<engine::MeshRenderer>> allPeopleSeated;
    std::vector<engine::Ptr<engine::Material>> maleMats;
    std::vector<engine::Ptr<engine::Material>> femaleMats;

  private:
    void ShowSeat(int index, bool show);

    int countOfShowingPassengers = 0;
};

}  // namespace trackside
