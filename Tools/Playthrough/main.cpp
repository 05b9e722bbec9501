#include "App/AllClasses.h"
#include "App/CommandLine.h"
#include "App/ConsoleLog.h"
#include "App/ContentFolders.h"
#include "Engine/Core/Content/Content.h"
#include "Tools/Playthrough/Playthrough.h"

int main(int argc, char** argv) {
    using namespace tavik;

    std::string module;
    std::string content;
    bool list = false;
    bool verbose = false;
    unsigned seed = 1;
    PlayOptions play;

    CLI::App options{"Plays a module to its end with an automatic trainee.", "playthrough"};
    options.add_option("ID", module, "The module");
    options.add_flag("--list", list, "Print the modules, one ID a line");
    options.add_option("--seed", seed, "The seed of all that is random");
    options.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
    options.add_option("--shots", play.shots,
                       "Write a PNG from the viewer's eye at the end of every step here");
    options.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");

    return RunProgram(options, argc, argv, [&] {
        const WorldSettings settings{
            .classes = AllClasses(),
            .contentFolders = ContentFolders(content),
            .seed = seed,
            .log = ConsoleLog("playthrough", verbose ? Log::Level::Info : Log::Level::Warning)};
        if (list) {
            Content all{settings.classes, settings.contentFolders};
            for (const auto& [id, entry] : all.GetCatalogue().modules) {
                if (!entry.walkthrough.empty()) std::cout << id << '\n';
            }
            return 0;
        }
        if (module.empty()) throw std::invalid_argument{"name a module: --list shows them"};

        const Report report = Play(module, settings, play);
        if (!report.failure.empty()) std::cerr << "playthrough: " << report.failure << '\n';
        std::cout << report.Json() << '\n';
        return report.failure.empty() ? 0 : 1;
    });
}
