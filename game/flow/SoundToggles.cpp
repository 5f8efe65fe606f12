/*
 * Each switch stores the choice, swaps the two faces and then changes the audio. Sound acts on the
 * listener's volume for everything heard, music on the one source passed in.
 */
#include "game/flow/SoundToggles.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "game/core/PrefsManager.h"

namespace trackside {

namespace {
void ShowFaces(bool on, engine::GameObject* onFace, engine::GameObject* offFace) {
    if (onFace) onFace->SetActive(on);
    if (offFace) offFace->SetActive(!on);
}
}  // namespace

void ApplySoundSetting(bool on, engine::GameObject* onFace, engine::GameObject* offFace) {
    PrefsManager::SetSound(on);
    ShowFaces(on, onFace, offFace);
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

void ApplyMusicSetting(bool on, engine::GameObject* onFace, engine::GameObject* offFace,
                       engine::AudioSource* music) {
    PrefsManager::SetMusic(on);
    ShowFaces(on, onFace, offFace);
    // Without a source the choice is still stored and shown.
    if (!music) return;
    if (on)
        music->Play();
    else
        music->Stop();
}

}  // namespace trackside
