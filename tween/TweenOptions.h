#pragma once
// How a tween is clocked, how its loops run and how a shake moves.

namespace trackside::tween {

// The frame phase that advances a tween: with the normal updates, or after the late updates.
enum class UpdateKind { Normal, Late };

// Game time stands still while the time scale is 0; real time always runs.
enum class TimeKind { Game, Real };

// Restart plays every loop from the start; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

// How a shake moves.
struct ShakeSettings {
    float strength = 1.0f;     // largest offset
    int vibrato = 10;          // swings per second
    float randomness = 90.0f;  // degrees each swing may turn away from straight back (0 to 180)
    bool fadeOut = true;       // swings shrink to nothing towards the end
};

}  // namespace trackside::tween
