#include "Tools/Playthrough/Playthrough.h"

#include "App/OpenModule.h"
#include "Engine/Web/HttpClient.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Tools/Playthrough/LeaveToMenu.h"
#include "Tools/Playthrough/MenuRoad.h"
#include "Tools/Playthrough/NextModule.h"
#include "Tools/Playthrough/Shots.h"
#include "Tools/Playthrough/Trainee.h"

namespace tavik {
namespace {

constexpr Seconds kFrame{1.0 / 72};
/// Longer than any training takes in its own time from each of its starts: a fire watch alone is kept for
/// thirty minutes after the work.
constexpr Seconds kPatience = 90min;

/// Thrown out of the trainee's frame when it is time to leave.
struct Leaving {};

}  // namespace

Report Play(const std::string& module, WorldSettings settings, const PlayOptions& options) {
    Report report{.module = module};
    std::optional<Shots> shots;
    if (!options.shots.empty()) shots.emplace(options.shots);
    const unsigned seed = settings.seed;
    const std::string contentFolder = settings.contentFolders.empty() ? "" : settings.contentFolders.front();
    World world{std::move(settings)};
    const World::Scope scope{world};
    Walkthrough walkthrough = options.walkthrough.empty()
                                  ? ModuleWalkthrough(world.GetContent(), module)
                                  : ReadWalkthrough(world.GetContent(), options.walkthrough);
    const auto loadFrame = [&] {
        const double ms = MillisecondsOf([&] { world.Frame(kFrame); });
        report.loadLongestFrameMs = std::max(report.loadLongestFrameMs, ms);
        ++report.loadFrames;
        return ms;
    };
    const auto load = [&](std::shared_ptr<const SceneLoad> loading) {
        while (!loading->done) report.loadMs += loadFrame();
        return loading->faults.empty();
    };
    const Sight sight{world};
    Controls controls{world.Get<XrInput>()};
    const TraineeSettings traits{
        .hasty = options.hasty, .frame = kFrame, .seed = seed, .unseen = &report.unseen};

    // A training of the product is reached as a trainee reaches it: signed in, through the menu's list.
    std::optional<MenuRoad> road;
    if (StartsFromTheMenu(world.GetContent(), module)) road.emplace(world, module, contentFolder);
    // The menu waits on the service: while a call is on its way, a frame waits for the network first, as
    // the world's clock would on a person's headset.
    // The frames in which the menu's choice loads count as the load's, as they do without the menu; the
    // time they take is in the menu's, which is all counted as loading.
    const auto menuFrame = [&] {
        if (!HttpClient::Current().AwaitAnswers(60s))
            throw Stuck{"the training service did not answer for a minute"};
        if (world.IsLoading()) {
            loadFrame();
        } else {
            report.frameMs.push_back(MillisecondsOf([&] { world.Frame(kFrame); }));
        }
    };
    const auto beforeAction = [&](const std::string& moment) {
        if (shots) shots->Take(world, moment);
    };
    const Walkthrough none;
    const auto throughTheMenu = [&] {
        Trainee chooser{sight, controls, none, traits, menuFrame, beforeAction};
        report.loadMs += MillisecondsOf([&] { road->Start(chooser, menuFrame); });
    };
    Seconds startedAt{0};
    try {
        if (road) {
            controls.Rest();
            road->SignIn(menuFrame);
            report.signInSeconds = road->SignInSeconds();
            throughTheMenu();
        } else if (!load(OpenModule(world, module))) {
            report.failure = "the module's scene did not load";
            return report;
        }
    } catch (const Stuck& stuck) {
        report.failure = stuck.what();
        return report;
    }
    // Through the menu, the module starts after the sign-in; else with the world.
    if (road) startedAt = world.Now();

    // A step has ended when the next one has begun, or when the module has finished.
    Ref<StepManager> manager;
    size_t stepsBegun = 0;
    bool endShot = false;
    const auto afterFrame = [&] {
        if (!shots || !manager || endShot) return;
        const auto& visits = manager->Visits();
        const bool finished = manager->IsFinished();
        if (visits.size() == stepsBegun && !finished) return;
        endShot = finished;
        const size_t ended = finished ? visits.size() : visits.size() - 1;
        if (ended > 0) shots->Take(world, visits[ended - 1].name);
        stepsBegun = visits.size();
    };
    // When to leave, counted from each start of the module.
    std::vector<Seconds> leaves = options.leaveAfter;
    if (options.leaveAt) leaves.insert(leaves.begin(), *options.leaveAt);
    size_t left = 0;
    const auto frame = [&] {
        if (left < leaves.size() && world.Now() - startedAt >= leaves[left]) throw Leaving{};
        if (world.Now() - startedAt > kPatience) throw Stuck{"the module went on for too long"};
        if (!manager) manager = world.Find<StepManager>();
        report.frameMs.push_back(MillisecondsOf([&] { world.Frame(kFrame); }));
        afterFrame();
    };

    std::set<std::string> done;
    // The steps of the modules that Next module has led on from, and what their walkthroughs left undone.
    Report::Member earlier;
    std::string undone;
    const auto goOn = [&] {
        for (const std::string& next : options.onTo) {
            if (const std::string missing = NeverCame(walkthrough, done); !missing.empty() && undone.empty())
                undone = missing;
            for (const auto& [name, step] : manager->Visits())
                earlier.push_back({name, step->SubStepsEntered()});
            Trainee hands{sight, controls, none, traits, frame, beforeAction};
            GoOnTo(world, hands, frame, next, true);
            report.wentOnTo.push_back(next);
            manager = world.Find<StepManager>();
            stepsBegun = 0;
            endShot = false;
            const Walkthrough its = ModuleWalkthrough(world.GetContent(), next);
            Trainee trainee{sight, controls, its, traits, frame, beforeAction};
            trainee.Play();
            done = trainee.Done();
            walkthrough = its;
        }
    };
    const double playMs = MillisecondsOf([&] {
        while (true) {
            Trainee trainee{sight, controls, walkthrough, traits, frame, beforeAction};
            try {
                if (options.chaos && left == 0) trainee.Chaos(*options.chaos);
                trainee.Play();
                done = trainee.Done();
                goOn();
                return;
            } catch (const Leaving&) {
                ++left;
                manager = {};
                stepsBegun = 0;
                endShot = false;
                if (road) {
                    try {
                        Trainee leaver{sight, controls, none, traits, menuFrame, beforeAction};
                        road->BackToMenu(leaver, menuFrame);
                        // Back in the lobby the trainee stands where the menu is put before it, not where
                        // the steps of the training had taken them in the room they play in.
                        controls.Rest();
                        throughTheMenu();
                    } catch (const Stuck& stuck) {
                        report.failure = stuck.what();
                        return;
                    }
                } else if (!load(LeaveToMenuAndRestart(world, module))) {
                    report.failure = "the module's scene did not load again";
                    return;
                }
                startedAt = world.Now();
            } catch (const Stuck& stuck) {
                report.failure = stuck.what();
                return;
            }
        }
    });
    for (size_t i = 0; i < left; ++i) report.leftAt.push_back(leaves[i].count());
    report.simSeconds = world.Now().count();
    report.wallSeconds = (report.loadMs + playMs) / 1000;
    if (shots) report.drawing = std::pair{shots->Most().drawCalls, shots->Most().triangles};

    if (!manager) manager = world.Find<StepManager>();
    if (!manager) {
        if (report.failure.empty()) report.failure = "the module did not start";
        return report;
    }
    Report::Member& member = report.members.emplace_back(earlier);
    for (const auto& [name, step] : manager->Visits()) member.push_back({name, step->SubStepsEntered()});
    if (!report.failure.empty()) return report;
    report.failure = undone.empty() ? NeverCame(walkthrough, done) : undone;
    if (!report.failure.empty()) return report;
    if (world.FailureCount() > 0) report.failure = "a hook, handler or routine failed";
    if (road && report.failure.empty()) report.failure = road->MissingAnswers(menuFrame);
    if (report.failure.empty()) report.failure = UnseenFailure(report, options);
    return report;
}

std::string UnseenFailure(const Report& report, const PlayOptions& options) {
    if (report.unseen.empty() || options.allowUnseen) return {};
    return Format("{} action{} made with {} object out of view, the first at {}", report.unseen.size(),
                  report.unseen.size() == 1 ? " was" : "s were", report.unseen.size() == 1 ? "its" : "their",
                  report.unseen.front());
}

std::vector<Seconds> SeededLeaves(const std::string& module, const WorldSettings& settings,
                                  const PlayOptions& options, int count) {
    PlayOptions once = options;
    once.leaveAt.reset();
    once.leaveAfter.clear();
    once.shots.clear();
    const Report first = Play(module, settings, once);
    if (!first.failure.empty()) throw Stuck{"without leaving: " + first.failure};
    std::mt19937 random{settings.seed};
    // Not in the last moments, which are the lingering after the end.
    std::uniform_real_distribution<double> moment{0, 0.9 * first.simSeconds};
    std::vector<Seconds> moments;
    for (int i = 0; i < count; ++i) moments.emplace_back(moment(random));
    return moments;
}

}  // namespace tavik
