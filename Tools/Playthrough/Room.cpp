#include "Tools/Playthrough/Room.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "Engine/Core/Content/Content.h"
#include "Engine/Interaction/Interactable.h"
#include "Engine/Interaction/TrackedRig.h"
#include "Engine/Rooms/RoomClient.h"
#include "Engine/Web/HttpClient.h"
#include "Framework/Platform/Rooms/NetworkManager.h"
#include "Framework/Platform/Web/PlatformFunctions.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Services/Relay/SimulatedRelay.h"
#include "Tools/Playthrough/MenuRoad.h"
#include "Tools/Playthrough/NextModule.h"
#include "Tools/Playthrough/RoomPlatform.h"
#include "Tools/Playthrough/Trainee.h"

namespace tavik {
namespace {

constexpr Seconds kFrame{1.0 / 72};
/// Longer than any training takes in its own time: a fire watch alone is kept for thirty minutes after the
/// work, and a leave and a restart come on top of it.
constexpr Seconds kPatience = 90min;
/// The room's code where the room is made without the menu.
constexpr auto kCode = "TRAIN1";
/// How long a trainee on the Multiplayer tab waits for the trainer's room.
constexpr Seconds kRoomPatience = 5min;
/// Each trainee joins within this long of the one before.
constexpr double kLatestJoinSeconds = 3;
/// How long the room goes on after its trainees are done before every copy of a piece should lie alike:
/// the lag there and back, the copies' playback delay and a step's putting away of what was let go.
constexpr Seconds kSettle{3};
/// How long the training service may take over an answer on the wall clock, however loaded the machine.
constexpr std::chrono::milliseconds kServicePatience = 60s;

/// Thrown out of a trainee's frame when the room stops before that trainee has finished.
struct Stopped {};

/// Lets one thread run at a time: the room's, or one member's trainee until it asks for its next frame.
/// So the worlds are never touched by two threads at once, and every run goes alike.
class Baton {
public:
    /// From the room: lets `member` run until it waits for its next frame, or ends.
    void Give(int member) {
        std::unique_lock lock{mutex_};
        holder_ = member;
        changed_.notify_all();
        changed_.wait(lock, [&] { return holder_ == kRoom; });
    }
    /// From a member: hands back to the room, and waits for this member's next turn.
    void Pass(int member) {
        std::unique_lock lock{mutex_};
        holder_ = kRoom;
        changed_.notify_all();
        changed_.wait(lock, [&] { return holder_ == member; });
    }
    void Await(int member) {
        std::unique_lock lock{mutex_};
        changed_.wait(lock, [&] { return holder_ == member; });
    }
    void Return() {
        const std::lock_guard lock{mutex_};
        holder_ = kRoom;
        changed_.notify_all();
    }

private:
    static constexpr int kRoom = -1;
    std::mutex mutex_;
    std::condition_variable changed_;
    int holder_ = kRoom;
};

struct Member {
    enum class Stage { Waiting, Connecting, Joining, Loading, Playing };

    std::string name;
    std::unique_ptr<World> world;
    /// Through the menu: signed in, into the room and the module by its screens.
    std::unique_ptr<MenuRoad> road;
    /// Else the room is made for it, and this tells the module who it is.
    std::unique_ptr<RoomPlatform> platform;
    std::unique_ptr<Sight> sight;
    std::unique_ptr<Controls> controls;
    /// After the one before it is in the room.
    Seconds joinAfter{0};
    /// While loading, it has a frame in only one of so many.
    int loadEvery = 1;
    Stage stage = Stage::Waiting;
    Seconds stageSince{0};
    /// On the room's clock, since when it has been in the room.
    std::optional<Seconds> inRoomSince;
    /// It has been in the module, through the menu.
    bool reachedModule = false;
    /// As of the last frame, for the others' trainees to read.
    Sight::Progress progress;

    std::thread thread;
    bool ended = false;
    std::string failure;
    /// Which of the modules it is in, counting those that Next module leads on to, and what it did in each.
    size_t moduleAt = 0;
    std::vector<std::set<std::string>> done;
    /// What it did with its object out of view.
    std::vector<std::string> unseen;
    /// The steps of the modules that it has left by Next module.
    Report::Member earlier;

    RoomClient& Room() const { return world->Get<RoomClient>(); }
    bool IsLoading() const { return Room().SceneProgress() < 1; }
    bool WentBackToMenu() const {
        if (platform) return platform->LeftToMenu();
        return reachedModule && world->SceneName() == "Menu";
    }
};

/// Moves a member on towards playing: into the room, and through the loading of the module.
void Arrive(Member& member, const Member* before, bool trainer, const Catalogue::Module& module,
            SimulatedRelay& relay) {
    using Stage = Member::Stage;
    World& world = *member.world;
    const World::Scope scope{world};
    RoomClient& room = member.Room();
    const auto next = [&](Stage stage) {
        member.stage = stage;
        member.stageSince = world.Now();
    };
    switch (member.stage) {
    case Stage::Waiting:
        if (before &&
            (before->stage < Stage::Loading || before->world->Now() - before->stageSince < member.joinAfter))
            return;
        room.Connect({.userName = member.name, .connect = relay.Connector()});
        return next(Stage::Connecting);
    case Stage::Connecting:
        if (!room.IsConnected()) return;
        trainer ? room.CreateRoom(kCode) : room.JoinRoom(kCode);
        return next(Stage::Joining);
    case Stage::Joining:
        if (!room.InRoom()) return;
        // The trainer loads the module's scene for the room; the others follow it.
        if (trainer) room.LoadScene(module.scene);
        return next(Stage::Loading);
    case Stage::Loading:
        if (member.IsLoading() || world.SceneName() != module.scene) return;
        // The master makes the module for everyone, and for those who come later.
        if (trainer && !module.root.empty()) room.Spawn(Template{module.root});
        return next(Stage::Playing);
    case Stage::Playing: return;
    }
}

/// Where a piece ends on one member and not on the trainer, if anywhere: every copy should lie alike.
std::string Disagreement(const std::vector<std::unique_ptr<Member>>& members) {
    constexpr float kApart = 0.01f;
    std::map<std::string, Vec3> trainers;
    for (const Ref<Interactable>& piece : members.front()->world->FindAll<Interactable>(Search::All))
        trainers[piece->GetObject().Path()] = piece->GetObject().Position();
    for (const auto& member : members) {
        for (const Ref<Interactable>& piece : member->world->FindAll<Interactable>(Search::All)) {
            const Object& object = piece->GetObject();
            const auto there = trainers.find(object.Path());
            // The rigs' own parts are each member's.
            if (there == trainers.end() || !object.GetInParents<NetworkView>() ||
                object.GetInParents<TrackedRig>())
                continue;
            const float apart = glm::distance(there->second, object.Position());
            if (apart > kApart) {
                return Format("{}: {} ends {} m from where it is for the trainer", member->name,
                              object.Path(), std::round(apart * 100) / 100);
            }
        }
    }
    return {};
}

}  // namespace

Report PlayRoom(const std::string& module, WorldSettings settings, const PlayOptions& options,
                const RoomOptions& room) {
    const std::string contentFolder = settings.contentFolders.empty() ? "" : settings.contentFolders.front();
    if (room.members < 1) throw std::invalid_argument{"a room has at least one member"};
    if (!options.shots.empty() || options.leaveAt)
        throw std::invalid_argument{"a room is played without --shots and --leave-at"};
    Report report{.module = module};
    const unsigned seed = settings.seed;
    std::mt19937 random{seed};
    if (room.slowestLoad < 1)
        throw std::invalid_argument{"a member loads at least as fast as one frame in one"};
    SimulatedRelay relay{{.lag = room.lag, .loss = room.loss, .jitter = room.jitter, .seed = seed}};

    // A training of the product is reached as a classroom reaches it, through the menu: the trainer opens
    // a room for it, and the trainees join with the code that the trainer reads out.
    std::shared_ptr<LoopbackService> service;
    std::vector<std::unique_ptr<Member>> members;
    for (int i = 0; i < room.members; ++i) {
        auto& member = *members.emplace_back(std::make_unique<Member>());
        member.name = i == 0 ? "Trainer" : Format("Trainee{}", i);
        WorldSettings own = settings;
        own.seed = seed + static_cast<unsigned>(i);
        own.log = [log = settings.log, name = member.name](Log::Level level, const std::string& line) {
            if (log) log(level, name + ": " + line);
        };
        member.world = std::make_unique<World>(std::move(own));
        if (i == 0 && StartsFromTheMenu(member.world->GetContent(), module))
            service = std::make_shared<LoopbackService>(contentFolder);
        const World::Scope scope{*member.world};
        const e_UserRole role = i == 0 ? e_UserRole::trainer : e_UserRole::trainee;
        if (service) {
            member.road = std::make_unique<MenuRoad>(*member.world, module, service, member.name, role);
            NetworkManager::Settings().connect = relay.Connector();
            // The trainees type the trainer's code key by key: drawn from the seed, it is typed alike in
            // every run.
            PlatformFunctions::CodeDraw() =
                [codes = std::make_shared<std::mt19937>(seed + static_cast<unsigned>(i))](uint32_t below) {
                    return std::uniform_int_distribution<uint32_t>{0, below - 1}(*codes);
                };
        } else {
            member.platform = std::make_unique<RoomPlatform>(member.name, role);
            PlatformLink::Install(member.platform.get(), *member.platform);
        }
        member.sight = std::make_unique<Sight>(*member.world);
        member.controls = std::make_unique<Controls>(member.world->Get<XrInput>());
        if (i > 0) {
            member.joinAfter = Seconds{std::uniform_real_distribution{0.0, kLatestJoinSeconds}(random)};
            member.loadEvery = std::uniform_int_distribution{1, room.slowestLoad}(random);
        }
    }
    World& first = *members.front()->world;
    const auto& modules = first.GetContent().GetCatalogue().modules;
    const auto entry = modules.find(module);
    if (entry == modules.end()) throw std::invalid_argument{Format("there is no module '{}'", module)};
    // The module's walkthrough, and those of the modules that Next module leads on to.
    std::vector<Walkthrough> walkthroughs{options.walkthrough.empty()
                                              ? ModuleWalkthrough(first.GetContent(), module)
                                              : ReadWalkthrough(first.GetContent(), options.walkthrough)};
    for (const std::string& next : options.onTo) {
        if (!modules.contains(next)) throw std::invalid_argument{Format("there is no module '{}'", next)};
        walkthroughs.push_back(ModuleWalkthrough(first.GetContent(), next));
    }
    for (const auto& member : members) member->done.resize(walkthroughs.size());

    // Whose turn each step with actions is, given as the steps come, module by module: each module begins
    // with the trainer, as it does on its own.
    std::map<std::pair<size_t, std::string>, int> turns;
    std::vector<int> nextTurns(walkthroughs.size(), 0);
    const auto turn = [&](int me, const Sight::Progress& now) {
        const size_t at = members[static_cast<size_t>(me)]->moduleAt;
        const Walkthrough& walkthrough = walkthroughs[at];
        if (!walkthrough.steps.contains(now.step) || walkthrough.ForEveryone(now.step, now.subStep))
            return Whose::Mine;
        const auto [found, added] = turns.try_emplace(std::pair{at, now.step}, nextTurns[at]);
        if (int& nextTurn = nextTurns[at]; added) nextTurn = (nextTurn + 1) % room.members;
        if (found->second != me) return Whose::Others;
        for (const auto& other : members) {
            if (other->ended) continue;
            const Sight::Progress& there = other->progress;
            if (other->moduleAt != at || !there.started || there.step != now.step ||
                there.subStep != now.subStep)
                return Whose::Wait;
        }
        return Whose::Mine;
    };

    Baton baton;
    bool stop = false;
    // The room's clock, and the code that the trainer reads out: each written by one thread while it holds
    // the baton, and read by the others while they do.
    Seconds clock{0};
    std::string roomCode;
    // Into the room by the menu's screens, as a person goes: the trainer chooses the training on the
    // Multiplayer tab and starts the room; the trainees type its code.
    const auto throughTheMenu = [&](int i, Trainee& chooser, const std::function<void()>& frame) {
        Member& member = *members[static_cast<size_t>(i)];
        member.controls->Rest();
        member.road->SignIn(frame);
        member.road->ToRooms(chooser, frame);
        if (i == 0) {
            roomCode = member.road->ChooseForRoom(chooser, frame);
            member.road->OpenRoom(chooser, frame);
            return;
        }
        // They begin one after another, counted from the trainer's room, and type at their own pace.
        Seconds after{0};
        for (int k = 1; k <= i; ++k) after += members[static_cast<size_t>(k)]->joinAfter;
        const Member& trainer = *members.front();
        while (roomCode.empty() || !trainer.inRoomSince || clock - *trainer.inRoomSince < after) {
            if (clock > kRoomPatience) throw Stuck{"the trainer's room was not there to join"};
            frame();
        }
        member.road->JoinRoom(chooser, roomCode, frame);
    };
    for (int i = 0; i < room.members; ++i) {
        Member* const self = members[static_cast<size_t>(i)].get();
        self->thread = std::thread{[&, self, i] {
            Member& member = *self;
            baton.Await(i);
            {
                const World::Scope scope{*member.world};
                const TraineeSettings traits{
                    .hasty = options.hasty,
                    .frame = kFrame,
                    .seed = seed + static_cast<unsigned>(i),
                    .turn = [&, i](const Sight::Progress& now) { return turn(i, now); },
                    .unseen = &member.unseen};
                const auto frame = [&, i] {
                    if (stop) throw Stopped{};
                    baton.Pass(i);
                    if (stop) throw Stopped{};
                };
                try {
                    if (member.road) {
                        const Walkthrough none;
                        Trainee chooser{*member.sight, *member.controls, none, traits, frame};
                        throughTheMenu(i, chooser, frame);
                    }
                    Trainee trainee{*member.sight, *member.controls, walkthroughs.front(), traits, frame};
                    trainee.Play();
                    member.done.front() = trainee.Done();
                    // On together: the trainer's press takes the room along, and each member sees the next
                    // module start with its own environment.
                    for (size_t k = 1; k < walkthroughs.size(); ++k) {
                        if (const Ref<StepManager> ended = member.world->Find<StepManager>()) {
                            for (const auto& [name, step] : ended->Visits())
                                member.earlier.push_back({name, step->SubStepsEntered()});
                        }
                        const Walkthrough none;
                        Trainee hands{*member.sight, *member.controls, none, traits, frame};
                        GoOnTo(*member.world, hands, frame, options.onTo[k - 1], i == 0);
                        member.moduleAt = k;
                        Trainee next{*member.sight, *member.controls, walkthroughs[k], traits, frame};
                        next.Play();
                        member.done[k] = next.Done();
                    }
                } catch (const Stopped&) {
                    // Another member could not go on.
                } catch (const std::exception& error) {
                    member.failure = error.what();
                }
            }
            member.ended = true;
            baton.Return();
        }};
    }

    const auto playRounds = [&] {
        for (uint64_t round = 0;; ++round) {
            bool all = true;
            for (int i = 0; i < room.members; ++i) {
                if (!members[static_cast<size_t>(i)]->ended) baton.Give(i);
                all = all && members[static_cast<size_t>(i)]->ended;
            }
            if (all) return;
            for (size_t i = 0; i < members.size(); ++i) {
                Member& member = *members[i];
                if (!member.road)
                    Arrive(member, i == 0 ? nullptr : members[i - 1].get(), i == 0, entry->second, relay);
                const bool loading = member.IsLoading();
                if (loading && round % static_cast<uint64_t>(member.loadEvery) != 0) continue;
                const World::Scope scope{*member.world};
                // The menu waits on the service: each answer comes in the frame after its request, on
                // every machine, as the world's clock would wait on a person's headset.
                if (!HttpClient::Current().AwaitAnswers(kServicePatience) && member.failure.empty())
                    member.failure = "the training service did not answer for a minute";
                const double ms = MillisecondsOf([&] { member.world->Frame(kFrame); });
                if (member.road ? loading : member.stage != Member::Stage::Playing) {
                    report.loadMs += ms;
                } else {
                    report.frameMs.push_back(ms);
                }
                if (!member.inRoomSince && member.Room().InRoom()) member.inRoomSince = clock;
                if (member.road && !member.IsLoading() && member.world->SceneName() == entry->second.scene)
                    member.reachedModule = true;
                member.progress = member.sight->Now();
            }
            relay.Advance(kFrame);
            clock += kFrame;
            for (const auto& member : members) {
                if (member->WentBackToMenu() && member->failure.empty())
                    member->failure = "it went back to the menu";
                stop = stop || !member->failure.empty();
            }
            if (first.Now() > kPatience) {
                if (members.front()->failure.empty())
                    members.front()->failure = "the module went on for too long";
                stop = true;
            }
        }
    };
    // Whatever happens here, every trainee is let go of before its world ends.
    const auto release = [&] {
        stop = true;
        for (int i = 0; i < room.members; ++i) {
            if (!members[static_cast<size_t>(i)]->ended) baton.Give(i);
        }
        for (auto& member : members) member->thread.join();
    };
    double playMs = 0;
    try {
        playMs = MillisecondsOf([&] { playRounds(); });
    } catch (...) {
        release();
        throw;
    }
    release();
    report.simSeconds = first.Now().count();
    report.wallSeconds = playMs / 1000;

    for (const auto& member : members) {
        if (report.failure.empty() && !member->failure.empty())
            report.failure = member->name + ": " + member->failure;
        for (const std::string& unseen : member->unseen)
            report.unseen.push_back(member->name + ": " + unseen);
    }
    std::vector<std::set<std::string>> done(walkthroughs.size());
    std::vector<std::string> trainerSteps;
    for (const auto& member : members) {
        const World::Scope scope{*member->world};
        report.memberNames.push_back(member->name);
        std::vector<std::string>& acted = report.memberActed.emplace_back();
        for (const auto& each : member->done) acted.insert(acted.end(), each.begin(), each.end());
        Report::Member& steps = report.members.emplace_back();
        std::vector<std::string> names;
        for (const Report::Step& step : member->earlier) {
            steps.push_back(step);
            names.push_back(step.name);
        }
        const Ref<StepManager> manager = member->world->Find<StepManager>();
        if (!manager) {
            if (report.failure.empty()) report.failure = member->name + ": the module did not start";
            continue;
        }
        for (const auto& [name, step] : manager->Visits()) {
            steps.push_back({name, step->SubStepsEntered()});
            names.push_back(name);
        }
        if (trainerSteps.empty()) trainerSteps = names;
        if (report.failure.empty() && names != trainerSteps)
            report.failure = member->name + ": went through other steps than the trainer";
        if (report.failure.empty() && member->world->FailureCount() > 0)
            report.failure = member->name + ": a hook, handler or routine failed";
        for (size_t k = 0; k < done.size(); ++k)
            done[k].insert(member->done[k].begin(), member->done[k].end());
    }
    for (size_t k = 0; k < walkthroughs.size() && report.failure.empty(); ++k)
        report.failure = NeverCame(walkthroughs[k], done[k], true);
    if (report.failure.empty()) {
        // Every member went on as far: the trainer's steps are everyone's.
        for (size_t k = 1; k < walkthroughs.size(); ++k) report.wentOnTo.push_back(options.onTo[k - 1]);
    }
    // The room after its trainees are done, every member's world and the network going on together.
    const auto frameAll = [&] {
        for (const auto& member : members) {
            const World::Scope scope{*member->world};
            HttpClient::Current().AwaitAnswers(kServicePatience);
            member->world->Frame(kFrame);
        }
        relay.Advance(kFrame);
    };
    // The last trainee may end as the last piece is let go: where it lies reaches the others over the
    // network, and is played back a moment late, before the copies are compared.
    if (report.failure.empty()) {
        for (Seconds settled{0}; settled < kSettle; settled += kFrame) frameAll();
        report.failure = Disagreement(members);
    }
    if (report.failure.empty()) report.failure = UnseenFailure(report, options);
    if (!report.failure.empty() || !service) return report;

    // Each member's evaluation answers are in the service under that member's own name.
    for (const auto& member : members) {
        const World::Scope scope{*member->world};
        const std::string missing = member->road->MissingAnswers(frameAll);
        if (!missing.empty()) {
            report.failure = member->name + ": " + missing;
            break;
        }
    }
    return report;
}

}  // namespace tavik
