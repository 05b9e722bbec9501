#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/corvane-reactor/Common/CorvaneReactor_Sounds.h"
#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

/// Lines of known lengths, told apart by their tones.
const Asset<const AudioClip> kSecondLine = ToneClip(660, 1s);
const Asset<const AudioClip> kShortLine = ToneClip(440, 500ms);
const Asset<const AudioClip> kLastLine = ToneClip(880, 1500ms);

/// The times, counted from `from` in whole seconds, at which `source` started a clip, while the
/// world runs for `duration`.
std::vector<double> Starts(TestWorld& world, const AudioSource& source, Seconds from, Seconds duration) {
    std::vector<double> starts;
    unsigned count = source.StartCount();
    world.RunUntil(
        [&] {
            if (std::exchange(count, source.StartCount()) != count)
                starts.push_back(std::round((world.Now() - from).count()));
            return false;
        },
        duration);
    return starts;
}

// Two parts placed by hand, asked for by a reminder.

class OfferSim : public SimScript {
public:
    FIELD(std::vector<Ref<InteractableEventSync>>, parts);
    FIELD(std::vector<Ref<SnapZoneSync>>, zones);
    FIELD(std::vector<Ref<ObjectHighlighter>>, glows);
    FIELD(std::vector<Ref<ObjectHighlighter>>, marks);
    OPTIONAL_FIELD(Asset<CorvaneReactor_Sounds>, sounds);
};

/// After a second, the reminder of `policy` (none without a line) and the offer of both parts; the
/// sub-step completes 3 s after the second is placed.
class RemindedPair : public ReactorStep<OfferSim> {
    SUB_STEPS(Offer, After);

public:
    inline static Reminder policy;

private:
    Routine Offer() {
        co_await Wait(1000);
        if (policy.clip) co_await Remind(policy);
        std::vector<HandPiece> pieces;
        for (size_t i = 0; i < 2; ++i)
            pieces.push_back({sim->parts.at(i), sim->zones.at(i), sim->glows.at(i), sim->marks.at(i)});
        OfferPieces(pieces, [this] { CompleteLater(); });
    }
    Routine CompleteLater() {
        co_await Wait(3000);
        CompleteInternalStep();
    }
    void After() {}
};

constexpr auto kPair = R"(
- id: Pair
  OfferSim: {parts: [Part1, Part2], zones: [Zone1, Zone2], glows: [Part1, Part2], marks: [Mark1, Mark2],
             audioManager: self}
  AudioManager: {}
  StepManager: {_steps: [RemindedPair]}
  children:
    - {id: Part1, BoxCollider: ~, Interactable: ~, InteractableEventSync: ~, ObjectHighlighter: {}}
    - {id: Part2, BoxCollider: ~, Interactable: ~, InteractableEventSync: ~, ObjectHighlighter: {}}
    - {id: Zone1, active: false, BoxCollider: {isTrigger: true}, SnapZoneSync: ~}
    - {id: Zone2, active: false, BoxCollider: {isTrigger: true}, SnapZoneSync: ~}
    - {id: Mark1, active: false, ObjectHighlighter: {}}
    - {id: Mark2, active: false, ObjectHighlighter: {}}
)";

struct ReminderCase {
    const char* name;
    Reminder policy;
    /// When the voice source starts the line, in seconds from the module's start.
    std::vector<double> said;
};

TEST(ReactorReminders, EachPolicyBeginsAsItSaysRepeatsAtItsPeriodAndEndsWhereItSays) {
    using First = Reminder::First;
    using Until = Reminder::Until;
    // The first part is placed at 5 s and the second at 16 s; the sub-step ends at 19 s. The line is 1 s
    // long and begins at 1 s.
    const std::vector<ReminderCase> cases = {
        {"at once, until the first", {.clip = kSecondLine}, {1}},
        {"at once, until the last", {.clip = kSecondLine, .until = Until::LastPlacement}, {1, 9}},
        {"at once, until the sub-step ends", {.clip = kSecondLine, .until = Until::SubStepEnd}, {1, 9, 17}},
        {"later, until the last",
         {.clip = kSecondLine, .first = First::Later, .until = Until::LastPlacement},
         {9}},
        {"later, until the first", {.clip = kSecondLine, .first = First::Later}, {}},
        {"every length + 10 s",
         {.clip = kSecondLine, .afterSeconds = 10, .until = Until::LastPlacement},
         {1, 12}},
        {"every 10 s", {.clip = kSecondLine, .everySeconds = 10, .until = Until::SubStepEnd}, {1, 11}},
        {"never", {}, {}},
    };
    for (const ReminderCase& c : cases) {
        SCOPED_TRACE(c.name);
        RemindedPair::policy = c.policy;
        TestWorld world;
        world.classes->Add<OfferSim, RemindedPair>();
        world.Open(kPair);
        const Seconds start = world.Now();
        const Ref<AudioSource> voice = world.At<AudioManager>("Pair")->audioSource;
        const auto snap = [&](const char* zone, const char* part) {
            world.At<SnapZoneSync>(zone)->Snapped(world.At(part));
        };
        std::vector<double> said = Starts(world, *voice, start, 5s);
        snap("Zone1", "Part1");
        for (double t : Starts(world, *voice, start, 11s)) said.push_back(t);
        snap("Zone2", "Part2");
        for (double t : Starts(world, *voice, start, 30s)) said.push_back(t);
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(world.Find<StepManager>()->CurrentStep()->CurrentSubStep(), 1);
    }
}

/// Tells of each part placed, with its index and whether it could still be taken then.
class TellingPair : public ReactorStep<OfferSim> {
    SUB_STEPS(Place, After);

public:
    inline static std::vector<std::pair<int, bool>> told;

private:
    void Place() {
        std::vector<HandPiece> pieces;
        for (size_t i = 0; i < 2; ++i)
            pieces.push_back({sim->parts.at(i), sim->zones.at(i), sim->glows.at(i), sim->marks.at(i)});
        OfferPieces(pieces, [this] { CompleteInternalStep(); }, {.placed = [](int index, Ref<Object> placed) {
                        told.emplace_back(index, placed->Get<Interactable>()->isGrabEnabled);
                    }});
    }
    void After() {}
};

// What a script does to one part as it is placed comes once for each part, heard twice or not, after the
// part is fixed, and the last one's before the offer is done.
TEST(ReactorPairs, EachPartPlacedIsToldToTheOfferOnceAndFixedFirst) {
    TellingPair::told.clear();
    TestWorld world;
    world.classes->Add<OfferSim, TellingPair>();
    std::string scene = kPair;
    scene.replace(scene.find("RemindedPair"), std::string_view{"RemindedPair"}.size(), "TellingPair");
    world.Open(scene);
    world.Run(100ms);
    const auto snap = [&](const char* zone, const char* part) {
        world.At<SnapZoneSync>(zone)->Snapped(world.At(part));
    };
    snap("Zone2", "Part2");
    snap("Zone2", "Part2");
    EXPECT_EQ(world.Find<StepManager>()->CurrentStep()->CurrentSubStep(), 0);
    snap("Zone1", "Part1");
    EXPECT_EQ(TellingPair::told, (std::vector<std::pair<int, bool>>{{1, false}, {0, false}}));
    EXPECT_EQ(world.Find<StepManager>()->CurrentStep()->CurrentSubStep(), 1);
}

/// The parts grow in from the size they have over 1.5 s, the first to full size, the second along one axis.
class GrowingPair : public ReactorStep<OfferSim> {
    SUB_STEPS(Show);
    void Show() {
        ShowPieces({{sim->parts.at(0), sim->zones.at(0), sim->glows.at(0), sim->marks.at(0)}},
                   {.seconds = 1.5f, .fromZero = false});
        ShowPieces({{sim->parts.at(1), sim->zones.at(1), sim->glows.at(1), sim->marks.at(1)}},
                   {.seconds = 1.5f, .fromZero = false, .to = Vec3{0.94f, 1, 1}});
    }
};

TEST(ReactorGrowth, PartsGrowFromTheSizeTheyHaveToTheirOwnTargetAndCannotBeTakenMeanwhile) {
    TestWorld world;
    world.classes->Add<OfferSim, GrowingPair>();
    std::string scene = kPair;
    scene.replace(scene.find("RemindedPair"), 12, "GrowingPair");
    scene.replace(scene.find("{id: Part1,"), 11, "{id: Part1, scale: 0.5,");
    scene.replace(scene.find("{id: Part2,"), 11, "{id: Part2, scale: [0.93, 1, 0],");
    world.Open(scene);
    // Half way, eased: on from where each began, short of where it ends.
    world.Run(750ms);
    EXPECT_GT(world.At("Part1")->LocalScale().x, 0.6f);
    EXPECT_LT(world.At("Part1")->LocalScale().x, 0.95f);
    EXPECT_GT(world.At("Part2")->LocalScale().z, 0.3f);
    EXPECT_LT(world.At("Part2")->LocalScale().z, 0.95f);
    EXPECT_NEAR(world.At("Part2")->LocalScale().y, 1, 1e-3f);
    for (const char* part : {"Part1", "Part2"})
        EXPECT_FALSE(world.At<Interactable>(part)->isGrabEnabled) << part;
    world.Run(1s);
    EXPECT_THAT(world.At("Part1")->LocalScale(), IsAt(1, 1, 1));
    EXPECT_THAT(world.At("Part2")->LocalScale(), IsAt(0.94f, 1, 1));
}

// One wipe, then another with a cloth, cleaner, progress and dirt of its own.

class WipeSim : public SimScript {
public:
    FIELD(Ref<InteractableEventSync>, cloth);
    FIELD(Ref<InteractableEventSync>, cloth2);
    FIELD(Ref<ObjectHighlighter>, cloth2Glow);
    FIELD(std::vector<Ref<ObjectHighlighter>>, dirt);
    FIELD(std::vector<Ref<ObjectHighlighter>>, dirt2);
    FIELD(Ref<Object>, dirtHandler);
    FIELD(Ref<Object>, dirtHandler2);
    FIELD(Ref<Object>, progressCircle);
    FIELD(Ref<Object>, progressCircle2);
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    OPTIONAL_FIELD(Asset<CorvaneReactor_Sounds>, sounds);
};

/// Each cloth may be taken half a second after it begins to grow in.
class TwoWipes : public ReactorStep<WipeSim> {
    SUB_STEPS(ClothGrab, Cleaning, ClothGrab2, Cleaning2, After);

public:
    Wipe First() const {
        return {.cloth = sim->cloth,
                .dirt = sim->dirt,
                .cleaner = sim->dirtHandler,
                .progress = sim->progressCircle};
    }
    Wipe Second() const {
        return {.cloth = sim->cloth2,
                .dirt = sim->dirt2,
                .cleaner = sim->dirtHandler2,
                .progress = sim->progressCircle2,
                .clothGlow = sim->cloth2Glow};
    }

private:
    Routine ClothGrab() { return Take(First()); }
    Routine ClothGrab2() { return Take(Second()); }
    Routine Take(Wipe wipe) {
        ShowCloth(wipe);
        co_await Wait(500);
        HandOverCloth(wipe);
    }
    void Cleaning() { Clean(First()); }
    void Cleaning2() { Clean(Second()); }
    void Clean(const Wipe& wipe) {
        PulseDirt(wipe);
        ShowCleaner(wipe);
        WhenWiped(wipe);
    }
    void After() {}
};

constexpr auto kWipes = R"(
- id: Vessel
  WipeSim: {cloth: Cloth, cloth2: Cloth2, cloth2Glow: Cloth2Glow, dirt: [Dirt1, Dirt2], dirt2: [Dirt3],
            dirtHandler: Cleaner, dirtHandler2: Cleaner2, progressCircle: Progress, progressCircle2: Progress2,
            PersistentMenu: Menu, audioManager: self}
  AudioManager: {}
  StepManager: {_steps: [TwoWipes]}
  children:
    - {id: Cloth, active: false, BoxCollider: ~, Interactable: ~, InteractableEventSync: ~, ObjectHighlighter: {}}
    - {id: Cloth2, active: false, BoxCollider: ~, Interactable: ~, InteractableEventSync: ~}
    - {id: Cloth2Glow, ObjectHighlighter: {}}
    - {id: Dirt1, MeshRenderer: {model: {shapes: [{box: [0.3, 0.01, 0.3]}]}}, ObjectHighlighter: {}}
    - {id: Dirt2, MeshRenderer: {model: {shapes: [{box: [0.3, 0.01, 0.3]}]}}, ObjectHighlighter: {}}
    - {id: Dirt3, MeshRenderer: {model: {shapes: [{box: [0.3, 0.01, 0.3]}]}}, ObjectHighlighter: {}}
    - {id: Cleaner, active: false}
    - {id: Cleaner2, active: false}
    - {id: Progress, active: false}
    - {id: Progress2, active: false}
    - {id: Menu, use: furniture/persistent-menu, with: {sim: Vessel}}
)";

struct Vessel : TestWorld {
    Vessel() {
        classes->Add<WipeSim, TwoWipes>();
        Open(kWipes);
    }
    int SubStep() const { return Find<StepManager>()->CurrentStep()->CurrentSubStep(); }
    void Take(const char* cloth) { At<InteractableEventSync>(cloth)->Grabbed(Ref<Interactor>{}); }
    bool Pulsing(const char* glow) const { return At<ObjectHighlighter>(glow)->IsPulsing(); }
    std::vector<Asset<Material>> Listed(std::initializer_list<const char*> dirt) const {
        std::vector<Asset<Material>> materials;
        for (const char* id : dirt) materials.push_back(At<MeshRenderer>(id)->SharedMaterial());
        return materials;
    }
};

TEST(ReactorWipes, ASecondClothSetWipesOnlyItsOwnDirtAndEachWipeEndsItsGlows) {
    Vessel world;

    // Taken while it still grows: at once full size in the hand, and no longer pulled to size.
    world.Run(1s);
    world.Take("Cloth");
    ASSERT_EQ(world.SubStep(), 1);
    EXPECT_THAT(world.At("Cloth")->LocalScale(), IsAt(1, 1, 1));
    EXPECT_FALSE(IsTweening(world.At("Cloth")));

    EXPECT_TRUE(world.At("Cleaner")->IsActive());
    EXPECT_TRUE(world.At("Progress")->IsActive());
    EXPECT_EQ(SurfaceCleaner::dirtMat(), world.Listed({"Dirt1", "Dirt2"}));
    EXPECT_TRUE(world.Pulsing("Dirt1"));
    SurfaceCleaner::CleaningDone()();
    ASSERT_EQ(world.SubStep(), 2);
    EXPECT_FALSE(world.Pulsing("Dirt1")) << "a wiped spot does not go on asking to be wiped";
    EXPECT_FALSE(world.Pulsing("Dirt2"));
    EXPECT_FALSE(world.At("Cleaner")->IsActive());

    // The first cloth taken again does not stand for the second; the second glows by its own glow.
    world.Run(1s);
    world.Take("Cloth");
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_TRUE(world.Pulsing("Cloth2Glow"));
    world.Take("Cloth2");
    ASSERT_EQ(world.SubStep(), 3);
    EXPECT_FALSE(world.Pulsing("Cloth2Glow"));

    EXPECT_TRUE(world.At("Cleaner2")->IsActive());
    EXPECT_FALSE(world.At("Cleaner")->IsActive());
    EXPECT_EQ(SurfaceCleaner::dirtMat(), world.Listed({"Dirt3"})) << "the first set's dirt no longer fades";
    SurfaceCleaner::CleaningDone()();
    EXPECT_EQ(world.SubStep(), 4);
    EXPECT_FALSE(world.Pulsing("Dirt3"));
    EXPECT_FALSE(world.At("Cleaner2")->IsActive());
    EXPECT_FALSE(world.At("Progress2")->IsActive());
    SurfaceCleaner::dirtMat().clear();
}

// The last wipe of a module, and its ending around the completion screen.

/// A cleanup with a second cloth set, whose completion screen opens between its two closing lines.
class LastWipe : public ModuleCleanup<WipeSim> {
    Script Lines() override {
        return {.cloth = sim->cloth2,
                .dirt = sim->dirt2,
                .firstMs = 0,
                .shown = kShortLine,
                .grownMs = 0,
                .take = kShortLine,
                .dirtMs = 1000,
                .putAwayMs = 0,
                .closing = {kSecondLine},
                .afterScreen = {kLastLine},
                .closingFirstMs = 2000,
                .remindAtOnce = true,
                .clothGlow = sim->cloth2Glow,
                .cleaner = sim->dirtHandler2,
                .progress = sim->progressCircle2};
    }
};
/// Its last sub-step is the completion screen's, and never completes.
class WipeAndStay : public LastWipe {
    SUB_STEPS(ClothGrab, Cleaning, PersistentMenu);
};
/// Its closing lines follow the wipe that ends it.
class WipeAndEnd : public LastWipe {
    SUB_STEPS(GrabCloth, CleanDirt);
};

struct Ending : TestWorld {
    explicit Ending(std::string_view step) {
        classes->Add<WipeSim, WipeAndStay, WipeAndEnd>();
        std::string scene = kWipes;
        scene.replace(scene.find("TwoWipes"), 8, step);
        Open(scene);
    }
    bool ScreenOpen() const { return At<PersistentMenuHandler>("Menu")->CompletionPanel->IsActive(); }
    Asset<const AudioClip> Saying() const { return At<AudioManager>("Vessel")->audioSource->clip; }
    /// Takes the cloth once it may be taken, and finishes the wipe when the cleaner shows.
    void TakeTheClothAndWipe() {
        ASSERT_TRUE(RunUntil([&] { return At<Interactable>("Cloth2")->isGrabEnabled; }, 5s));
        At<InteractableEventSync>("Cloth2")->Grabbed(Ref<Interactor>{});
        ASSERT_TRUE(RunUntil([&] { return At("Cleaner2")->IsActive(); }, 5s));
        SurfaceCleaner::CleaningDone()();
    }
};

TEST(ReactorEndings, TheCompletionScreenOpensBetweenTheClosingLinesAndItsSubStepNeverCompletes) {
    Ending world{"WipeAndStay"};
    Recording<bool> completed{world.Find<WipeSim>()->SimCompleted};
    ASSERT_NO_FATAL_FAILURE(world.TakeTheClothAndWipe());
    const Seconds wiped = world.Now();
    EXPECT_FALSE(world.At("Cloth2")->IsActive());
    EXPECT_FALSE(world.At("Cleaner2")->IsActive());

    world.Run(2500ms);
    EXPECT_EQ(world.Saying(), kSecondLine);
    EXPECT_FALSE(world.ScreenOpen());
    world.RunUntil([&] { return world.ScreenOpen(); }, 2s);
    EXPECT_NEAR((world.Now() - wiped).count(), 3.0, 0.05);
    EXPECT_EQ(world.Saying(), kLastLine);

    world.Run(30s);
    EXPECT_TRUE(world.ScreenOpen());
    EXPECT_EQ(world.Find<StepManager>()->CurrentStep()->CurrentSubStep(), 2);
    EXPECT_THAT(completed, IsEmpty());
    SurfaceCleaner::dirtMat().clear();
}

TEST(ReactorEndings, AfterAWipeThatEndsTheStepTheScreenOpensBetweenTheLinesToo) {
    Ending world{"WipeAndEnd"};
    Recording<bool> completed{world.Find<WipeSim>()->SimCompleted};
    ASSERT_NO_FATAL_FAILURE(world.TakeTheClothAndWipe());
    EXPECT_THAT(completed, SizeIs(1));
    world.Run(500ms);
    EXPECT_EQ(world.Saying(), kSecondLine);
    EXPECT_FALSE(world.ScreenOpen());
    world.Run(1s);
    EXPECT_TRUE(world.ScreenOpen());
    EXPECT_EQ(world.Saying(), kLastLine);
    SurfaceCleaner::dirtMat().clear();
}

}  // namespace
}  // namespace tavik
