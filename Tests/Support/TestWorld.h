#pragma once

#include <gmock/gmock.h>

#include "Engine/Core/Registry.h"
#include "Engine/Core/World.h"
#include "Tests/Support/TemporaryFolder.h"

namespace tavik {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "at (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) <= tolerance;
}

inline auto IsAt(float x, float y, float z, float tolerance = 1e-3f) {
    return IsNear(Vec3{x, y, z}, tolerance);
}

/// What a test world needs before its world exists, and until it has ended.
struct TestSurroundings {
    /// Holds the files that the test writes. After it come Tests/Content and the application's content.
    TemporaryFolder folder;
    /// The application's classes; a test may add its own.
    std::shared_ptr<Registry> classes;
    std::vector<std::string> log;
    /// The error lines of `log`.
    std::vector<std::string> errors;

    TestSurroundings();
    WorldSettings Settings();
};

/// A world without devices, current while it exists. The test fails if anything in it throws unnoticed.
class TestWorld : public TestSurroundings, public World {
public:
    static constexpr Seconds kFrame = 20ms;

    TestWorld();
    /// Opens a scene: see `Open`.
    explicit TestWorld(const std::string& scene);
    ~TestWorld();

    /// Loads a scene, given by its name or as YAML text (which starts with "-" or a new line), and runs
    /// the frame in which it opens. Returns its faults.
    std::vector<std::string> TryOpen(const std::string& scene);
    /// Like `TryOpen`, but throws on a fault.
    void Open(const std::string& scene);

    void Run(Seconds duration);
    /// Runs until `condition` holds, and says whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, Seconds limit = 60s);

    /// The object with these ids, or its component.
    template <class T = Object>
    Ref<T> At(std::string_view idPath) const {
        if constexpr (std::same_as<T, Object>) {
            return *FindId(idPath);
        } else {
            return *FindId(idPath)->GetInChildren<T>(Search::All);
        }
    }

    /// How many hooks, handlers or routines the test means to fail.
    int expectedFailures = 0;

private:
    Scope scope_{*this};
    int scenesWritten_ = 0;
};

/// The arguments with which an event has been raised; `true` for each raise of one that has none.
template <class T>
struct Recording : Owner, std::vector<T> {
    template <class... Args>
    explicit Recording(Event<Args...>& event) {
        event.Add(this, [this](const Args&... arguments) {
            if constexpr (sizeof...(Args) == 0) {
                this->push_back(true);
            } else {
                this->emplace_back(arguments...);
            }
        });
    }
};

Recording(Event<>&) -> Recording<bool>;
template <class T>
Recording(Event<T>&) -> Recording<T>;
template <class A, class B, class... More>
Recording(Event<A, B, More...>&) -> Recording<std::tuple<A, B, More...>>;

}  // namespace tavik
