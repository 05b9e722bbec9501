#include "App/AllClasses.h"
#include "App/CommandLine.h"
#include "App/ConsoleLog.h"
#include "App/ContentFolders.h"
#include "App/OpenModule.h"
#include "App/WindowLoop.h"
#include "Engine/Core/Content/CheckContent.h"
#include "Engine/Web/PreferenceStore.h"

int main(int argc, char** argv) {
    using namespace tavik;

    std::string content;
    std::string module;
    std::string dataDir;
    bool checkContent = false;
    bool developerKeys = false;

    CLI::App options{"Tavik Training: practise reactor assembly and cement-plant safety.", "tavik"};
    options.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
    options.add_flag("--check-content", checkContent, "Load and validate all content, and print each fault");
    options.add_option("--module", module, "Straight into one module or sample scene, in a window");
    options.add_option("--data-dir", dataDir,
                       "Where the preferences are kept, in place of the user's data folder");
    options.add_flag("--dev-keys", developerKeys,
                     "Let scenes see the keyboard and mouse: developer shortcuts");

    return RunProgram(options, argc, argv, [&] {
        if (checkContent) {
            const auto faults =
                CheckContent({.classes = AllClasses(), .contentFolders = ContentFolders(content)});
            for (const std::string& fault : faults) std::cout << fault << '\n';
            return faults.empty() ? 0 : 1;
        }
        if (module.empty()) throw std::runtime_error{"there is no menu yet: open a module with --module ID"};

        const auto window = Window::Open("Tavik Training", {1280, 720});
        World world{
            {.classes = AllClasses(), .contentFolders = ContentFolders(content), .log = ConsoleLog("tavik")}};
        Preferences::UseFolder(world, dataDir);
        OpenModule(world, module);
        RunInWindow(world, *window, developerKeys);
        return 0;
    });
}
