/*
 * Runs the automatic trainee from the command line, alone or in a room. Options are parsed into
 * local variables, then turned into the settings of the world, the play and, if asked for, the
 * room. The outcome comes back as one report: its JSON goes to the standard output and a failure's
 * text to the error output. The exit code is 0 only if nothing failed.
 */
#include <iostream>
#include "App/AllClasses.h"
#include "App/ConsoleLog.h"
#include "Engine/Core/Content/Content.h"
#include "Tools/Playthrough/Room.h"
#include "Tools/Program/CommandLine.h"
#include "Tools/Program/ContentFolders.h"

int main(int argc, char** argv) {
    using namespace tavik;

    std::string module;
    std::string content;
    bool list = false;
    bool verbose = false;
    unsigned seed = 1;
    PlayOptions play;
    // Optional, because 0 is a moment too: `--leave-at 0` differs from not leaving. `leaves` can
    // use 0 for "not asked", as its option starts at 1.
    std::optional<double> leaveAt;
    int leaves = 0;
    std::optional<double> chaos;
    std::optional<int> members;
    double lagMs = 0;
    double lossPercent = 0;
    std::optional<double> jitterMs;
    // Taken from `RoomOptions`, so that the default is written down in one place.
    int slowestLoad = RoomOptions{}.slowestLoad;

    // The options write into the variables above, which therefore have to outlive `Run`; their
    // values count only inside the function passed to it.
    CommandLine options{"Plays a module to its end with an automatic trainee.", "playthrough"};
    options.Add("ID", module, "The module");
    options.Flag("--list", list, "Print the modules, one ID a line");
    options.Add("--seed", seed, "The seed of all that is random");
    options.Add("--content", content, "The content folder").ExistingDirectory();
    options.Flag("--hasty", play.hasty, "Act at the first moment that an action is possible");
    options.Add("--leave-at", leaveAt, "Leave to the menu then, start the module again and finish it")
        .NotNegative();
    options
        .Add("--leaves", leaves,
             "Leave this many times, each at a moment of the module that the seed picks, and finish")
        .Between(1, 100);
    options
        .Add("--chaos", chaos,
             "Grab, drop, throw and poke at random for this many seconds first, then finish")
        .NotNegative();
    options.Add("--walkthrough", play.walkthrough, "In place of the module's own").ExistingFile();
    options.Add("--shots", play.shots,
                "Write a PNG from the trainee's eyes before every action and at the end of every step here");
    options.Add("--room", members, "A trainer and N-1 trainees, who take turns to act").Between(1, 16);
    options.Add("--lag", lagMs, "In a room: the network's lag one way, in milliseconds").Between(0.0, 5000.0);
    options.Add("--loss", lossPercent, "In a room: the share of messages lost, in percent")
        .Between(0.0, 50.0);
    options
        .Add("--jitter", jitterMs,
             "In a room: how much longer than the lag a message may take, in milliseconds")
        .Between(0.0, 5000.0);
    options
        .Add("--slowest-load", slowestLoad,
             "In a room: each trainee loads up to this many times slower than the trainer, as the seed picks")
        .Between(1, 100);
    options.Add("--on-to", play.onTo,
                "At the end, on to these modules in turn by the completion panel's Next module, each played "
                "by its own walkthrough, as in --on-to reactor-2,reactor-3");
    options.Flag("--allow-unseen", play.allowUnseen,
                 "List the actions made with their object out of view, but finish all the same");
    options.Flag("--verbose", verbose, "Print the whole log, not only warnings and errors");

    return options.Run(argc, argv, [&] {
        const WorldSettings settings{
            .classes = AllClasses(),
            .contentFolders = ContentFolders(content),
            .seed = seed,
            .log = ConsoleLog("playthrough", verbose ? Log::Level::Info : Log::Level::Warning)};
        // Comes before the check for an ID, which `--list` does without. Modules without a
        // walkthrough are left out, as there is nothing to play them by.
        if (list) {
            Content all{settings.classes, settings.contentFolders};
            for (const auto& [id, entry] : all.GetCatalogue().modules) {
                if (!entry.walkthrough.empty()) std::cout << id << '\n';
            }
            return 0;
        }
        if (module.empty()) throw std::invalid_argument{"name a module: --list shows them"};

        // Every module of `--on-to` is played by its own walkthrough, so a replacement for one
        // cannot be combined with it, nor can leaving.
        if (!play.onTo.empty() && (leaveAt || leaves > 0 || !play.walkthrough.empty()))
            throw std::invalid_argument{"--on-to goes with none of --leave-at, --leaves and --walkthrough"};
        if (leaveAt) play.leaveAt = Seconds{*leaveAt};
        if (chaos) play.chaos = Seconds{*chaos};
        // Stays below the lines that fill `play`, since the moments are picked with those options
        // in hand.
        if (leaves > 0 && !members) play.leaveAfter = SeededLeaves(module, settings, play, leaves);
        Report report;
        try {
            if (members) {
                // The command line speaks in milliseconds and percent, the room in seconds and
                // shares: a lag of 40 becomes 0.04 and a loss of 5 becomes 0.05.
                RoomOptions room{.members = *members,
                                 .lag = Seconds{lagMs / 1000},
                                 .loss = lossPercent / 100,
                                 .slowestLoad = slowestLoad};
                // Set only when given, so that otherwise the room's own default holds.
                if (jitterMs) room.jitter = Seconds{*jitterMs / 1000};
                report = PlayRoom(module, settings, play, room);
            } else {
                report = Play(module, settings, play);
            }
        } catch (const ContentError& error) {
            // Content can have many faults at once, and each gets its own line. There is no report
            // in this case, so no JSON is printed.
            for (const Fault& fault : error.faults) std::cerr << fault.Text() << '\n';
            return 1;
        }
        // The failure goes to the error output to keep the standard output pure JSON, which is
        // printed for a failed play as well.
        if (!report.failure.empty()) std::cerr << "playthrough: " << report.failure << '\n';
        std::cout << report.Json() << '\n';
        return report.failure.empty() ? 0 : 1;
    });
}
