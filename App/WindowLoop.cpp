#include "App/WindowLoop.h"

#include "App/StopSignals.h"

#include "App/DesktopControls.h"
#include "App/FreeLook.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "Engine/Core/Text.h"
#include "Engine/Devices/Renderer.h"
#include "Engine/Devices/Sound/CaptureDevice.h"
#include "Engine/Devices/Sound/Speakers.h"
#include "Engine/Devices/Video/VideoDecoder.h"
#include "Engine/Interaction/DeveloperKeys.h"
#include "Engine/Web/PreferenceStore.h"
#include "Framework/Platform/Menus/MainMenuManager.h"

namespace tavik {
namespace {

using Clock = std::chrono::steady_clock;

/// A stall (a breakpoint, a slow load) is not passed on as one long frame.
constexpr Seconds kLongestFrame = 100ms;

/// F12 keeps what the window shows, as the first free `tavik-N.png` in the data folder.
void KeepPicture(World& world, Renderer& renderer) {
    const World::Scope scope{world};
    const std::string folder = Preferences::Current().Folder();
    std::string path;
    for (int n = 1; path.empty() || std::filesystem::exists(path); ++n)
        path = Format("{}/tavik-{}.png", folder, n);
    renderer.Read(0).WritePng(path);
    std::cerr << "tavik: the picture is in " << path << '\n';
}

void Feed(DeveloperKeys& keys, const WindowInput& input) {
    for (const std::string& key : input.pressed) keys.Press(key);
    for (const std::string& key : input.released) keys.Release(key);
}

}  // namespace

void RunInWindow(World& world, Window& window, bool developerKeys) {
    Renderer renderer;
    // On a software rasterizer, multisampling takes half of every frame's time.
    if (renderer.Software()) renderer.SetSamples(1);
    Speakers::Attach(world);
    AttachCaptureDevice(world);
    VideoDecoder::Attach(world);
    FreeLook look;
    DesktopControls desktop;
    DeveloperKeys& keys = world.Get<DeveloperKeys>();
    Clock::time_point last = Clock::now();
    for (;;) {
        const WindowInput input = window.Poll();
        if (input.closed || StopSignalled()) return;
        if (developerKeys) Feed(keys, input);

        const Clock::time_point now = Clock::now();
        const Seconds frame = std::min<Seconds>(now - last, kLongestFrame);
        last = now;
        desktop.Update(world, frame, window.DrawableSize().Aspect());
        world.Frame(frame);

        // A minimised window has no pixels to draw.
        const Size size = window.DrawableSize();
        if (size.width > 0 && size.height > 0) {
            const Eye eye = look.Update(world, window, input, frame, size.Aspect());
            renderer.Draw(world, {&eye, 1}, size);
            renderer.Present(0, size);
            if (std::ranges::count(input.pressed, "F12")) KeepPicture(world, renderer);
        }
        window.Present();
        keys.EndFrame();
        const World::Scope scope{world};
        if (MainMenuManager::QuitRequested()) return;
    }
}

}  // namespace tavik
