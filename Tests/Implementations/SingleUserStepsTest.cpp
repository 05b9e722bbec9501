#include "Framework/Platform/Panels/PointerPager.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/corvane-reactor/SingleUser/Steps.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The bottom basket for one who trains alone, in its own scene, driven as the pointer, the panels, the
/// cloth and the cleaners would drive it.
struct AloneAtTheBasket : TestWorld {
    AloneAtTheBasket() {
        Open("- include: reactor/solo-basket/scene\n- use: reactor/solo-basket/module");
        sim = Find<SoloReactor_Sim>();
    }

    Ref<SoloReactor_Sim> sim;

    int SubStep() const { return Find<StepManager>()->CurrentStep()->CurrentSubStep(); }
    /// What the ray reports when its selection is pulled on `id`; none selects nothing.
    void Select(std::string_view id = {}) {
        PointerEventData data;
        if (!id.empty()) data.hit = PointerHit{.object = At(id)};
        sim->straightPointer->OnSelected(data);
    }
    void Click(std::string_view button) { At<Button>(button)->Click(); }
    /// Runs until sub-step `n` has begun; false if it does not come within a minute.
    bool ReachSubStep(int n) {
        return RunUntil([&] { return SubStep() == n; });
    }
    /// Past both start panels, to where the reactor waits to be selected.
    void StartBoth() {
        Click("SceneUI_Start/Button");
        ASSERT_TRUE(ReachSubStep(1));
        Click("BB_start_UI/Button");
        ASSERT_TRUE(ReachSubStep(2));
        Run(12s);
    }
    /// Into the vessel, at the first wipe.
    void GoInside() {
        ASSERT_NO_FATAL_FAILURE(StartBoth());
        Select("ReactorManway");
        ASSERT_TRUE(ReachSubStep(3));
    }
    void Grab(std::string_view piece) { At<InteractableEventSync>(piece)->Grabbed(Ref<Interactor>{}); }
};

TEST(AloneAtTheBasket, AStartPressedBeforeItsWaitBeginsCountsWhenItBegins) {
    AloneAtTheBasket world;
    // Pressed at once, while the trainee is still being put in place: the wait for it begins at 4 s.
    world.Run(500ms);
    world.Click("SceneUI_Start/Button");
    world.Run(3s);
    EXPECT_EQ(world.SubStep(), 0);
    world.Run(1s);
    EXPECT_EQ(world.SubStep(), 1);
    // The next panel's press during the welcome line counts as that line ends, but an old press does not.
    world.Run(2s);
    EXPECT_EQ(world.SubStep(), 1);
    world.Click("BB_start_UI/Button");
    EXPECT_TRUE(world.ReachSubStep(2));
}

TEST(AloneAtTheBasket, ASelectionOfNothingOrTheWrongPartLeavesTheReactorWaiting) {
    AloneAtTheBasket world;
    ASSERT_NO_FATAL_FAILURE(world.StartBoth());
    world.Select();
    world.Select("Pallet");
    world.Run(3s);
    EXPECT_EQ(world.SubStep(), 2);
    world.Select("ReactorManway");
    EXPECT_TRUE(world.ReachSubStep(3));
}

TEST(AloneAtTheBasket, WipingOnAfterTheBottomIsCleanCompletesNothingMore) {
    AloneAtTheBasket world;
    world.GoInside();
    world.Run(15s);
    world.Grab("cloth");
    world.sim->cleaninganim->cleaning();
    world.Run(500ms);
    world.sim->cleaninganim->cleaning();
    world.Run(5s);
    EXPECT_EQ(world.SubStep(), 4);
}

TEST(AloneAtTheBasket, TheBasketsGrimeCountsTheClothOnlyOnceItsOwnWipeHasBegun) {
    AloneAtTheBasket world;
    world.GoInside();
    const Ref<CleaningBB> grime = world.sim->BBDirt;
    Recording<bool> cleaned{grime->cleaningBB};
    // The cloth, taken for the bottom, held on the basket's cover for longer than a wipe takes.
    world.Run(15s);
    world.Grab("cloth");
    world.At("cloth")->SetPosition(grime->GetObject().Position() + Vec3{0, 0.03f, 0});
    world.Run(7s);
    EXPECT_THAT(cleaned, IsEmpty());
    EXPECT_FLOAT_EQ(grime->timeleft, 5);
}

TEST(AloneAtTheBasket, EachPartSelectedTwiceActsOnceAndLeavesTheNextSubStepToDo) {
    AloneAtTheBasket world;
    world.GoInside();
    world.Run(15s);
    world.Grab("cloth");
    world.sim->cleaninganim->cleaning();
    ASSERT_TRUE(world.ReachSubStep(4));
    // The halves selected twice wait once for their cross: the cross completes its own sub-step only.
    world.Run(12s);
    world.Select("BB_AssemblyRight");
    world.Run(500ms);
    world.Select("BB_AssemblyLeft");
    world.Run(5s);
    world.Select("Locating_Cross");
    ASSERT_TRUE(world.ReachSubStep(5));
    world.Run(2s);
    EXPECT_EQ(world.SubStep(), 5);
    world.Run(8s);
    world.Select("BB_BoltsObj");
    ASSERT_TRUE(world.ReachSubStep(6));
    world.Run(10s);
    world.Select("BB_Assembly");
    ASSERT_TRUE(world.ReachSubStep(7));
    EXPECT_NEAR(glm::distance(world.At("BB_Assembly")->Position(), Vec3{0, 2.1f, 0}), 0, 1e-3);

    world.Select("BB_Assembly");
    world.Run(3s);
    EXPECT_EQ(world.SubStep(), 7);
}

/// An assembly for one who trains alone, in its own scene: `name` is its folder in reactor/.
struct Alone : TestWorld {
    explicit Alone(std::string_view name) {
        Open(Format("- include: reactor/{}/scene\n- use: reactor/{}/module", name, name));
        sim = Find<SoloReactor_Sim>();
        Run(100ms);
    }

    Ref<SoloReactor_Sim> sim;

    int SubStep() const {
        const Ref<const StepScriptBase> step = Find<StepManager>()->CurrentStep();
        return step ? step->CurrentSubStep() : -1;
    }
    bool Reach(int n) {
        return RunUntil([&] { return SubStep() == n; });
    }
};

/// The distribution tray for one who trains alone, driven the same way.
struct AloneAtTheTray : Alone {
    AloneAtTheTray() : Alone("solo-tray") {}

    void Select(std::string_view id) {
        sim->straightPointer->OnSelected(PointerEventData{.hit = PointerHit{.object = At(id)}});
    }
    /// Selects `id` each second, as one who has not yet been heard would, until the sub-step moves on.
    bool SelectUntilDone(std::string_view id) {
        const int now = SubStep();
        for (int tries = 0; tries < 40 && SubStep() == now; ++tries) {
            Select(id);
            Run(1s);
        }
        return RunUntil([&] { return SubStep() > now; });
    }
};

TEST(AloneAtTheTray, TheThermocoupleSelectedAgainLaterCompletesNothing) {
    AloneAtTheTray world;
    ASSERT_TRUE(world.SelectUntilDone("StartPlate"));
    world.Run(10s);
    for (int page = 1; page <= 4; ++page) UI_Handler::UI_Next()(page);
    ASSERT_TRUE(world.Reach(2));
    ASSERT_TRUE(world.SelectUntilDone("MainBeamSouth"));
    ASSERT_TRUE(world.SelectUntilDone("ClosingPlateEast"));
    ASSERT_TRUE(world.Reach(5));
    ASSERT_TRUE(world.SelectUntilDone("PanelsSouth"));
    ASSERT_TRUE(world.Reach(8));
    ASSERT_TRUE(world.SelectUntilDone("Thermocouple"));
    ASSERT_TRUE(world.Reach(10));

    // The split keys wait; the thermocouple, done already, is selected again.
    world.Run(10s);
    world.Select("Thermocouple");
    world.Run(6s);
    EXPECT_EQ(world.SubStep(), 10);
    ASSERT_TRUE(world.SelectUntilDone("PanelKeysNorth"));
    EXPECT_EQ(world.SubStep(), 11);
}

/// The manway insert for one who trains alone, driven as the snap zones and the locking bar's drive would
/// drive it.
struct AloneAtTheManway : Alone {
    AloneAtTheManway() : Alone("solo-manway") {}

    /// Lets `piece` go in `zone` as soon as the zone is shown.
    bool Place(std::string_view piece, std::string_view zone) {
        return RunUntil([&] { return At(zone)->IsActive(); }) &&
               At<SnapZone>(zone)->Snap(At<Interactable>(piece));
    }
    /// Through the halves, the closing plates and the locking bars, to where the insert is set.
    void ToTheWholeInsert() {
        ASSERT_TRUE(Reach(1));
        ASSERT_TRUE(Place("ManwayInsert1", "SZManwayInsert1Mod4"));
        Run(100ms);
        ASSERT_TRUE(Place("ManwayInsert2", "SZManwayInsert2Mod4"));
        ASSERT_TRUE(Reach(4));
    }
    /// How much the highlighter's materials glow now, all told.
    float Glow(std::string_view id) const {
        float glow = 0;
        for (const Ref<MeshRenderer>& renderer : At(id)->GetAllInChildren<MeshRenderer>())
            for (const Asset<Material>& material : renderer->SharedMaterials()) {
                const Color emission = material->GetColor("_EmissionColor");
                glow += emission.r + emission.g + emission.b;
            }
        return glow;
    }
};

TEST(AloneAtTheManway, TheInsertCarriedOffDuringTheLineTakesItsHalvesAlong) {
    AloneAtTheManway world;
    ASSERT_NO_FATAL_FAILURE(world.ToTheWholeInsert());
    const Ref<Object> insert = world.At("ManwayINsertGO"), half = world.At("ManwayInsert1");
    const Vec3 apart = half->Position() - insert->Position();
    // Taken at once and carried half a metre towards the manway while the trainer still speaks.
    world.Run(500ms);
    insert->SetPosition(insert->Position() + Vec3{0.5f, 0, -0.3f});
    world.Run(8s);
    ASSERT_TRUE(world.At("SnapZoneOfManwayInsertWhole")->IsActive());
    EXPECT_NEAR(glm::distance(half->Position() - insert->Position(), apart), 0, 1e-3);
}

TEST(AloneAtTheManway, TheWholeInsertGlowsWhileItIsAwaited) {
    AloneAtTheManway world;
    ASSERT_NO_FATAL_FAILURE(world.ToTheWholeInsert());
    ASSERT_TRUE(world.RunUntil([&] { return world.At("SnapZoneOfManwayInsertWhole")->IsActive(); }));
    const float resting = world.Glow("ManwayInsert1");
    world.Run(500ms);
    EXPECT_GT(world.Glow("ManwayInsert1"), resting + 0.1f);
}

TEST(AloneAtTheManway, TheSecondSplitKeySetFirstCountsOnceTheFirstIsSet) {
    AloneAtTheManway world;
    ASSERT_NO_FATAL_FAILURE(world.ToTheWholeInsert());
    ASSERT_TRUE(world.Place("ManwayINsertGO", "SnapZoneOfManwayInsertWhole"));
    ASSERT_TRUE(world.Reach(5));
    ASSERT_TRUE(
        world.RunUntil([&] { return world.At("LockingBar3/Spanner")->Get<Collider>()->IsEnabled(); }));
    world.sim->LockingBarMovable1->StepValueChanged(4.0f);
    ASSERT_TRUE(world.Reach(6));
    // A quick hand: the key for the south bar goes on before the one for the bar just turned.
    ASSERT_TRUE(world.Place("Splitkey2II", "SZSP2"));
    world.Run(2s);
    EXPECT_EQ(world.SubStep(), 6);
    ASSERT_TRUE(world.Place("SplitKey1II", "SZSP1"));
    EXPECT_TRUE(world.Reach(7));
}

}  // namespace
}  // namespace tavik
