/*
 * Plays a trainee who takes protective items from a bench and so puts them on, and checks the list
 * of boxes, the single report that the kit is worn, and the look of the hands. Kit joins a test
 * world to a simulated trainee, and Wear makes the whole movement of reaching, gripping, carrying
 * and letting go. The manager counts down as items are worn and reports when none remain. The last
 * two tests add a hand and gloves that change its material.
 */
#include "Framework/Platform/Ppe/PPEKitManager.h"
#include "Framework/Runtime/Feedback/ShaderValues.h"
#include "Framework/Runtime/Player/HandLook.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// Three items on a bench, each an interactable whose grandchild is the item itself, and their boxes on a
// list.
constexpr auto kKit = R"(
- id: Kit
  PPEKitManager: {_objectsContainer: Items, _PPECheckBoxHolder: Boxes}
  children:
    - id: Items
      children:
        - id: Helmet
          at: [-0.3, 1, 0.4]
          Rigidbody: {isKinematic: true}
          Interactable: {}
          children:
            - children:
                - {id: HelmetItem, BoxCollider: {size: [0.1, 0.1, 0.1]},
                   MeshRenderer: {model: {shapes: [{box: [0.1, 0.1, 0.1]}]}}}
        - id: Gloves
          at: [0, 1, 0.4]
          Rigidbody: {isKinematic: true}
          Interactable: {}
          children:
            - children:
                - {id: GlovesItem, BoxCollider: {size: [0.1, 0.1, 0.1]},
                   MeshRenderer: {model: {shapes: [{box: [0.1, 0.1, 0.1]}]}}}
        - id: Goggles
          at: [0.3, 1, 0.4]
          Rigidbody: {isKinematic: true}
          Interactable: {}
          children:
            - children:
                - {id: GogglesItem, BoxCollider: {size: [0.1, 0.1, 0.1]},
                   MeshRenderer: {model: {shapes: [{box: [0.1, 0.1, 0.1]}]}}}
    - id: Boxes
      children:
        - {id: HelmetBox, Toggle: {}, PPEToggler: {}}
        - {id: GlovesBox, Toggle: {}, PPEToggler: {}}
        - {id: GogglesBox, Toggle: {}, PPEToggler: {}}
)";

// A hand of one finger, gloved as it is modelled, and a sample of each of its looks.
constexpr auto kHand = R"(
- id: Hand
  HandLook: {gloved: [shared/materials/glove], bare: [shared/materials/skin]}
  children:
    - {id: Finger, MeshRenderer: {model: {shapes: [{box: [0.02, 0.02, 0.08], material: shared/materials/glove}]}}}
- {id: GloveSample, at: [5, 0, 5], MeshRenderer: {model: {shapes: [{box: [0.01, 0.01, 0.01], material: shared/materials/glove}]}}}
- {id: SkinSample, at: [5, 0, 5], MeshRenderer: {model: {shapes: [{box: [0.01, 0.01, 0.01], material: shared/materials/skin}]}}}
)";

// TestWorld comes first among the bases because Trainee is built on a reference to it. The rig
// goes in front of the scene, and two frames pass before a test touches anything.
struct Kit : TestWorld, Trainee {
    explicit Kit(std::string scene = kKit) : Trainee{static_cast<TestWorld&>(*this)} {
        Open(std::string{kRig} + scene);
        Run(kFrame * 2);
    }

    Ref<PPEKitManager> Manager() const { return At<PPEKitManager>("Kit"); }
    /// Takes an item in the right hand and lets it go a little way off.
    void Wear(const std::string& item) {
        Move(Hand::Right, At(item)->Position(), 0.2s);
        Grip(Hand::Right, 1);
        // The target is worked out from where the item is now, a little up and back: the helmet at
        // (-0.3, 1, 0.4) goes to (-0.3, 1.2, 0.2).
        Move(Hand::Right, At(item)->Position() + Vec3{0, 0.2f, -0.2f}, 0.2s);
        Grip(Hand::Right, 0);
        Run(kFrame);
    }
};

TEST(PPEKit, WearingEveryItemTicksEachBoxAndSaysSoOnceAfterTheLastBoxIsTicked) {
    Kit world;
    std::vector<int> counts;
    bool lastTickedFirst = false, lastShownStill = false;
    Owner listener;
    // Looks at the scene from inside the event, which is the only moment that shows the order: the
    // last box is already ticked while the last item is still visible. Once Wear has returned, the
    // item is hidden.
    PPEKitManager::OnPPEObjectsRemoved().Add(&listener, [&] {
        lastTickedFirst = world.At<Toggle>("GogglesBox")->isOn;
        lastShownStill = world.At("GogglesItem")->IsActiveSelf();
    });
    Recording worn{PPEKitManager::OnPPEObjectsRemoved()};
    for (const std::string item : {"Helmet", "Gloves", "Goggles"}) {
        world.Wear(item);
        counts.push_back(world.Manager()->Remaining());
        EXPECT_TRUE(world.At<Toggle>(item + "Box")->isOn) << item;
        EXPECT_FALSE(world.At(item + "Item")->IsActiveSelf()) << item;
    }
    EXPECT_THAT(counts, ElementsAre(2, 1, 0));
    EXPECT_THAT(worn, SizeIs(1));
    EXPECT_TRUE(lastTickedFirst);
    EXPECT_TRUE(lastShownStill);
    // Another kit's item let go later does not report this kit worn again.
    PPEKitWearer::OnPPEObjectDisabled()(world.At("Kit"));
    EXPECT_THAT(worn, SizeIs(1));
}

TEST(PPEKit, ItemsCannotBeTakenWhileTheKitIsSwitchedOff) {
    Kit world;
    // Wear makes the same movement as in the other tests, so the item staying put is due to the
    // switch alone.
    world.Manager()->SetPPEInteractions(false);
    world.Wear("Helmet");
    EXPECT_FALSE(world.At<Toggle>("HelmetBox")->isOn);
    EXPECT_TRUE(world.At("HelmetItem")->IsActiveSelf());
    EXPECT_EQ(world.Manager()->Remaining(), 3);

    world.Manager()->SetPPEInteractions(true);
    // Lets the change take effect before the hand reaches out again.
    world.Run(TestWorld::kFrame * 2);
    world.Wear("Helmet");
    EXPECT_EQ(world.Manager()->Remaining(), 2);
}

TEST(PPEKit, GivesEveryItemAWearerAndTheHighlightsItIsAskedFor) {
    Kit world;
    const auto& wearers = world.Manager()->GetPPEKitWearers();
    ASSERT_THAT(wearers, SizeIs(3));
    // Wearers stand in the order of the items in the container, so index 1 is the gloves. The
    // scene text names neither a wearer nor a highlight; the manager adds them.
    EXPECT_EQ(Ref<Object>{wearers[1]->GetObject()}, world.At("GlovesItem"));
    EXPECT_TRUE(world.At("GlovesItem")->Get<EmissionIntensityHandler>());
    EXPECT_THAT(world.Manager()->GetPPEInteractables(), SizeIs(3));
}

// The kit with its gloves worn on the hands, and a hand.
std::string KitAndHand() {
    // Edits the kit's text so that the gloves bring their own wearer with `onHands` set. The
    // search text must stay in kKit exactly as written, comma included: if it is not found,
    // replace() throws.
    std::string scene = std::string{kKit} + kHand;
    const std::string gloves = "id: GlovesItem,";
    scene.replace(scene.find(gloves), gloves.size(), gloves + " PPEKitWearer: {onHands: true},");
    return scene;
}

// Compares the material itself with that of a sample object, so the test needs no knowledge of
// colours or textures.
bool Shows(const TestWorld& world, std::string_view sample) {
    return world.At<MeshRenderer>("Finger")->SharedMaterial() ==
           world.At<MeshRenderer>(sample)->SharedMaterial();
}

bool Gloved(const TestWorld& world) {
    return Shows(world, "GloveSample");
}

TEST(PPEKit, TheHandsAreBareUntilTheGlovesAreWorn) {
    Kit world{KitAndHand()};
    // The finger is modelled with the glove material, so bare skin at the start shows that the kit
    // has changed it.
    EXPECT_FALSE(Gloved(world));
    EXPECT_TRUE(Shows(world, "SkinSample"));
    world.Wear("Helmet");
    EXPECT_FALSE(Gloved(world)) << "only the gloves change the hands";
    world.Wear("Gloves");
    EXPECT_TRUE(Gloved(world));
}

TEST(PPEKit, AKitLeftBeforeItsGlovesAreWornGivesTheHandsTheirGlovesBack) {
    Kit world{KitAndHand()};
    ASSERT_FALSE(Gloved(world));
    // Leaves with the gloves still on the bench, so the hands are bare when the kit goes and have
    // to be put right by its removal.
    world.At("Kit")->Destroy();
    world.Run(TestWorld::kFrame * 2);
    EXPECT_TRUE(Gloved(world));
    EXPECT_TRUE(HandLook::Gloved()) << "and a hand made later is gloved too";
}

}  // namespace
}  // namespace tavik
