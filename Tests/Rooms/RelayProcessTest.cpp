/*
 * Runs the real relay program as a child process and checks rooms, ownership, lost members,
 * refused messages and voice over UDP. RelayProcess starts the program and learns its port from
 * its log; UdpRoom connects users to that address through endpoints that can be silenced. All
 * waiting is in real time, because the relay keeps its own clock. Users are taken down while the
 * relay still runs, and the relay is killed and reaped at the end even if a test stops early.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "Engine/Devices/Sound/Speakers.h"
#include "Engine/Rooms/Voice/VoiceView.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Tests/Framework/SyncBench.h"
#include "Tests/Rooms/Users.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/ToneMicrophone.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A tavik-relay process on a loopback port that the system chose for it, which the test ends by its id.
class RelayProcess {
public:
    // Returns only when the relay has said where it listens, so Address() is ready for the first
    // user. If it never does, the address stays empty and the failure shows the log.
    RelayProcess() : output_{folder_.Path() + "/relay.log"} {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // File actions run in the order they were added, so standard error joins the log only
        // because standard output has already been pointed at it.
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        // Port 0: no other relay can have it, as one chosen here beforehand could be taken meanwhile.
        std::string program = TAVIK_RELAY_PROGRAM, listen = "--listen", any = "127.0.0.1:0";
        // posix_spawn wants writable strings and a null pointer at the end, hence the local
        // std::string copies, which live until the call returns.
        char* arguments[] = {program.data(), listen.data(), any.data(), nullptr};
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &files, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&files);
        address_ = ListeningAddress();
        EXPECT_FALSE(address_.empty()) << "the relay did not say where it listens:\n" << Output();
    }
    ~RelayProcess() { Kill(); }

    void Kill() {
        // May be called by a test and again by the destructor. It also covers a failed start:
        // kill() with 0 would signal the test's own process group.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Without the wait the ended child would stay behind as a zombie.
        waitpid(pid_, nullptr, 0);
        // Once reaped, the id may be given to another process, so it must not be used again.
        pid_ = 0;
    }
    const std::string& Address() const { return address_; }
    std::string Output() const {
        std::ifstream file{output_};
        return std::string{std::istreambuf_iterator<char>{file}, {}};
    }

private:
    /// What the relay prints once it listens, read as it appears; the wait is in real time.
    std::string ListeningAddress() const {
        static const std::regex listening{"listening on (127\\.0\\.0\\.1:[1-9][0-9]*)"};
        const auto until = std::chrono::steady_clock::now() + 60s;
        std::smatch found;
        // The first round searches an empty string; each later one reads the whole log afresh.
        for (std::string output; std::chrono::steady_clock::now() < until; output = Output()) {
            // The match points into `output`, so the address is copied into the returned string
            // while that is still alive.
            if (std::regex_search(output, found, listening)) return found[1];
            std::this_thread::sleep_for(10ms);
        }
        return {};
    }

    // Declared before output_, whose initial value is built from this folder's path. The folder
    // also outlives the process, which the destructor body kills before any member goes.
    TemporaryFolder folder_;
    std::string address_;
    std::string output_;
    pid_t pid_ = 0;
};

/// A connection that can be made to fall silent at once, as when its program is killed.
struct Killable : ClientEndpoint {
    std::unique_ptr<ClientEndpoint> inner;
    // Shared with the test, which sets it through UdpRoom::killSwitches while the room client owns
    // the endpoint itself.
    std::shared_ptr<bool> killed = std::make_shared<bool>(false);

    // The word enum is needed because Channel is also the name of a function, used below to take
    // one side of the recorded sound, and that hides the type.
    void Send(std::span<const uint8_t> message, enum Channel channel) override {
        if (!*killed) inner->Send(message, channel);
    }
    void Flush() override {
        if (!*killed) inner->Flush();
    }
    // A killed connection yields no events, not even Disconnected, and Close() sends no goodbye.
    // The relay can notice the loss only from the silence.
    bool Poll(NetEvent& event) override { return !*killed && inner->Poll(event); }
    void Close() override {
        if (!*killed) inner->Close();
    }
};

/// Users over real UDP: each frame lasts as long as it really took, since the relay keeps real time.
struct UdpRoom : Users {
    RelayProcess relay;
    std::map<std::string, std::shared_ptr<bool>> killSwitches;

    /// The limit is far beyond what a loaded machine takes: only a fault reaches it.
    bool RunUntil(const std::function<bool()>& condition, Seconds limit = 90s) {
        return RunUntilInRealTime(condition, limit);
    }
    void Run(Seconds duration) {
        // The condition never holds, so the full duration passes.
        RunUntil([] { return false; }, duration);
    }

    User& Connect(std::string name, const std::string& scene = "RoomBoard") {
        User& user = Add(name);
        user.Open(scene);
        // The connector keeps this reference. Entries of a std::map stay where they are when
        // others are added, so later users do not invalidate it.
        auto& kill = killSwitches[name];
        user.Room().Connect(
            {.relay = relay.Address(), .userName = name, .connect = [&kill](const std::string& address) {
                 auto endpoint = std::make_unique<Killable>();
                 endpoint->inner = ConnectEnet(ParseHostPort(address));
                 // Publishes the flag of the endpoint just made, so the switch under this name
                 // acts on the user's current connection.
                 kill = endpoint->killed;
                 return endpoint;
             }});
        EXPECT_TRUE(RunUntil([&] { return user.Room().IsConnected(); })) << name << " did not connect";
        return user;
    }
    User& Join(std::string name, bool create = false, const std::string& scene = "RoomBoard") {
        User& user = Connect(std::move(name), scene);
        // The first user must create the room before others can join it by its code.
        create ? user.Room().CreateRoom("AB12CD") : user.Room().JoinRoom("AB12CD");
        EXPECT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
        return user;
    }
    // The relay is a member here and the users belong to the base, so they would otherwise outlive
    // it. They leave in reverse order of joining.
    ~UdpRoom() {
        while (!all.empty()) all.pop_back();
    }
};

TEST(RelayProcess, SharesARoomOverUdp) {
    UdpRoom room;
    User& trainer = room.Join("Trainer", true);
    User& asha = room.Join("Asha");
    // Actor numbers follow the order of joining; "from 1" below therefore means the trainer.
    EXPECT_THAT(asha.Room().Members(), ElementsAre(RoomMember{1, "Trainer"}, RoomMember{2, "Asha"}));

    // Calls to others and to all, some of them kept for later.
    const Ref<NetworkView> board = trainer.View("Board");
    board->Call("Say", NetworkView::Others, std::string{"to others"});
    board->CallBuffered("Say", NetworkView::All, std::string{"kept 1"});
    board->CallBuffered("Say", NetworkView::All, std::string{"kept 2"});
    ASSERT_TRUE(room.RunUntil([&] { return asha.Heard("Board")->heard.size() == 3; }));
    EXPECT_THAT(asha.Heard("Board")->heard,
                ElementsAre("to others from 1", "kept 1 from 1", "kept 2 from 1"));
    // All includes the sender and Others does not, so the trainer hears two of the three calls.
    EXPECT_THAT(trainer.Heard("Board")->heard, ElementsAre("kept 1 from 1", "kept 2 from 1"));

    // A network object by template name, with a buffered call to one of its views.
    const Ref<Object> token = trainer.Room().Spawn({"RoomToken"}, {{0, 1, 0}, kNoRotation});
    // The view's id is the same for every member, so it finds each user's own copy of the lid.
    const uint32_t lid = token->Part("Lid")->Get<NetworkView>()->ViewId();
    trainer.Room().FindView(lid)->CallBuffered("Say", NetworkView::Others, std::string{"lid"});
    ASSERT_TRUE(room.RunUntil([&] {
        return asha.Room().FindView(lid) && !asha.Room().FindView(lid)->Get<Receiver>()->heard.empty();
    }));

    // Ownership moves, and the owner's values stream to the others.
    asha.View("Slot")->RequestOwnership();
    // Set without waiting for the ownership to arrive. The trainer sees it only when Asha streams
    // it as the owner.
    asha.Heard("Slot")->place = {3, 0, 4};
    ASSERT_TRUE(room.RunUntil([&] { return trainer.Heard("Slot")->place == Vec3{3, 0, 4}; }));
    EXPECT_EQ(trainer.View("Slot")->OwnerActor(), 2);

    // A late joiner hears the buffered calls in order, and finds the object.
    User& ravi = room.Join("Ravi");
    // Two and not three: the call to the others was not buffered, so a late joiner never gets it.
    ASSERT_TRUE(
        room.RunUntil([&] { return ravi.Heard("Board")->heard.size() == 2 && ravi.Room().FindView(lid); }));
    EXPECT_THAT(ravi.Heard("Board")->heard, ElementsAre("kept 1 from 1", "kept 2 from 1"));
    EXPECT_TRUE(room.RunUntil([&] { return ravi.Heard("Slot")->place == Vec3{3, 0, 4}; }));

    // Destroyed, it goes everywhere, and takes its buffered call with it.
    trainer.Room().Despawn(token);
    ASSERT_TRUE(room.RunUntil([&] { return !asha.Room().FindView(lid) && !ravi.Room().FindView(lid); }));
    User& late = room.Join("Late");
    // Time for a wrongly kept object, or a call to its lid, to arrive before its absence is
    // checked.
    room.Run(300ms);
    EXPECT_FALSE(late.Room().FindView(lid));
    EXPECT_EQ(late.Heard("Board")->heard.size(), 2u);
    EXPECT_GT(late.Room().RoundTripMs(), 0);
    EXPECT_LT(late.Room().RoundTripMs(), 200);
    EXPECT_THAT(room.relay.Output(), HasSubstr("room AB12CD opened"));
}

TEST(RelayProcess, MirrorsAGrabToTheOthersWhoseCopyOfThePieceLocks) {
    UdpRoom room;
    std::vector<std::unique_ptr<FakePlatform>> platforms;
    // Joins and then sets up a platform with the user's role inside that user's world. The
    // platforms are declared after the room, so they are gone before the users are.
    const auto join = [&](const char* name, bool create) -> User& {
        User& user = room.Join(name, create, kSyncBench);
        const World::Scope scope{user};
        platforms.push_back(
            std::make_unique<FakePlatform>(create ? e_UserRole::trainer : e_UserRole::trainee));
        return user;
    };
    User& trainer = join("Trainer", true);
    User& asha = join("Asha", false);
    const Recording grabbed{asha.At<InteractableEventSync>("Piece")->Grabbed};

    {
        const World::Scope scope{trainer};
        Trainee hands{trainer};
        // The hand has to be at the piece before it closes, or there is nothing within reach to
        // grab.
        hands.Put(Hand::Right, trainer.At("Piece")->Position());
        hands.Grip(Hand::Right, 1);
    }
    ASSERT_TRUE(room.RunUntil([&] { return !grabbed.empty(); }));
    // The event names the right hand in Asha's own world, the counterpart of the one that grabbed
    // in the trainer's.
    EXPECT_EQ(grabbed.front(), asha.At<Interactor>("RightHand"));
    EXPECT_FALSE(asha.At<Interactable>("Piece")->IsEnabled());
    EXPECT_EQ(asha.View("Piece")->OwnerActor(), 1);
}

TEST(RelayProcess, TellsTheOthersOfAKilledMemberAndEveryoneOfAKilledRelay) {
    UdpRoom room;
    room.Join("Trainer", true);
    User& asha = room.Join("Asha");
    User& ravi = room.Join("Ravi");
    const Recording left{ravi.Room().MemberLeft};
    const Recording master{ravi.Room().MasterChanged};
    *room.killSwitches["Trainer"] = true;
    // The trainer's end falls silent without closing, so this waits until the relay gives the
    // member up.
    ASSERT_TRUE(room.RunUntil([&] { return !master.empty(); }, 90s));
    EXPECT_THAT(left, ElementsAre(RoomMember{1, "Trainer"}));
    // The trainer was actor 1 and master; the role passes to actor 2, Asha.
    EXPECT_THAT(master, ElementsAre(2));
    EXPECT_TRUE(asha.Room().IsMaster());

    const Recording ashaLost{asha.Room().Disconnected};
    const Recording raviLost{ravi.Room().Disconnected};
    room.relay.Kill();
    ASSERT_TRUE(room.RunUntil([&] { return !ashaLost.empty() && !raviLost.empty(); }, 90s));
    EXPECT_THAT(ashaLost, ElementsAre(HasSubstr("lost")));
    EXPECT_FALSE(asha.Room().IsConnected());
    EXPECT_FALSE(ravi.Room().InRoom());
}

TEST(RelayProcess, ClosesOnlyTheConnectionOfABadSender) {
    UdpRoom room;
    User& trainer = room.Join("Trainer", true);
    User& asha = room.Join("Asha");
    // Joins as a bare connection, without a room client that would keep to the rules, lets `bad`
    // send its message, and returns the relay's reason for refusing. It finishes only when the
    // relay has closed the connection, so each use checks the refusal and the closing together.
    const auto misbehave = [&](std::function<void(ClientEndpoint&)> bad) {
        auto raw = ConnectEnet(ParseHostPort(room.relay.Address()));
        NetEvent event;
        std::string refused, lost;
        // Serves as the condition of RunUntil, so it runs once a frame and keeps this connection
        // going beside the users'.
        const auto listen = [&] {
            while (raw->Poll(event)) {
                if (event.type == NetEvent::Type::Connected) {
                    raw->Send(Encode(msg::Hello{.name = "Raw"}), Channel::Reliable);
                    raw->Send(Encode(msg::JoinRoom{"AB12CD"}), Channel::Reliable);
                }
                // Sending only after the join is confirmed makes the refusal one of the message
                // itself, not of a stranger to the room.
                if (event.type == NetEvent::Type::Received &&
                    std::holds_alternative<msg::RoomJoined>(*Decode(event.data))) {
                    bad(*raw);
                }
                if (event.type == NetEvent::Type::Received &&
                    std::holds_alternative<msg::Refused>(*Decode(event.data))) {
                    refused = std::get<msg::Refused>(*Decode(event.data)).reason;
                }
                if (event.type == NetEvent::Type::Disconnected) lost = event.reason;
            }
            raw->Flush();
            return !lost.empty();
        };
        EXPECT_TRUE(room.RunUntil(listen));
        return refused;
    };
    EXPECT_THAT(misbehave([](ClientEndpoint& raw) {
                    // Raw bytes instead of an encoded message, so that it is the relay's decoding
                    // that fails.
                    raw.Send(Bytes{5, 7, 0}, Channel::Reliable);
                }),
                HasSubstr("ends too soon"));
    EXPECT_THAT(misbehave([](ClientEndpoint& raw) {
                    raw.Send(Encode(msg::LoadScene{"RoomYard"}), Channel::Reliable);
                }),
                HasSubstr("only the master"));
    EXPECT_THAT(misbehave([&](ClientEndpoint& raw) {
                    const uint32_t board = trainer.View("Board")->ViewId();
                    // The trainer owns the board. If the relay passed this on, Asha's copy would
                    // show 9 instead of the 0 checked at the end.
                    raw.Send(Encode(msg::Stream{1, {{board, 0, {int32_t{9}}}}}), Channel::Unreliable);
                }),
                HasSubstr("does not own"));

    // The room must have survived all three: the users are still connected and calls still get
    // through.
    trainer.View("Board")->Call("Say", NetworkView::Others, std::string{"still here"});
    ASSERT_TRUE(room.RunUntil([&] { return !asha.Heard("Board")->heard.empty(); }));
    EXPECT_THAT(asha.Heard("Board")->heard, ElementsAre("still here from 1"));
    EXPECT_EQ(asha.SceneName(), "RoomBoard");
    EXPECT_EQ(asha.Heard("Board")->number, 0);
}

TEST(RelayProcess, CarriesAToneSpokenByOneMemberToTheOthersEars) {
    UdpRoom room;
    User& trainer = room.Join("Trainer", true);
    User& asha = room.Join("Asha");
    trainer.Get<Microphone>().Attach(std::make_unique<ToneMicrophone>(trainer, 440));
    for (User* user : {&trainer, &asha}) {
        const World::Scope scope{*user};
        user->Instantiate({"RoomHeadset"});
        user->Room().Spawn({"RoomAvatar"}, {{0, 0, user == &trainer ? 2.0f : -2.0f}, kNoRotation});
    }
    // Asha hears through a sound device in memory, as much as each frame lasted.
    Speakers& ears = Speakers::AttachLoopback(asha);
    std::vector<float> heard;
    // Carries the fraction of a sample from frame to frame. A frame of 0.0167 s is due 801.6
    // samples: 801 are rendered and 0.6 is kept, so the total does not drift from real time.
    double due = 0;
    const auto listen = [&] {
        due += room.frame.count() * 48000;
        const auto samples = static_cast<int>(due);
        due -= samples;
        const std::vector<float> rendered = ears.Render(samples);
        heard.insert(heard.end(), rendered.begin(), rendered.end());
    };
    // In Asha's world the voice view that is not hers belongs to the trainer. The result is empty
    // until that avatar has arrived, so callers test it before use.
    const auto mouth = [&]() -> Ref<VoiceSpeaker> {
        for (const Ref<VoiceView>& view : asha.FindAll<VoiceView>()) {
            if (!view->Get<NetworkView>()->IsMine()) return view->speaker;
        }
        return {};
    };
    ASSERT_TRUE(room.RunUntil(
        [&] {
            // Rendering goes on while waiting, so sound is drawn from the device at the pace of
            // real time.
            listen();
            return mouth() && mouth()->GetCounts().played >= 100;
        },
        60s))
        << "the trainer's voice did not reach Asha";
    // Drops the silence and the uneven start, so that only settled sound is measured.
    heard.clear();
    ASSERT_TRUE(room.RunUntil(
        [&] {
            listen();
            // The samples of the two channels alternate, so one second is 2 * 48000 values.
            return heard.size() >= 2 * 48000;
        },
        30s));

    // The last second carries the tone at a sensible level, and little else.
    const std::vector<float> left = Channel(heard, 0);
    std::vector<float> tone;
    // Measures the tone in windows of 4800 samples, a tenth of a second each, which gives at least
    // ten.
    for (size_t at = 0; at + 4800 <= left.size(); at += 4800)
        tone.push_back(AmplitudeAt({left.data() + at, 4800}, 440));
    std::ranges::sort(tone);
    // The median lets a few gaps in the voice pass: of ten sorted windows, index 5 is the sixth
    // weakest, so five poor ones do not decide the result.
    EXPECT_GT(tone[tone.size() / 2], 0.12f);
    EXPECT_LT(tone[tone.size() / 2], 0.5f);
    // Over the first half second, a pitch that nobody spoke must stay below a fifth of the tone,
    // which noise or heavy distortion would break.
    EXPECT_LT(AmplitudeAt({left.data(), 4800 * 5}, 1000), tone[tone.size() / 2] / 5);
    EXPECT_EQ(mouth()->GetCounts().faulty, 0);
}

}  // namespace
}  // namespace tavik
