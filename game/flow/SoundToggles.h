#pragma once
// The sound and music switches the session and the menu share: each stores its preference,
// shows its on or off face and turns the audio to match.
namespace trackside {

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// All sound on or muted at the listener.
void ApplySoundSetting(bool on, engine::GameObject* onFace, engine::GameObject* offFace);
// The background music plays or stops.
void ApplyMusicSetting(bool on, engine::GameObject* onFace, engine::GameObject* offFace,
                       engine::AudioSource* music);

}  // namespace trackside
