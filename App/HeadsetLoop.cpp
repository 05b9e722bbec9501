#include "App/HeadsetLoop.h"

#include "Engine/Devices/Renderer.h"
#include "Engine/Devices/Sound/CaptureDevice.h"
#include "Engine/Devices/Sound/Speakers.h"
#include "Engine/Devices/Video/VideoDecoder.h"
#include "Framework/Platform/Menus/MainMenuManager.h"

namespace tavik {

void RunOnHeadset(World& world, Headset& headset, Window* window) {
    Renderer renderer;
    Speakers::Attach(world);
    AttachCaptureDevice(world);
    VideoDecoder::Attach(world);
    {
        const World::Scope scope{world};
        headset.Start(window ? Headset::Graphics::Window : Headset::Graphics::Headless);
    }
    while (headset.Frame(world, renderer)) {
        if (window) {
            if (window->Poll().closed) return;
            const Size size = window->DrawableSize();
            // Nothing has been drawn while the runtime showed nothing.
            if (size.width > 0 && size.height > 0 && !renderer.Stats().empty()) renderer.Present(0, size);
            window->Present();
        }
        const World::Scope scope{world};
        if (MainMenuManager::QuitRequested()) return;
    }
}

}  // namespace tavik
