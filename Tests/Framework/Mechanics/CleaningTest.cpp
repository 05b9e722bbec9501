/*
 * Checks a surface that is cleaned by keeping a cloth on it for a total of five seconds. Time
 * counts while an object tagged as a cloth is inside the trigger, and it fills a slider and raises
 * an event at the start and at the end. Both events are also passed to the other members of a
 * shared room, whereas events that arrive from there are raised locally and not passed on.
 */
#include "Framework/Runtime/Mechanics/CleaningFunctionality.h"
#include "Framework/Runtime/Sync/Mirror.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// A surface with a slider, a cloth beside it, and a duster that is no cloth.
constexpr auto kSurface = R"(
- id: Surface
  BoxCollider: {isTrigger: true, size: [0.5, 0.1, 0.5]}
  CleaningFunctionality: {fillAmount: Fill}
  NetworkView: ~
- {id: Fill, Slider: ~}
- {id: Cloth, tag: Cloth, at: [2, 0, 0], BoxCollider: {size: [0.1, 0.02, 0.1]}, Rigidbody: {isKinematic: true}}
- {id: Duster, at: [-2, 0, 0], BoxCollider: {size: [0.1, 0.02, 0.1]}, Rigidbody: {isKinematic: true}}
)";

// Keeps the order of the calls, so a test can check that the start was sent before the finish.
std::vector<std::string> Names(const std::vector<MirroredCall>& calls) {
    std::vector<std::string> names;
    for (const MirroredCall& call : calls) names.push_back(call.name);
    return names;
}

/// The surface in a shared room, with what it raises and what it hands over to be sent.
struct Surface : TestWorld {
    explicit Surface(e_UserRole role) : platform{role} {}

    FakePlatform platform;
    Recording<MirroredCall> sent{Mirror::Outgoing()};
    // Opens the scene between two member initialisers: after the platform with its role and the
    // recorder exist, and before the members below look up the surface. Moving it would break one
    // side or the other.
    bool opened = (Open(kSurface), true);
    Ref<CleaningFunctionality> surface = At<CleaningFunctionality>("Surface");
    Recording<bool> started{surface->started}, cleaned{surface->cleaning};
};

TEST(CleaningFunctionality, CountsOnlyTheClothsTimeInsideAndTellsTheOthersOfTheStartAndTheEnd) {
    Surface world{e_UserRole::trainer};

    // Has a collider and a body like the cloth but not the tag, so it must not start the cleaning.
    world.At("Duster")->SetPosition({0, 0, 0});
    world.Run(1s);
    EXPECT_THAT(world.started, IsEmpty());
    world.At("Duster")->SetPosition({-2, 0, 0});

    // Two seconds, away for a while, and back for the rest.
    world.At("Cloth")->SetPosition({0, 0, 0});
    world.Run(2s);
    world.At("Cloth")->SetPosition({2, 0, 0});
    world.Run(3s);
    // Two of five seconds are 0.4; the three seconds away neither add to the fill nor reset it.
    EXPECT_NEAR(world.At<Slider>("Fill")->value, 0.4f, 0.02f);
    world.At("Cloth")->SetPosition({0, 0, 0});
    // Brings the total to 4.8 s, just short of the end; the next 0.4 s take it past 5.
    world.Run(2.8s);
    EXPECT_THAT(world.cleaned, IsEmpty());
    world.Run(0.4s);
    // One start, although the cloth came in twice.
    EXPECT_THAT(world.started, SizeIs(1));
    EXPECT_THAT(world.cleaned, SizeIs(1));
    EXPECT_FALSE(world.surface->isStarted);
    EXPECT_NEAR(world.At<Slider>("Fill")->value, 1, 0.02f);
    EXPECT_THAT(Names(world.sent), ElementsAre("OnCleaningStartedRPC", "OnCleaningFinishRPC"));
}

TEST(CleaningFunctionality, WhatArrivesFromAnotherMemberIsRaisedAndNotSentOn) {
    Surface world{e_UserRole::trainee};
    world.surface->isStarted = true;
    world.surface->OnCleaningStartedRPC();
    world.surface->OnCleaningFinishRPC();
    EXPECT_THAT(world.started, SizeIs(1));
    EXPECT_THAT(world.cleaned, SizeIs(1));
    EXPECT_FALSE(world.surface->isStarted);
    // If received calls were sent on, members would keep passing them back to each other.
    EXPECT_THAT(world.sent, IsEmpty());
}

}  // namespace
}  // namespace tavik
