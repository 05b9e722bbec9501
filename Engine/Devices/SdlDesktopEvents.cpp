/*
 * Gathers keyboard, mouse and typed-text events for desktop controls without polling for them. An
 * SDL event watch sees events as SDL queues them, so whoever pumps SDL's events, such as a
 * window's `Poll`, feeds this as well and loses nothing by it. What arrives is added up in one
 * batch, which `Take` hands over and leaves empty. If nothing pumps events between two calls, the
 * second gets an empty batch.
 */
#include <SDL.h>

#include <utility>

#include "Engine/Devices/DesktopEvents.h"
#include "Engine/Devices/SdlKeys.h"

namespace tavik {
namespace {

class SdlDesktopEvents : public DesktopEventSource {
public:
    SdlDesktopEvents() {
        // SDL keeps the raw `this`, so the object must stay at this address until the destructor
        // removes the watch with the same function and pointer.
        SDL_AddEventWatch(&SdlDesktopEvents::Watch, this);
        SDL_StartTextInput();
    }
    ~SdlDesktopEvents() override {
        SDL_DelEventWatch(&SdlDesktopEvents::Watch, this);
        SDL_SetRelativeMouseMode(SDL_FALSE);
    }

    DesktopEvents Take() override { return std::exchange(events_, {}); }

    void Capture(bool captured) override { SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE); }

private:
    // Called as each event comes in, on the thread that polls the window.
    static int Watch(void* self, SDL_Event* event) {
        static_cast<SdlDesktopEvents*>(self)->Take(*event);
        // SDL ignores what a watch returns; the event stays queued for the poller.
        return 0;
    }

    void Take(const SDL_Event& event) {
        switch (event.type) {
        case SDL_KEYDOWN:
            if (!event.key.repeat) events_.pressed.push_back(KeyName(event.key.keysym.sym));
            break;
        case SDL_KEYUP: events_.released.push_back(KeyName(event.key.keysym.sym)); break;
        case SDL_MOUSEMOTION: {
            events_.motion +=
                Vec2{static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)};
            // The cursor is a fraction of the window: x 200 in a width of 800 gives 0.25. If the
            // window is not found, the zero size leaves the cursor as it was.
            int width = 0, height = 0;
            if (SDL_Window* window = SDL_GetWindowFromID(event.motion.windowID)) {
                SDL_GetWindowSize(window, &width, &height);
            }
            if (width > 0 && height > 0) {
                events_.cursor = Vec2{static_cast<float>(event.motion.x) / static_cast<float>(width),
                                      static_cast<float>(event.motion.y) / static_cast<float>(height)};
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto button = event.button.button;
            if (button != SDL_BUTTON_LEFT && button != SDL_BUTTON_RIGHT && button != SDL_BUTTON_MIDDLE) break;
            events_.clicks.push_back({button == SDL_BUTTON_LEFT    ? DesktopEvents::Button::Left
                                      : button == SDL_BUTTON_RIGHT ? DesktopEvents::Button::Right
                                                                   : DesktopEvents::Button::Middle,
                                      event.type == SDL_MOUSEBUTTONDOWN});
            break;
        }
        case SDL_MOUSEWHEEL:
            events_.wheel += static_cast<float>(
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
            break;
        case SDL_TEXTINPUT: events_.text += event.text.text; break;
        default: break;
        }
    }

    DesktopEvents events_;
};

}  // namespace

std::unique_ptr<DesktopEventSource> DesktopEventSource::Listen() {
    return std::make_unique<SdlDesktopEvents>();
}

}  // namespace tavik
