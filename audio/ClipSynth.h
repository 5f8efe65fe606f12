#pragma once
// The game's sounds, made from code at start-up so the game ships without sound files. An
// AudioClip asset is heard as the sound of its name, for the length the asset gives:
//
//   "engine"      diesel rumble with firing pulses (loop)
//   "wheels"      rolling rumble with a rail-joint clack pair about every 0.8 s (loop)
//   "brakes"      brake squeal over a hiss (loop)
//   "horn"        three-tone horn chord with a soft start and end
//   "bell"        a bell struck about every 0.6 s (loop)
//   "coupling"    metal clank of wagons coupling
//   "click"       button click
//   "indicator"   relay tick-tock, one pair about every 0.6 s (loop)
//   "carLights"   light switch
//   "park"        parking-brake ratchet
//   "reverse"     reversing beeper, about one beep a second (loop)
//   "hydraulic"   hydraulic whine of machine parts (loop)
//   "winning"     level-clear fanfare
//   "menuMusic"   calm arpeggios, four chords (loop)
//   "levelMusic"  livelier arpeggios with bass and hats, four chords (loop)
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
