#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tavik {

/// How long `work` took on the wall clock, in milliseconds.
double MillisecondsOf(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

/// What a playthrough saw and measured.
struct Report {
    struct Step {
        std::string name;
        int subSteps = 0;
    };
    using Member = std::vector<Step>;

    std::string module;
    /// Why it did not finish; empty if it did.
    std::string failure;
    double simSeconds = 0;
    double wallSeconds = 0;
    double loadMs = 0;
    /// Through the menu: seconds on the wall clock from opening it to its list of trainings.
    std::optional<double> signInSeconds;
    /// Over how many frames loading was spread, and the longest of them.
    int loadFrames = 0;
    double loadLongestFrameMs = 0;
    /// The moments at which it left to the menu, each counted from the module's latest start.
    std::vector<double> leftAt;
    /// The modules that the completion panel's Next module led on to, in order, each of which started.
    std::vector<std::string> wentOnTo;
    std::vector<Member> members;
    /// In a room, who each member was, and the walkthrough's sub-steps that each carried out, as "Step/0".
    std::vector<std::string> memberNames;
    std::vector<std::vector<std::string>> memberActed;
    /// Every action whose object was not in view at the moment it acted, in a room under the member's name.
    std::vector<std::string> unseen;
    /// The duration of every frame of every member, without drawing.
    std::vector<double> frameMs;
    /// With pictures: the most draw calls and triangles of one eye.
    std::optional<std::pair<int, int>> drawing;

    /// The one line that scripts read.
    std::string Json() const;
};

}  // namespace tavik
