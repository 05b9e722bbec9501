#pragma once

#include <memory>
#include <string>

#include "Engine/Core/World.h"
#include "Engine/Devices/Renderer.h"

namespace tavik {

/// A head-mounted display and its two controllers, through the OpenXR runtime, as the player's headset: it
/// writes `XrInput` (the head, both hands and their controls) and takes its haptic pulses, and draws each
/// eye's view into the runtime's images. The world learns nothing else about it.
///
/// The runtime's clock drives the world's: each frame runs for the time between two predicted displays.
/// When the runtime stops the session or is about to lose the headset, the head reports itself
/// disconnected, which takes a trainee in a shared room back to the menu; the program then ends.
/// The headset must be destroyed before its OpenGL context.
class Headset {
public:
    /// How the runtime gets at the pictures: through the OpenGL context current on this thread, which must
    /// outlive the headset.
    enum class Graphics {
        /// A window's context, under X11 with GLX.
        Window,
        /// A context without a display, made with EGL.
        Headless,
    };

    /// Connects to the runtime and asks it for a head-mounted display. Throws, with one line that says why,
    /// when there is no runtime or no headset.
    explicit Headset(const std::string& application);
    Headset(const Headset&) = delete;
    ~Headset();

    /// Whether the runtime can take pictures drawn in that kind of context.
    bool Supports(Graphics graphics) const;
    /// Starts the session with the current context. Throws if the runtime refuses it.
    void Start(Graphics graphics);

    /// Takes the runtime's events and, while it shows, waits for its next frame, writes the controls, runs
    /// the world's frame and draws both eyes. False once the session has ended for good.
    bool Frame(World& world, Renderer& renderer);

    /// Asks the runtime to end the session, for the program's own quitting; `Frame` returns false once it
    /// has, or after half a second if the runtime does not. The session, its swapchains and the instance
    /// are destroyed with the headset, whose OpenGL context must then still be current.
    void RequestExit();

    /// What the runtime calls itself.
    const std::string& RuntimeName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tavik
