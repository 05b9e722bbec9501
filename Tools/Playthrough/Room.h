#pragma once

#include "Tools/Playthrough/Playthrough.h"

namespace tavik {

struct RoomOptions {
    /// A trainer and the rest trainees.
    int members = 2;
    /// One way, and the chance that a try of a message is lost, from 0 to 1.
    Seconds lag{0};
    double loss = 0;
};

/// Plays a module as a whole room: a trainer and trainees, each a world of its own with an automatic
/// trainee, over a simulated network and relay in this process. The trainer makes the room and loads the
/// module; the trainees join one after another and load at their own speed. The steps that the
/// walkthrough has actions for go to the members in turn, the trainer first, in the order in which they
/// come; whoever's turn it is waits until everyone has come to the sub-step before acting, and the
/// others watch. It has finished only if every member has.
Report PlayRoom(const std::string& module, WorldSettings settings, const PlayOptions& options,
                const RoomOptions& room);

}  // namespace tavik
