/*
 * Collects the contact points of one step, groups them into collider pairs and compares those with
 * the pairs of the step before. Calls go BeginStep, then Add per contact point, then EndStep,
 * which sorts the points, merges the two pair lists and writes the events. Events and their
 * contacts can be read until the next BeginStep.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace trackside::engine {

ContactTracker::ContactTracker() {
    constexpr size_t kInitialPairs = 256;
    entries_.reserve(kInitialPairs * 2);
    previous_.reserve(kInitialPairs);
    current_.reserve(kInitialPairs);
    next_.reserve(kInitialPairs);
    events_.reserve(kInitialPairs);
    contacts_.reserve(kInitialPairs * 2);
}

void ContactTracker::BeginStep() {
    entries_.clear();
    events_.clear();
    contacts_.clear();
}

void ContactTracker::Add(const Touch& touch) {
    // The lower id fills the high half, so keys sort by a, then b: ids 2 and 5 give
    // 0x0000000200000005.
    const uint64_t key = (uint64_t{touch.a.value} << 32) | touch.b.value;
    entries_.push_back({key, static_cast<uint32_t>(entries_.size()), touch});
}

void ContactTracker::EndStep(ExitCheck& check) {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) {
        // std::sort may reorder equal keys, so the order of adding breaks the tie.
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    current_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        // Equal keys are neighbours after the sort, so a pair is just a first index and a count.
        if (!current_.empty() && current_.back().key == entries_[i].key) {
            ++current_.back().entryCount;
            continue;
        }
        const Touch& t = entries_[i].touch;
        current_.push_back({entries_[i].key, t.a, t.b, t.ownerA, t.ownerB, t.trigger, i, 1});
    }
    // Both lists are sorted by key: one merge finds the pairs that came and went, and writes
    // the pairs touching now in key order for the next step.
    next_.clear();
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
            const Pair& gone = previous_[i++];
            if (check.StillTouching(gone.a, gone.b)) {
                // The kept pair's firstEntry belongs to an older step, which does no harm: a later
                // exit does not read it.
                next_.push_back(gone);
            } else {
                AddEvent(gone, false);
            }
        } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
            AddEvent(current_[j], true);
            next_.push_back(current_[j++]);
        } else {
            next_.push_back(current_[j]);
            ++i;
            ++j;
        }
    }
    // The old list becomes scratch space for the next step and keeps its storage.
    std::swap(previous_, next_);
}

void ContactTracker::AddEvent(const Pair& pair, bool enter) {
    PhysicsEvent event;
    event.a = pair.a;
    event.b = pair.b;
    event.ownerA = pair.ownerA;
    event.ownerB = pair.ownerB;
    if (pair.trigger) {
        event.type = enter ? PhysicsEventType::TriggerEnter : PhysicsEventType::TriggerExit;
    } else if (!enter) {
        event.type = PhysicsEventType::CollisionExit;
    } else {
        event.type = PhysicsEventType::CollisionEnter;
        // An enter comes only from current_, so firstEntry indexes this step's sorted entries.
        event.relativeVelocity = entries_[pair.firstEntry].touch.relativeVelocity;
        event.firstContact = static_cast<uint32_t>(contacts_.size());
        event.contactCount = pair.entryCount;
        for (uint32_t k = 0; k < pair.entryCount; ++k) {
            contacts_.push_back(entries_[pair.firstEntry + k].touch.contact);
        }
    }
    events_.push_back(event);
}

std::span<const ContactPoint> ContactTracker::Contacts(const PhysicsEvent& event) const {
    if (event.type != PhysicsEventType::CollisionEnter ||
        event.firstContact + event.contactCount > contacts_.size()) {
        return {};
    }
    return std::span<const ContactPoint>(contacts_).subspan(event.firstContact, event.contactCount);
}

}  // namespace trackside::engine
