#include "App/AllClasses.h"
#include "App/CommandLine.h"
#include "App/ContentFolders.h"
#include "Engine/Core/Content/CheckContent.h"

int main(int argc, char** argv) {
    using namespace tavik;

    std::string content;
    bool checkContent = false;

    CLI::App options{"Tavik Training: practise reactor assembly and cement-plant safety.", "tavik"};
    options.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
    options.add_flag("--check-content", checkContent, "Load and validate all content, and print each fault");

    return RunProgram(options, argc, argv, [&] {
        if (!checkContent) throw std::runtime_error{"there is no window yet: see --help"};
        const auto faults =
            CheckContent({.classes = AllClasses(), .contentFolders = ContentFolders(content)});
        for (const std::string& fault : faults) std::cout << fault << '\n';
        return faults.empty() ? 0 : 1;
    });
}
