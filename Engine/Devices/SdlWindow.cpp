/*
 * Opens a desktop window with an OpenGL 3.3 core context and turns SDL's event queue into input.
 * The constructor picks a video driver, starts SDL, then makes the window and its context; a
 * failure at any of these throws. `Poll` drains the queue into a fresh `WindowInput`, while the
 * set of held names lasts from one poll to the next and answers `IsHeld`, which is therefore only
 * as recent as the last `Poll`.
 */
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <utility>

#include "Engine/Devices/SdlKeys.h"
#include "Engine/Devices/Window.h"

namespace tavik {
namespace {

class SdlWindow : public Window {
public:
    SdlWindow(const std::string& title, Size size, bool waitForScreen) {
        // Without a display SDL would fall back on drawing nowhere; one who asks for a driver gets it.
        if (!std::getenv("SDL_VIDEODRIVER")) {
            const bool x11 = std::getenv("DISPLAY"), wayland = std::getenv("WAYLAND_DISPLAY");
            if (!x11 && !wayland)
                throw std::runtime_error{"there is no display to open a window on (DISPLAY is not set)"};
            // The hint must be set before `SDL_Init` to count. Where both displays exist, SDL
            // tries Wayland first and then X11.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error{std::string{"there is no display to open a window on ("} +
                                     SDL_GetError() + ")"};
        }
        // SDL reads these attributes while creating the window and the context, so they must be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        // Pictures are drawn and multisampled offscreen; the window only shows them.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) Fail("cannot open a window");
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) Fail("cannot draw in a window: no OpenGL 3.3");
        SDL_GL_SetSwapInterval(waitForScreen ? 1 : 0);
    }

    ~SdlWindow() override { Close(); }

    WindowInput Poll() override {
        WindowInput input;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT: input.closed = true; break;
            case SDL_KEYDOWN:
                // Repeats of a key held down are dropped: each would be listed as a new press and
                // raise `fire_` with no release to match.
                if (!event.key.repeat) Press(input, KeyName(event.key.keysym.sym), event.key.keysym.sym);
                break;
            case SDL_KEYUP: Release(input, KeyName(event.key.keysym.sym), event.key.keysym.sym); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const bool left = event.button.button == SDL_BUTTON_LEFT;
                if (!left && event.button.button != SDL_BUTTON_RIGHT) break;
                const std::string name = left ? "Mouse0" : "Mouse1";
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    // The left button passes as left Ctrl to take part in the `Fire1` count; 0
                    // keeps the right button out of it.
                    Press(input, name, left ? SDLK_LCTRL : 0);
                } else {
                    Release(input, name, left ? SDLK_LCTRL : 0);
                }
                break;
            }
            case SDL_MOUSEMOTION:
                if (event.motion.state & SDL_BUTTON_LMASK) {
                    input.drag +=
                        Vec2{static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)};
                }
                break;
            default: break;
            }
        }
        return input;
    }

    bool IsHeld(std::string_view key) const override { return held_.contains(key); }

    Size DrawableSize() const override {
        // This is in pixels, which on a high-density screen can be more than the size the window
        // was opened with.
        Size size;
        SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
        return size;
    }

    void Present() override { SDL_GL_SwapWindow(window_); }

private:
    // A constructor that throws never reaches the destructor, so this closes what was opened. The
    // error text is copied first, as closing may replace it.
    [[noreturn]] void Fail(const std::string& what) {
        const std::string why = SDL_GetError();
        Close();
        throw std::runtime_error{what + " (" + why + ")"};
    }

    // SDL's video stays up for the process: quitting it would unload the OpenGL driver, which keeps memory
    // of its own that it never frees.
    void Close() {
        // The context goes before its window. Each handle is left null, so closing again does
        // nothing.
        if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
        if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
    }

    // The left mouse button and the left Ctrl key are both "Fire1".
    void Press(WindowInput& input, const std::string& name, SDL_Keycode key) {
        held_.insert(name);
        input.pressed.push_back(name);
        // `fire_` counts the inputs held: Ctrl, then the mouse button, takes it from 0 to 2, and
        // `Fire1` is pressed only at the first.
        if (key == SDLK_LCTRL && fire_++ == 0) {
            held_.insert("Fire1");
            input.pressed.push_back("Fire1");
        }
    }

    void Release(WindowInput& input, const std::string& name, SDL_Keycode key) {
        if (const auto found = held_.find(name); found != held_.end()) held_.erase(found);
        input.released.push_back(name);
        // With both held, the first release takes `fire_` from 2 to 1 and `Fire1` stays held; the
        // second reaches 0 and releases it. A release whose press was never seen cannot take the
        // count below 0.
        if (key == SDLK_LCTRL && fire_ > 0 && --fire_ == 0) {
            held_.erase("Fire1");
            input.released.push_back("Fire1");
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    // `std::less<>` lets `IsHeld` search by `string_view` without building a string.
    std::set<std::string, std::less<>> held_;
    int fire_ = 0;
};

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, Size size, bool waitForScreen) {
    return std::make_unique<SdlWindow>(title, size, waitForScreen);
}

}  // namespace tavik
