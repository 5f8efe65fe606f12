#pragma once
// What the game asks of the program around it: to end, or to show a web page. The desktop
// window installs a page opener; without one (headless runs) a page is only logged.
#include <functional>
#include <string>

namespace trackside::engine {

class Application {
  public:
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // The address must already be checked by the caller (https only: see the game's links).
    void OpenURL(const std::string& address) const;
    void SetUrlOpener(std::function<void(const std::string&)> opener) {
        opener_ = std::move(opener);
    }

  private:
    bool quitRequested_ = false;
    std::function<void(const std::string&)> opener_;
};

}  // namespace trackside::engine
