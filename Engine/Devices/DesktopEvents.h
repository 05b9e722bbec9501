#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace tavik {

/// What the keyboard and mouse did since they were last asked, for the desktop's controls: every movement
/// of the mouse, its buttons and wheel, and typed text, beside the keys.
struct DesktopEvents {
    enum class Button { Left, Right, Middle };
    struct Click {
        Button button;
        bool down;
    };

    /// Keys by the names `WindowInput` gives them.
    std::vector<std::string> pressed;
    std::vector<std::string> released;
    /// In pixels, held buttons or not.
    Vec2 motion{0};
    /// Where the pointer is in the window, from (0, 0) top left to (1, 1) bottom right, once it has moved.
    std::optional<Vec2> cursor;
    std::vector<Click> clicks;
    /// Notches, away from the user positive.
    float wheel = 0;
    /// Characters typed, in UTF-8.
    std::string text;
};

/// Listens to the window's keyboard and mouse alongside it, without taking anything from it.
class DesktopEventSource {
public:
    /// Listens to the open window's events until it is destroyed.
    static std::unique_ptr<DesktopEventSource> Listen();

    virtual ~DesktopEventSource() = default;
    virtual DesktopEvents Take() = 0;
    /// Hides the pointer and turns every movement into looking, or gives the pointer back.
    virtual void Capture(bool captured) = 0;
};

}  // namespace tavik
