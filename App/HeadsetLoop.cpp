#include "App/HeadsetLoop.h"

#include "App/StopSignals.h"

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
    // Closing the window, the trainee's quitting and a stop signal all ask the runtime to end the session,
    // whose frames go on until it has.
    bool leaving = false;
    while (headset.Frame(world, renderer)) {
        bool quit = StopSignalled();
        if (window) {
            quit = window->Poll().closed || quit;
            const Size size = window->DrawableSize();
            // Nothing has been drawn while the runtime showed nothing.
            if (size.width > 0 && size.height > 0 && !renderer.Stats().empty()) renderer.Present(0, size);
            window->Present();
        }
        {
            const World::Scope scope{world};
            quit = MainMenuManager::QuitRequested() || quit;
        }
        if (quit && !leaving) {
            leaving = true;
            headset.RequestExit();
        }
    }
}

}  // namespace tavik
