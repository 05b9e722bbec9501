#include "Tools/Playthrough/Playthrough.h"

#include "App/OpenModule.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Tools/Playthrough/Shots.h"

namespace tavik {
namespace {

constexpr Seconds kFrame{1.0 / 72};
constexpr Seconds kPatience = 10min;

double MillisecondsOf(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

}  // namespace

Report Play(const std::string& module, WorldSettings settings, const PlayOptions& options) {
    Report report{.module = module};
    std::optional<Shots> shots;
    if (!options.shots.empty()) shots.emplace(options.shots);
    World world{std::move(settings)};
    const auto frame = [&] { world.Frame(kFrame); };

    const auto load = OpenModule(world, module);
    while (!load->done) report.loadMs += MillisecondsOf(frame);
    const Ref<StepManager> manager = world.Find<StepManager>();

    // A step has ended when the next one has begun, or when the module has finished.
    size_t stepsBegun = manager ? manager->Visits().size() : 0;
    const auto afterFrame = [&] {
        if (!shots || !manager) return;
        const auto& visits = manager->Visits();
        const bool finished = manager->IsFinished();
        if (visits.size() == stepsBegun && !finished) return;
        const size_t ended = finished ? visits.size() : visits.size() - 1;
        if (ended > 0) shots->Take(world, visits[ended - 1].name);
        stepsBegun = visits.size();
    };

    const double playMs = MillisecondsOf([&] {
        while (manager && !manager->IsFinished() && world.Now() < kPatience) {
            report.frameMs.push_back(MillisecondsOf(frame));
            afterFrame();
        }
    });
    report.simSeconds = world.Now().count();
    report.wallSeconds = (report.loadMs + playMs) / 1000;
    if (shots) report.drawing = std::pair{shots->Most().drawCalls, shots->Most().triangles};

    if (!manager) {
        report.failure = "the module did not start";
        return report;
    }
    Report::Member& member = report.members.emplace_back();
    for (const auto& [name, step] : manager->Visits()) member.push_back({name, step->SubStepsEntered()});
    if (!manager->IsFinished()) report.failure = "the module did not reach its end";
    if (world.FailureCount() > 0) report.failure = "a hook, handler or routine failed";
    return report;
}

}  // namespace tavik
