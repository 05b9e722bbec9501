// Feeds the scene loader with whatever libFuzzer makes, as a scene file among the application's content.
// A scene that does not hold together must end in faults, never in a crash, a leak or a hang.

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "App/AllClasses.h"
#include "Engine/Core/World.h"
#include "Tools/Program/ContentFolders.h"

namespace {

/// A folder of this process's own in front of the content, which holds the scene under test.
const std::string& Folder() {
    static const std::string folder = [] {
        const auto path =
            std::filesystem::temp_directory_path() / ("tavik-scene-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavik;
    std::ofstream{Folder() + "/fuzzed.yaml", std::ios::binary}.write(reinterpret_cast<const char*>(data),
                                                                     static_cast<std::streamsize>(size));
    static const auto classes = AllClasses();
    std::vector<std::string> folders = ContentFolders();
    folders.insert(folders.begin(), Folder());
    World world{{.classes = classes, .contentFolders = folders}};
    const World::Scope scope{world};
    const auto load = world.LoadScene("fuzzed");
    // Loading is spread over frames; a scene that keeps it going for ever is a fault of its own.
    for (int frame = 0; frame < 2000 && !load->done; ++frame) world.Frame(Seconds{1.0 / 72});
    if (!load->done) std::abort();
    for (int frame = 0; frame < 3; ++frame) world.Frame(Seconds{1.0 / 72});
    return 0;
}
