#pragma once
// Game time advances by real time times the time scale; real time always advances.
namespace trackside::engine {

struct Time {
    double time = 0.0;          // game seconds since the run began
    float deltaTime = 0.0f;     // game seconds of this frame (the fixed step inside a fixed step)
    double unscaledTime = 0.0;  // real seconds since the run began
    float unscaledDeltaTime = 0.0f;
    double frameStartRealTime = 0.0;  // real time at the start of this frame
    double fixedTime = 0.0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    double droppedFixedTime = 0.0;  // game seconds no physics step ran for (see World)
    long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace trackside::engine
