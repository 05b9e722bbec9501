#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Devices/Picture.h"

namespace tavik {

/// What the keyboard and mouse did since the last poll. Keys are named as `DeveloperKeys` names them.
struct WindowInput {
    std::vector<std::string> pressed;
    std::vector<std::string> released;
    /// How far the mouse moved with its left button held, in pixels.
    Vec2 drag{0};
    bool closed = false;
};

/// A desktop window with an OpenGL context, current on this thread while the window exists.
class Window {
public:
    /// Throws, with one line that says why, if there is no display or no suitable OpenGL.
    static std::unique_ptr<Window> Open(const std::string& title, Size size, bool waitForScreen = true);

    virtual ~Window() = default;

    virtual WindowInput Poll() = 0;
    virtual bool IsHeld(std::string_view key) const = 0;
    /// In pixels, which may be more than the window's size on a dense screen.
    virtual Size DrawableSize() const = 0;
    /// Shows what has been drawn since the last call.
    virtual void Present() = 0;
};

}  // namespace tavik
