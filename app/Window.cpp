/*
 * Opens an SDL window with an OpenGL context and wraps both in one owning object. Open acquires
 * the SDL subsystems, the window and the context in that order, and a failure releases what was
 * already taken before returning nullptr; the destructor releases all three in reverse. The
 * remaining methods work on the open window.
 */
#include "app/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace trackside::app {

std::unique_ptr<Window> Window::Open(const std::string& title, glm::ivec2 size,
                                     std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; only an explicit choice
    // (SDL_VIDEODRIVER) may pick them.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // SDL returns null when no driver is active, and a string_view must not be built from null.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((!chosen || !*chosen) &&
        (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        error = "no display (set DISPLAY or WAYLAND_DISPLAY)";
        return nullptr;
    }
    // These attributes apply to windows and contexts created later, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene draws into its own picture with depth; the window needs colour only.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is read before the clean-up calls, which could replace it.
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL 3.3 core: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Window> w(new Window(window, context));
    // swapInterval_ starts at 0, so this 1 is not taken for a repeat and reaches SDL, which needs
    // the new context to be current.
    w->SetSwapInterval(1);
    return w;
}

Window::Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 s{0};
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 s{0};
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

void Window::ToggleFullscreen() {
    // The desktop flag includes the plain fullscreen bit, so either kind of fullscreen counts and
    // the next toggle returns to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::SetSwapInterval(int interval) {
    if (interval == swapInterval_) return;
    swapInterval_ = interval;
    SDL_GL_SetSwapInterval(interval);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace trackside::app
