#pragma once
// Ease curves: map how far a tween has played (0 to 1) to how far its value has moved.

namespace trackside::tween {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// Value tweens ease out unless told otherwise. Sequences, shakes and typewriters run linearly:
// their timing (insert times, shakes per second, seconds per character) is meant literally.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float ApplyEase(Ease ease, float t);

}  // namespace trackside::tween
