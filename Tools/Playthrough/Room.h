#pragma once

#include "Tools/Playthrough/Playthrough.h"

namespace tavik {

struct RoomOptions {
    /// A trainer and the rest trainees.
    int members = 2;
    /// One way, and the chance that a try of a message is lost, from 0 to 1.
    Seconds lag{0};
    double loss = 0;
    /// How much longer than the lag a message may take; by default a quarter of the lag.
    std::optional<Seconds> jitter;
    /// Each trainee loads up to so many times slower than the trainer, as the seed picks.
    int slowestLoad = 4;
};

/// Plays a module as a whole room: a trainer and trainees, each a world of its own with an automatic
/// trainee, over a simulated network and relay in this process. A training of the product is reached
/// through the menu, against one training service: each member signs in on a device of its own, the
/// trainer pushes the training's tile on the Multiplayer tab, reads the room's code off the screen and
/// starts the room, and the trainees type the code in; at the end each member's evaluation answers are
/// looked for under that member's name. An example's room is made without the menu. Either way the
/// trainees come one after another and load at their own speed. The steps that the
/// walkthrough has actions for go to the members in turn, the trainer first, in the order in which they
/// come; whoever's turn it is waits until everyone has come to the sub-step before acting, and the
/// others watch. It has finished only if every member has.
Report PlayRoom(const std::string& module, WorldSettings settings, const PlayOptions& options,
                const RoomOptions& room);

}  // namespace tavik
