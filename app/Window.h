#pragma once
// The game's window: SDL with an OpenGL 3.3 core context, resizable, vertical sync on.
// Opening fails (with the reason) where there is no display to show it on.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace trackside::app {

class Window {
  public:
    // nullptr with `error` set when there is no display or no OpenGL 3.3.
    static std::unique_ptr<Window> Open(const std::string& title, glm::ivec2 size,
                                        std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the picture in pixels (larger than the window's size on high-density screens).
    glm::ivec2 DrawableSize() const;
    glm::ivec2 Size() const;
    void ToggleFullscreen();
    // 1 waits for every display refresh, 2 for every second one.
    void SetSwapInterval(int interval);
    void Present();

  private:
    Window(SDL_Window* window, void* context);
    SDL_Window* window_;
    void* context_;
    int swapInterval_ = 0;
};

}  // namespace trackside::app
