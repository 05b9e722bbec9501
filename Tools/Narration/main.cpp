#include "App/CommandLine.h"
#include "Tools/Narration/Narration.h"

int main(int argc, char** argv) {
    using namespace tavik;

    std::string content;
    std::string generated;

    CLI::App options{"Speaks the narration of every module into clips, where no recording takes its place.",
                     "narrate"};
    options.add_option("CONTENT", content, "The content folder")->required()->check(CLI::ExistingDirectory);
    options.add_option("GENERATED", generated, "Where generated content goes")->required();

    return RunProgram(options, argc, argv, [&] {
        const NarrationReport report = BuildNarration(content, generated);
        for (const std::string& fault : report.faults) std::cerr << fault << '\n';
        if (report.spoken > 0) std::cout << "narrate: spoke " << report.spoken << " lines\n";
        return report.faults.empty() ? 0 : 1;
    });
}
