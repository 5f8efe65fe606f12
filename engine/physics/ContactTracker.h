#pragma once
// Turns the collider pairs touching in one physics step into enter and exit events by comparing
// them with the pairs of the step before. Buffers are reused, so a steady world allocates nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace trackside::engine {

class ContactTracker {
  public:
    // One touching contact point; a has the lower id and the contact is oriented as in
    // ContactPoint. A pair may be added once per contact point.
    struct Touch {
        ColliderId a, b;
        uint64_t ownerA = 0, ownerB = 0;
        bool trigger = false;
        ContactPoint contact;
        glm::vec3 relativeVelocity{0.0f};
    };

    // Decides whether a pair touching in the last step but not added in this one has really
    // parted (the narrow phase of some shape pairs drops contacts that are only just apart).
    class ExitCheck {
      public:
        virtual bool StillTouching(ColliderId a, ColliderId b) = 0;

      protected:
        ~ExitCheck() = default;
    };

    // Room for a busy scene's touches up front, so the first steps that meet them allocate
    // nothing either (the lists only grow past that).
    ContactTracker();

    // Drops the last step's events and touches; its pairs stay for the comparison.
    void BeginStep();
    void Add(const Touch& touch);
    void EndStep(ExitCheck& check);

    const std::vector<PhysicsEvent>& Events() const { return events_; }
    std::span<const ContactPoint> Contacts(const PhysicsEvent& event) const;

  private:
    struct Entry {
        uint64_t key;
        uint32_t order;  // keeps equal keys in the order they were added
        Touch touch;
    };
    struct Pair {
        uint64_t key;
        ColliderId a, b;
        uint64_t ownerA, ownerB;
        bool trigger;
        uint32_t firstEntry, entryCount;  // this step's entries, for the contacts of an enter
    };

    void AddEvent(const Pair& pair, bool enter);

    std::vector<Entry> entries_;
    std::vector<Pair> previous_, current_, next_;
    std::vector<PhysicsEvent> events_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace trackside::engine
