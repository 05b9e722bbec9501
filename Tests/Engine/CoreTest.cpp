/*
 * Exercises hook order, scene loading, transforms, events and coroutines, mostly on small worlds
 * that the tests build themselves. Chatty writes its hooks to the log and Ticker counts
 * resumptions and event calls, so a test runs the world for some simulated time and then compares
 * log lines or counters. Time moves in 20 ms frames, and effects that wait for a frame show after
 * the next Run.
 */
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

template <int Order>
class Chatty : public Component {
public:
    int ExecutionOrder() const override { return Order; }
    void OnCreate() override { Say("create"); }
    void OnStart() override { Say("start"); }
    void OnFrame() override { Say("frame"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }

private:
    void Say(std::string_view hook) { Log::Info("{} {}", hook, GetObject().name); }
};
struct Early : Chatty<-1> {};
struct Late : Chatty<1> {};

struct Ticker : Component {
    int timed = 0, free = 0, heard = 0;

    TimedRoutine Timed() {
        for (;; ++timed) co_await Wait(1s);
    }
    Routine Free() {
        for (;; ++free) co_await Wait(1s);
    }
    Routine Use(Ref<Object> object, Seconds delay) {
        co_await Wait(delay);
        object->Hide();
    }
    Routine CountAfter(Routine first) {
        co_await first;
        ++heard;
    }
    void Hear(int amount) { heard += amount; }
};

TEST(World, RunsHooksInExecutionOrderOnceActive) {
    TestWorld world;
    world.classes->Add<Early, Late>();
    world.Open(R"(
        - {id: B, Late: ~}
        - {id: A, Early: ~}
        - {id: Hidden, active: false, children: [{id: C, Early: ~}]})");
    // Early's order of -1 puts A before B although B comes first in the scene, and C stays silent
    // under its inactive parent.
    EXPECT_THAT(world.log, ElementsAre("create A", "create B", "start A", "start B", "frame A", "frame B"));

    world.log.clear();
    world.At("Hidden")->Show();
    const Ref<Object> b = world.At("B");
    b->Destroy();
    // Destroy takes effect in the next run: until then the reference holds, and B still gets its
    // frame before disable and destroy.
    EXPECT_TRUE(b);
    world.Run(20ms);
    EXPECT_THAT(world.log, ElementsAre("create C", "start C", "frame A", "frame C", "frame B", "disable B",
                                       "destroy B"));
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Hide(), MissingReference);
}

TEST(World, LoadsOverSeveralFramesAndKeepsWhatLasts) {
    TestWorld world{"- {id: Lasting, children: [{id: Inner}]}\n- {id: Passing}"};
    world.At("Inner")->KeepAcrossScenes();
    world.folder.Write("large.yaml", "- {id: Many, repeat: {row: 450}, Animator: ~}");

    const auto load = world.LoadScene("large");
    std::vector<float> progress;
    for (; !load->done; world.Run(20ms)) {
        EXPECT_TRUE(world.FindId("Passing"));
        progress.push_back(load->progress);
    }
    EXPECT_GT(progress.size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_TRUE(world.FindId("Lasting") && world.FindId("Many/449"));
    EXPECT_FALSE(world.FindId("Passing"));

    // A scene with an unknown component reports faults and leaves the present scene in place.
    EXPECT_THAT(world.TryOpen("- {Nonesuch: ~}"), Not(IsEmpty()));
    EXPECT_TRUE(world.FindId("Many"));
}

TEST(Object, TurnsZThenXThenYInALeftHandedSpace) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsAt(1, 0, 0));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsAt(0, -1, 0));
    // Z takes right to up, X takes up to forward and Y takes forward back to right; another order
    // would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsAt(1, 0, 0));
    // At x = 90 the y and z turns share one axis, so the last case has z = 0, the split that
    // EulerAngles returns.
    for (Vec3 angles : {Vec3{10, 200, 30}, Vec3{300, 45, 170}, Vec3{90, 30, 0}}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles, 0.05f));
    }
}

TEST(Object, KeepsItsWorldPoseUnderANewParentEvenACollapsedOne) {
    TestWorld world{R"(
        - {id: Turned, at: [1, 0, 0], rotate: [0, 90, 0], scale: 2}
        - {id: Collapsed, scale: 0}
        - {id: Piece, at: [3, 1, 0]})"};
    const Ref<Object> piece = world.At("Piece");
    piece->SetParent(world.At("Turned"));
    EXPECT_THAT(piece->Position(), IsAt(3, 1, 0));
    // The offset (2, 1, 0), turned back by 90 degrees about Y, is (0, 1, 2), and scale 2 halves
    // that.
    EXPECT_THAT(piece->LocalPosition(), IsAt(0, 0.5f, 1));
    EXPECT_THAT(piece->WorldScale(), IsAt(1, 1, 1));
    EXPECT_THROW(world.At("Turned")->SetParent(piece), std::invalid_argument);

    // Scale 0 cannot be divided out, so the local position (0, 0.5, 1) is kept and becomes the
    // world position once the scale is 1.
    piece->SetParent(world.At("Collapsed"));
    world.At("Collapsed")->SetLocalScale(Vec3{1});
    EXPECT_THAT(piece->Position(), IsAt(0, 0.5f, 1));
}

TEST(Event, LetsHandlersChangeAnythingWhileItIsRaised) {
    TestWorld world;
    const auto ticker = world.CreateObject("Ticker")->Add<Ticker>();
    Event<int> event;
    // Raised with 1, this handler is already off the list when it raises 10, which Hear adds. Hear
    // is then removed before the 1 reaches it, and the added handler waits for the next raise: 10,
    // then 10 + 1000 * 2 = 2010.
    event.Once(ticker, [&] {
        event(10);
        event.Remove(ticker, &Ticker::Hear);
        event.Add(ticker, [&](int amount) { ticker->heard += 1000 * amount; });
        throw std::runtime_error{"only this handler ends"};
    });
    event.Add(ticker, &Ticker::Hear);
    world.expectedFailures = 1;

    event(1);
    EXPECT_EQ(ticker->heard, 10);
    event(2);
    EXPECT_EQ(ticker->heard, 2010);

    ticker->Destroy();
    world.Run(20ms);
    EXPECT_FALSE(event.HasHandlers());
}

TEST(Routine, OnlyTheTimedKindStopsWithItsObject) {
    TestWorld world;
    const auto ticker = world.CreateObject("Ticker")->Add<Ticker>();
    // Hiding stops Timed at 2 and counts as its end, so the waiting CountAfter goes on; Free runs
    // through the hiding to 4.
    ticker->CountAfter(ticker->Timed());
    const Routine free = ticker->Free();
    world.Run(2s);
    ticker->Hide();
    ticker->Show();
    world.Run(2s);
    EXPECT_EQ(ticker->timed, 2);
    EXPECT_EQ(ticker->free, 4);
    EXPECT_EQ(ticker->heard, 1);

    ticker->GetObject().Destroy();
    world.Run(2s);
    EXPECT_FALSE(free.IsRunning());
}

TEST(Routine, AnExceptionEndsItAndThoseThatWaitForIt) {
    TestWorld world;
    const auto ticker = world.CreateObject("Ticker")->Add<Ticker>();
    // One throw ends this whole chain but is logged once; with the next line's that makes two
    // errors for five ended routines.
    ticker->CountAfter(ticker->CountAfter(ticker->Use({}, 1s)));
    ticker->CountAfter(ticker->Use({}, 0s));
    ticker->CountAfter(ticker->Use(world.CreateObject("There"), 1s));
    world.Run(2s);
    EXPECT_EQ(ticker->heard, 1);
    EXPECT_THAT(world.errors, ElementsAre(HasSubstr("Object"), HasSubstr("Object")));
    world.expectedFailures = 2;
}

TEST(Routine, RepeatedCallsKeepTheirRhythmAndCanStopThemselves) {
    TestWorld world;
    std::vector<int> times;
    Routine calls;
    calls = CallEvery(world.CreateObject("Owner"), 500ms, 30ms, [&] {
        times.push_back(static_cast<int>(std::lround(Now() / 1ms)));
        if (times.size() == 4) calls.Stop();
    });
    world.Run(2s);
    // Calls fall due at 500, 530, 560 and 590 ms and run in the first 20 ms frame at or after
    // that, without the delay carrying over.
    EXPECT_THAT(times, ElementsAre(500, 540, 560, 600));
}

}  // namespace
}  // namespace tavik
