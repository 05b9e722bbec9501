#include "App/AllClasses.h"
#include "App/CommandLine.h"
#include "App/ConsoleLog.h"
#include "App/ContentFolders.h"
#include "App/LocalRelay.h"
#include "App/OpenModule.h"
#include "App/ResolvingConnection.h"
#include "App/Settings.h"
#include "App/WindowLoop.h"
#include "Engine/Core/Content/CheckContent.h"
#include "Engine/Web/PreferenceStore.h"
#include "Framework/Platform/Rooms/NetworkManager.h"

int main(int argc, char** argv) {
    using namespace tavik;

    std::string content;
    std::string module;
    std::string dataDir;
    bool checkContent = false;
    bool developerKeys = false;
    std::string config;
    std::string relay;

    CLI::App options{"Tavik Training: practise reactor assembly and cement-plant safety.", "tavik"};
    options.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
    options.add_flag("--check-content", checkContent, "Load and validate all content, and print each fault");
    options.add_option("--module", module, "Straight into one module or sample scene, in a window");
    options.add_option("--data-dir", dataDir,
                       "Where the preferences are kept, in place of the user's data folder");
    options.add_flag("--dev-keys", developerKeys,
                     "Let scenes see the keyboard and mouse: developer shortcuts");
    options
        .add_option("--config", config,
                    "The settings file; by default " + Settings::UserFile() + " if there is one")
        ->check(CLI::ExistingFile);
    options.add_option("--relay", relay, "HOST:PORT of the relay, in place of every region's");

    return RunProgram(options, argc, argv, [&] {
        if (checkContent) {
            const auto faults =
                CheckContent({.classes = AllClasses(), .contentFolders = ContentFolders(content)});
            for (const std::string& fault : faults) std::cout << fault << '\n';
            return faults.empty() ? 0 : 1;
        }
        if (module.empty()) throw std::runtime_error{"there is no menu yet: open a module with --module ID"};
        const Settings settings = Settings::Load(config);
        if (!relay.empty()) ParseHostPort(relay);

        // The relay that this program serves, if it is the first on this machine; it outlives the world.
        LocalRelay localRelay;
        const auto window = Window::Open("Tavik Training", {1280, 720});
        World world{
            {.classes = AllClasses(), .contentFolders = ContentFolders(content), .log = ConsoleLog("tavik")}};
        Preferences::UseFolder(world, dataDir);
        {
            const World::Scope scope{world};
            NetworkManager::Settings() = {.regions = settings.relays,
                                          .region = settings.region,
                                          .relay = relay,
                                          .connect = ConnectResolving,
                                          .connectLocal = [&localRelay](const std::string& address) {
                                              return localRelay.Connect(address);
                                          }};
        }
        OpenModule(world, module);
        RunInWindow(world, *window, developerKeys);
        return 0;
    });
}
