/*
 * Copies the world's audio sources into a snapshot for the mixer each time the Render phase hook
 * runs. Capture gathers the sources and the main camera in one pass, asks SlotFor for each
 * source's lasting slot, fills in clip, gain and pitch, then frees the slots not seen this frame
 * and submits. A slot ties a source to one mixer voice: its serial tells the mixer that the voice
 * has a new owner, its start count when to play from the top.
 */
#include "audio/SoundScene.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "audio/Attenuation.h"
#include "audio/Mixer.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LiveComponents.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace trackside::audio {

namespace {

// A NaN or infinite value gives the fallback, not the nearer limit: a pitch of 5 becomes 3, but an
// infinite one becomes 1.
float Clamped(float value, float low, float high, float otherwise) {
    return std::isfinite(value) ? std::clamp(value, low, high) : otherwise;
}

}  // namespace

SoundScene::SoundScene(engine::World& world, Mixer& mixer)
    : world_(world), mixer_(mixer), bank_(Mixer::kSampleRate), slots_(Mixer::kMaxSources) {
    snapshot_.sources.reserve(Mixer::kMaxSources);
    heard_.reserve(Mixer::kMaxSources);
    slotOf_.reserve(Mixer::kMaxSources);
    // Synthesises the clips already among the assets up front, so their first play does not hold
    // up a frame; a clip met later is made during Capture.
    for (engine::Asset* asset : world_.Assets().All())
        if (auto* clip = dynamic_cast<engine::AudioClip*>(asset)) bank_.Samples(*clip);
    hook_ = world_.AddPhaseHook(engine::FramePhase::Render, [this] { Capture(); });
}

SoundScene::~SoundScene() {
    // The hook captured this object's address, so it must not outlive the object.
    world_.RemovePhaseHook(hook_);
}

void SoundScene::Capture() {
    ++frame_;
    heard_.clear();
    // The main camera by Camera::main()'s rule (the first enabled camera tagged "MainCamera"),
    // found in the same pass as the sources so that no list is built.
    const engine::Camera* camera = nullptr;
    const engine::TypeInfo* const sourceType = &engine::AudioSource::StaticType();
    const engine::TypeInfo* const cameraType = &engine::Camera::StaticType();
    for (engine::Component& c : engine::LiveComponents(world_)) {
        const engine::TypeInfo* type = &c.GetType();
        if (type == sourceType) {
            if (heard_.size() < Mixer::kMaxSources) {
                heard_.push_back(static_cast<engine::AudioSource*>(&c));
            } else {
                tooMany_.Warning([] {
                    return "Audio: more than " + std::to_string(Mixer::kMaxSources) +
                           " sound sources; the rest stay silent";
                });
            }
        } else if (type == cameraType && !camera && c.gameObject().CompareTag("MainCamera")) {
            camera = static_cast<const engine::Camera*>(&c);
        }
    }

    const glm::vec3 ear = camera ? camera->transform().position() : glm::vec3(0.0f);
    const float listener = engine::AudioListener::volume();
    snapshot_.sources.clear();
    for (engine::AudioSource* source : heard_) {
        const int index = SlotFor(*source);
        // A slot whose source was merely disabled this frame is freed only after this loop, so in
        // a full scene a newcomer may wait until the next frame.
        if (index < 0) continue;
        Slot& slot = slots_[static_cast<size_t>(index)];
        slot.seenFrame = frame_;
        const bool playing = source->isPlaying();
        const engine::AudioClip* clip = source->clip.Get();
        // Starting, or switching clips while playing, plays the clip from its top.
        if (playing && (!slot.wasPlaying || clip != slot.clip)) ++slot.startCount;
        slot.wasPlaying = playing;
        slot.clip = clip;

        const float blend = Clamped(source->spatialBlend, 0.0f, 1.0f, 0.0f);
        float distance = 0.0f;
        if (blend > 0.0f && camera) {
            distance = glm::distance(source->transform().position(), ear);
        } else if (blend > 0.0f) {
            noCamera_.Warning("Audio: no main camera; positional sounds play without distance");
        }
        // Muting only zeroes the gain; the mixer keeps moving the play position, so unmuting picks
        // up further along the clip.
        const float volume = source->mute ? 0.0f : Clamped(source->volume, 0.0f, 1.0f, 0.0f);
        const engine::AudioClip* oneShot = source->lastOneShot();
        // Pitch stays at 0.1 or more, so the play position only moves forward from zero, as the
        // mixer's indexing needs.
        snapshot_.sources.push_back(SourceMix{
            .slot = static_cast<uint32_t>(index),
            .serial = slot.serial,
            .clip = clip ? bank_.Samples(*clip) : std::span<const float>(),
            .gain = volume * listener * Attenuation::Gain(blend, distance),
            .pitch = Clamped(source->pitch, 0.1f, 3.0f, 1.0f),
            .loop = source->loop,
            .playing = playing,
            .startCount = slot.startCount,
            .oneShotCount = source->oneShotCount(),
            .oneShotClip = oneShot ? bank_.Samples(*oneShot) : std::span<const float>(),
        });
    }
    // Sources gone, disabled or on inactive objects free their slots.
    for (Slot& slot : slots_) {
        // The map entry goes first, while the slot still holds its key. A source that comes back
        // gets a new serial and starts afresh.
        if (slot.key && slot.seenFrame != frame_) {
            slotOf_.erase(slot.key);
            slot = Slot{};
        }
    }
    heard_.clear();  // the sources may be freed at the end of the frame
    mixer_.Submit(snapshot_);
}

int SoundScene::SlotFor(engine::AudioSource& source) {
    int index = -1;
    if (auto it = slotOf_.find(&source); it != slotOf_.end()) {
        index = it->second;
        Slot& known = slots_[static_cast<size_t>(index)];
        // A matching address is not enough, as memory is reused; the handle must still lead to
        // this source.
        if (known.source.Get() == &source) return index;
        // A new source where a destroyed one lived: same slot, fresh voice.
    } else {
        for (size_t i = 0; i < slots_.size() && index < 0; ++i)
            if (!slots_[i].source) index = static_cast<int>(i);
        if (index < 0) return -1;
        // A destroyed owner may still have its map entry; left there, a later source at that
        // address would take this slot from its new owner.
        if (slots_[static_cast<size_t>(index)].key)
            slotOf_.erase(slots_[static_cast<size_t>(index)].key);
        slotOf_[&source] = index;
    }
    slots_[static_cast<size_t>(index)] =
        Slot{.source = &source, .key = &source, .serial = nextSerial_++};
    return index;
}

}  // namespace trackside::audio
