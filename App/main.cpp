/*
 * Reads the options and the settings, builds a world, opens the menu or a named module in it, and
 * runs the headset's or the window's loop until that returns. An option goes before the settings
 * file, and the file before the built-in defaults; the outcome is handed to the network and
 * sign-in settings before a scene is loaded. With `--check-content` it prints the content's faults
 * instead and opens no window. The order of the local variables matters, because they are
 * destroyed in reverse.
 */
#include <cstdlib>
#include <iostream>

#include "App/AllClasses.h"
#include "App/ClassFolders.h"
#include "App/ConsoleLog.h"
#include "App/HeadsetLoop.h"
#include "App/LocalRelay.h"
#include "App/OpenModule.h"
#include "App/ResolvingConnection.h"
#include "App/Settings.h"
#include "App/StopSignals.h"
#include "App/WindowLoop.h"
#include "Engine/Core/Content/CheckContent.h"
#include "Engine/Core/Content/Content.h"
#include "Engine/Devices/Offscreen.h"
#include "Engine/Web/PreferenceStore.h"
#include "Framework/Platform/Rooms/NetworkManager.h"
#include "Framework/Platform/SignIn/Platform.h"
#include "Services/Training/LocalService.h"
#include "Tools/Program/CommandLine.h"
#include "Tools/Program/ContentFolders.h"

namespace tavik {
namespace {

/// The name of the trainer that the service inside the application signs in on the first start.
std::string LocalTrainerName() {
    const char* user = std::getenv("USER");
    return user && *user ? user : "trainer";
}

}  // namespace
}  // namespace tavik

int main(int argc, char** argv) {
    using namespace tavik;

    std::string content;
    std::string module;
    std::string dataDir;
    bool checkContent = false;
    bool developerKeys = false;
    bool xr = false;
    std::string config;
    std::string relay;
    std::string service;

    CommandLine options{"Tavik Training: practise reactor assembly and cement-plant safety.", "tavik"};
    options.Add("--content", content, "The content folder").ExistingDirectory();
    options.Flag("--check-content", checkContent, "Load and validate all content, and print each fault");
    options.Add("--module", module, "Straight into one module or sample scene, in a window");
    options.Flag("--xr", xr,
                 "On the headset, through the OpenXR runtime, in place of the keyboard and mouse");
    options.Add("--data-dir", dataDir, "Where the preferences are kept, in place of the user's data folder");
    options.Flag("--dev-keys", developerKeys, "Let scenes see the keyboard and mouse: developer shortcuts");
    options
        .Add("--config", config, "The settings file; by default " + Settings::UserFile() + " if there is one")
        .ExistingFile();
    options.Add("--relay", relay, "HOST:PORT of the relay, in place of every region's");
    options.Add("--service", service,
                "http(s)://HOST:PORT of the training service, in place of the one inside tavik");

    return options.Run(argc, argv, [&] {
        const std::vector<std::string> folders = ContentFolders(content);
        if (checkContent) {
            // Two checks feed one list: `CheckContent` is given the folders, `CheckClassFolders` a
            // `Content` built from them. The exit code is 1 if either found a fault, so a script
            // can act on it.
            auto faults = CheckContent({.classes = AllClasses(), .contentFolders = folders});
            Content content{AllClasses(), folders};
            std::ranges::move(CheckClassFolders(content), std::back_inserter(faults));
            for (const std::string& fault : faults) std::cout << fault << '\n';
            return faults.empty() ? 0 : 1;
        }
        const Settings settings = Settings::Load(config);
        // Parsed only for its exception, so that a malformed address ends the program here and not
        // at the first connection.
        if (!relay.empty()) ParseHostPort(relay);
        // If both are empty, `service` stays empty, which further down stands for the service
        // inside this program.
        if (service.empty()) service = settings.baseUrl;
        // `Settings::Read` has checked its own address already, so this can fail only for the
        // option.
        if (!service.empty() && !service.starts_with("http://") && !service.starts_with("https://"))
            throw std::invalid_argument{"--service: an address starts with http:// or https://"};

        // A stop signal ends the program as quitting does.
        CatchStopSignals();
        // The relay that this program serves, if it is the first on this machine; it outlives the world.
        LocalRelay localRelay;
        // On a headset, the window only shows what it shows, and there need be none: the runtime may take
        // pictures drawn without a display. The headset goes before the context that it draws with, which the
        // runtime needs to let go of its images.
        std::unique_ptr<Window> window;
        std::optional<OffscreenContext> offscreen;
        // Declared after both kinds of context and before the world, so destruction runs world,
        // headset, context.
        std::optional<Headset> headset;
        if (xr) {
            headset.emplace("Tavik Training");
            // A window needs both a runtime that takes its graphics and a display to open it on;
            // if either is missing, the headset draws with the offscreen context and `window`
            // stays null.
            if (headset->Supports(Headset::Graphics::Window) && std::getenv("DISPLAY")) {
                window = Window::Open("Tavik Training", {1280, 720});
            } else {
                offscreen.emplace();
            }
        } else {
            window = Window::Open("Tavik Training", {1280, 720});
        }
        World world{{.classes = AllClasses(), .contentFolders = folders, .log = ConsoleLog("tavik")}};
        Preferences::UseFolder(world, dataDir);
        // Without a service of the classroom's, the one inside this program serves, on loopback.
        std::optional<LocalService> localService;
        {
            const World::Scope scope{world};
            NetworkManager::Settings() = {.regions = settings.relays,
                                          .region = settings.region,
                                          .relay = relay,
                                          .connect = ConnectResolving,
                                          .connectLocal = [&localRelay](const std::string& address) {
                                              return localRelay.Connect(address);
                                          }};
            // A module opened directly passes over the menu, so no local service is started for
            // it, and the address below may stay empty.
            if (module.empty() && service.empty()) {
                PreferenceStore& preferences = Preferences::Current();
                localService.emplace(preferences.Folder() + "/training.db", folders.front());
                // Has to come before `Platform::Settings` is filled in, which then gets the local
                // address as it would any other.
                service = localService->BaseUrl();
                // When no token is returned, the stored preference is left as it is.
                if (auto token = localService->FirstStart(preferences.DeviceId(), LocalTrainerName())) {
                    preferences.Set("token", std::move(*token));
                }
            }
            // `Settings::Read` lets only two sign-in texts through, so whatever is not "Device" is
            // "Username".
            Platform::Settings() = {
                .baseUrl = service,
                .clientName = settings.clientName,
                .loginType = settings.loginType == "Device" ? e_LoginType::Device : e_LoginType::Username,
                .requiresPIN = settings.requiresPIN};
        }
        if (module.empty()) {
            world.LoadScene("Menu");
        } else {
            // The returned load is not needed: the opening goes on by itself in the frames that
            // the loop below runs.
            OpenModule(world, module);
        }
        // The headset's loop takes a pointer, as there may be no window; without `--xr` one was
        // opened above, so it can be dereferenced. `--dev-keys` has an effect in the window's loop
        // only.
        if (headset) {
            RunOnHeadset(world, *headset, window.get());
        } else {
            RunInWindow(world, *window, developerKeys);
        }
        return 0;
    });
}
