#pragma once
// The game's sounds, made from code at start-up so the game ships without sound files. An
// AudioClip asset is heard as the sound of its name, for the length the asset gives:
//
//   "TrainEngine"   steam chuffs, four to a turn of the wheels, about four a second (loop)
//   "TrainWheels"   rolling rumble with a rail-joint clack pair about every 0.8 s (loop)
//   "TrainBrakes"   brake squeal over a hiss (loop)
//   "TrainHorn"     two-tone horn with a soft start and end
//   "TrainBell"     a bell struck about every 0.6 s (loop)
//   "MenuClick"     button click
//   "MenuMusic"     calm tune over arpeggios, eight bars (loop)
//   "GameMusic"     livelier tune with bass and hats, eight bars (loop)
//   "LevelWin"      level-clear fanfare
//   "CarHorn"       two-tone car horn
//   "CarIndicator"  relay tick-tock, one pair about every 0.6 s (loop)
//   "CarLightsOn"   light switch
//   "CarPark"       parking-brake ratchet
//   "CarBrake"      brake squeal over a hiss (loop)
//   "CarReverse"    reversing beeper, about one beep a second (loop)
//
// The loops played faster (a source's pitch) run their beats faster: the game plays the train's
// engine and wheels at the pace of the train.
//
// Loops fit whole cycles, beats and strikes into the clip's length, so they wrap without a
// seam whatever the length. Every sound peaks at 0.5 or less, leaving headroom for the mix.
// Deterministic: the same name, length and rate always give the same samples.
#include <string_view>
#include <vector>

namespace trackside::audio {

class ClipSynth {
  public:
    static bool Knows(std::string_view name);
    // `seconds` of the named sound (at least one sample); an unknown name gives a soft click.
    static std::vector<float> Synthesize(std::string_view name, float seconds, int sampleRate);
};

}  // namespace trackside::audio
