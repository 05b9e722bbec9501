/*
 * Builds a world for a test and drives it in 20 ms frames. The surroundings are constructed before
 * the World base, whose settings use their folder, classes and log, and they outlive it. A scene
 * loads while frames run, and the destructor compares the world's failure count with the expected
 * one.
 */
#include "Tests/Support/TestWorld.h"

#include "App/AllClasses.h"
#include "Engine/Web/PreferenceStore.h"
#include "Tools/Program/ContentFolders.h"

namespace tavik {

TestSurroundings::TestSurroundings() : classes{AllClasses()} {}

WorldSettings TestSurroundings::Settings() {
    std::vector<std::string> folders = ContentFolders();
    folders.insert(folders.begin(), {folder.Path(), TAVIK_TEST_CONTENT});
    return {.classes = classes,
            .contentFolders = folders,
            .log = [this](Log::Level level, const std::string& line) {
                log.push_back(line);
                if (level == Log::Level::Error) errors.push_back(line);
            }};
}

TestWorld::TestWorld() : World{Settings()} {
    // Never the user's own preferences.
    Preferences::UseFolder(*this, folder.Path() + "/data");
}

TestWorld::TestWorld(const std::string& scene) : TestWorld{} {
    // The delegated constructor has finished by now, so the destructor still runs if this throws.
    Open(scene);
}

TestWorld::~TestWorld() {
    EXPECT_EQ(FailureCount(), expectedFailures) << Join(errors, "\n");
}

std::vector<std::string> TestWorld::TryOpen(const std::string& scene) {
    std::string name = scene;
    // Inline YAML is written under a fresh name: the first becomes scene1.yaml and is loaded as
    // scene1.
    if (scene.starts_with('-') || scene.starts_with('\n')) {
        name = Format("scene{}", ++scenesWritten_);
        folder.Write(name + ".yaml", scene);
    }
    const auto load = LoadScene(name);
    while (!load->done) Frame(kFrame);

    std::vector<std::string> faults;
    for (const Fault& fault : load->faults) faults.push_back(fault.Text());
    return faults;
}

void TestWorld::Open(const std::string& scene) {
    if (const auto faults = TryOpen(scene); !faults.empty()) throw std::runtime_error{Join(faults, "\n")};
}

void TestWorld::Run(Seconds duration) {
    RunUntil([] { return false; }, duration);
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    const Scope scope{*this};
    // The condition is tested before the first frame and again before giving up. The tolerance
    // keeps rounding in the clock from adding a frame, so Run(20ms) takes one.
    for (const Seconds end = Now() + limit - kTimeTolerance; !condition(); Frame(kFrame)) {
        if (Now() >= end) return false;
    }
    return true;
}

}  // namespace tavik
