#pragma once
// Where orbit cameras read their two input axes. A behaviour (the game's touch drag, for one)
// implements IAxisInputProvider and installs itself; every orbit camera then asks it for its
// axes by name each frame it is live. With none installed the axes keep their values.
#include <string_view>

namespace trackside::vcam {

class IAxisInputProvider {
  public:
    IAxisInputProvider(const IAxisInputProvider&) = delete;
    IAxisInputProvider& operator=(const IAxisInputProvider&) = delete;

    // This frame's input of the named axis (an orbit axis's inputAxisName).
    virtual float GetAxisValue(std::string_view axisName) = 0;

  protected:
    IAxisInputProvider() = default;
    // A provider that goes away uninstalls itself, so orbit cameras never call a dead one.
    ~IAxisInputProvider();
};

// Replaces the installed provider; nullptr removes it. Main thread only.
void InstallAxisInputProvider(IAxisInputProvider* provider);
// Removes `provider` if it is the installed one.
void RemoveAxisInputProvider(const IAxisInputProvider& provider);
IAxisInputProvider* InstalledAxisInputProvider();

}  // namespace trackside::vcam
