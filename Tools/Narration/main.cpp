/*
 * Runs BuildNarration from the command line with its default speech program, prints the faults to
 * standard error and turns them into the exit code.
 */
#include <iostream>
#include "Tools/Narration/Narration.h"
#include "Tools/Program/CommandLine.h"

int main(int argc, char** argv) {
    using namespace tavik;

    std::string content;
    std::string generated;

    CommandLine options{
        "Speaks the narration of every module into clips, where no recording takes its place.", "narrate"};
    options.Add("CONTENT", content, "The content folder").Required().ExistingDirectory();
    options.Add("GENERATED", generated, "Where generated content goes").Required();

    return options.Run(argc, argv, [&] {
        const NarrationReport report = BuildNarration(content, generated);
        for (const std::string& fault : report.faults) std::cerr << fault << '\n';
        // A run that speaks nothing prints no count, so an unchanged build stays quiet.
        if (report.spoken > 0) std::cout << "narrate: spoke " << report.spoken << " lines\n";
        // One fault is enough for 1, even when other clips were written.
        return report.faults.empty() ? 0 : 1;
    });
}
