#pragma once
// A load that a machine's tool can pick up and drop: free, then held, then delivered for good.
// The machines' own loads route their trigger contacts through one of the two routings below.
#include <string>

#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace trackside {

class HookPickup;

class Quil_Pickable : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Quil_Pickable)
  public:
    // Held by the tool whose collider this is; false when already held or delivered.
    virtual bool PickedUp(engine::Collider& tool);
    // Delivered at the destination whose collider this is; false when not held.
    virtual bool Dropped(engine::Collider& destination);

    engine::CallbackList onPickup;
    engine::CallbackList onDrop;
    std::string tagOfClaw;
    std::string tagOfDestination;
    bool hasPickedObject = false;
    bool completedOperation = false;
    engine::Ptr<HookPickup> hookPickup;

  protected:
    // A tool by tag picks the load up; else a destination by tag takes it.
    void RouteTrigger(engine::Collider& other);
    // The same, but a tool that already holds a load picks nothing, and only a held load is
    // dropped.
    void RouteTriggerGuarded(engine::Collider& other);
};

}  // namespace trackside
