/*
 * Writes a play's report as a single line of JSON, with keys in the order they are added. Optional
 * measurements get a key only when the play has them.
 */
#include "Tools/Playthrough/Report.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace tavik {
namespace {

// Keeps three decimals: 1.23456 becomes 1.235.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

}  // namespace

std::string Report::Json() const {
    using Json = nlohmann::ordered_json;

    Json allMembers = Json::array();
    for (size_t i = 0; i < members.size(); ++i) {
        Json steps = Json::array();
        for (const Step& step : members[i])
            steps.push_back({{"name", step.name}, {"sub_steps", step.subSteps}});
        Json member{{"steps", steps}};
        // Rebuilt rather than extended, so that the name stands before the steps in the ordered
        // object. Names and acted entries may be fewer than the members.
        if (i < memberNames.size()) member = {{"name", memberNames[i]}, {"steps", steps}};
        if (i < memberActed.size()) member["acted"] = memberActed[i];
        allMembers.push_back(member);
    }

    // Sorting a copy leaves the frames in played order.
    std::vector<double> sorted = frameMs;
    std::ranges::sort(sorted);
    const auto percentile = [&](double share) {
        // The index is cut down to a whole number: of 11 frames, p50 takes index 5, p99 index 9
        // (from 9.9) and max index 10. The empty test also keeps the unsigned `size() - 1` from
        // wrapping round.
        return sorted.empty() ? 0 : Rounded(sorted[static_cast<size_t>(share * (sorted.size() - 1))]);
    };

    Json line{{"module", module},
              {"finished", failure.empty()},
              {"sim_s", Rounded(simSeconds)},
              {"wall_s", Rounded(wallSeconds)},
              {"load_ms", Rounded(loadMs)},
              {"load_frames", loadFrames},
              {"load_longest_frame_ms", Rounded(loadLongestFrameMs)},
              {"members", allMembers},
              {"unseen", unseen},
              {"frame_ms", {{"p50", percentile(0.5)}, {"p99", percentile(0.99)}, {"max", percentile(1)}}}};
    if (signInSeconds) line["sign_in_s"] = Rounded(*signInSeconds);
    if (!leftAt.empty()) line["left_at"] = leftAt;
    if (!wentOnTo.empty()) line["went_on_to"] = wentOnTo;
    if (drawing) {
        line["draw_calls"] = drawing->first;
        line["triangles"] = drawing->second;
    }
    return line.dump();
}

}  // namespace tavik
