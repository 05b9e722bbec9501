#pragma once

#include "Engine/Core/World.h"
#include "Tools/Playthrough/Report.h"

namespace tavik {

struct PlayOptions {
    /// If given, a picture from the trainee's eyes goes there before every action and at the end of every
    /// step.
    std::string shots;
    /// Acts at the first moment an action is possible, not after the narration.
    bool hasty = false;
    /// Leaves to the menu at this moment of the module, starts it again and finishes it.
    std::optional<Seconds> leaveAt;
    /// Then leaves again at each of these moments, each counted from the module's latest start.
    std::vector<Seconds> leaveAfter;
    /// Plays about at random for this long once the module has started, before the walkthrough.
    std::optional<Seconds> chaos;
    /// A walkthrough file in place of the module's own.
    std::string walkthrough;
    /// At the end, on to each of these modules in turn by the completion panel's Next module, each played
    /// by its own walkthrough.
    std::vector<std::string> onTo;
    /// An action made with its object out of view is listed, but does not fail the play.
    bool allowUnseen = false;
};

/// What fails a play whose report lists unseen actions, unless the options allow them; empty otherwise.
std::string UnseenFailure(const Report& report, const PlayOptions& options);

/// Plays a module to its end with an automatic trainee, as fast as the machine allows. A faulty
/// walkthrough throws a `ContentError`.
Report Play(const std::string& module, WorldSettings settings, const PlayOptions& options = {});

/// `count` moments at which to leave, drawn from the settings' seed within the module's length, which a
/// first playthrough with these options learns. Each is counted from the module's latest start.
std::vector<Seconds> SeededLeaves(const std::string& module, const WorldSettings& settings,
                                  const PlayOptions& options, int count);

}  // namespace tavik
