#include "Engine/Core/Content/Content.h"
#include "Engine/Devices/PictureTaker.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Engine/Visuals/Model.h"
#include "Framework/Platform/Environment/ModuleEnvironmentManager.h"
#include "Tests/Platform/FakeMenu.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

constexpr int kReactorModules = 14;

/// The shared reactor as a module's scene has it, set up by the platform for module `m`.
struct Reactor : TestWorld {
    explicit Reactor(int m) {
        menu.selected = m;
        Open("- {id: Platform, Platform: ~}\n- include: reactor/environment\n");
    }
    Vec3 Place(int m) const { return At(Format("DeckPlace{}", m))->Position(); }

    FakeMenu menu;
};

TEST(ReactorEnvironment, EachModuleStandsOnItsOwnDeckWithTheLadderAtItsFoot) {
    for (int m = 0; m < kReactorModules; ++m) {
        SCOPED_TRACE(testing::Message() << "module " << m);
        Reactor world{m};
        const ModuleEnvironmentManager& manager = *world.Find<ModuleEnvironmentManager>();
        ASSERT_EQ(manager.Modules.size(), 14u);
        ASSERT_EQ(manager.SurfaceColliders.size(), 14u);
        for (int group = 0; group < kReactorModules; ++group) {
            EXPECT_EQ(manager.SurfaceColliders[group]->IsActive(), group == m) << "surfaces " << group;
        }
        // Straight down from above the trainee's place, the first thing met is this module's deck, at
        // the place's height.
        const Vec3 place = world.Place(m);
        const auto floor = physics::Raycast({place + Vec3{0, 1.5f, 0}, {0, -1, 0}});
        ASSERT_TRUE(floor.has_value());
        EXPECT_TRUE(floor->collider->GetObject().IsWithin(*manager.SurfaceColliders[m]))
            << floor->collider->GetObject().Path();
        EXPECT_NEAR(floor->point.y, place.y, 0.01f);

        // The ladder stands on the deck, against the wall.
        const Object& ladder = *manager.LadderGameObject;
        EXPECT_NEAR(ladder.Position().y, place.y, 0.01f);
        const float fromAxis = glm::length(Vec2{ladder.Position().x, ladder.Position().z});
        EXPECT_GT(fromAxis, 1.6f);
        EXPECT_LT(fromAxis, 2.0f);
    }
}

TEST(ReactorEnvironment, WhatEarlierModulesLeftStaysClearOfTheBoardsOfADeck) {
    for (int m = 0; m < kReactorModules; ++m) {
        SCOPED_TRACE(testing::Message() << "module " << m);
        Reactor world{m};
        const ModuleEnvironmentManager& manager = *world.Find<ModuleEnvironmentManager>();
        const Object& deck = *manager.SurfaceColliders[m]->Child(0);
        // A surface without boards of its own is the top of a tray that is shown.
        if (!deck.Get<MeshRenderer>()) continue;
        const float top = deck.Position().y, bottom = top - 0.15f;
        for (const int shown : ModuleEnvironmentManager::ShownModules(m)) {
            for (const Ref<MeshRenderer>& part : manager.Modules[shown]->GetAllInChildren<MeshRenderer>()) {
                const Bounds bounds = part->WorldBounds();
                EXPECT_TRUE(bounds.max.y < bottom || bounds.min.y > top)
                    << part->GetObject().Path() << " from " << bounds.min.y << " to " << bounds.max.y;
            }
        }
    }
}

TEST(ReactorEnvironment, NobodyWalksOutThroughTheWall) {
    Reactor world{5};
    const Vec3 place = world.Place(5) + Vec3{0, 1, 0};
    for (const Vec3 direction :
         {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}, Vec3{1, 0, 1}}) {
        const auto wall = physics::Raycast({place, direction}, {.maxDistance = 5});
        ASSERT_TRUE(wall.has_value()) << direction.x << ", " << direction.z;
        EXPECT_LT(glm::length(Vec2{wall->point.x, wall->point.z}), 2.1f);
    }
}

TEST(ReactorEnvironment, TheFinishedTrayRestsOnItsRingWithTheInsertInItsManwayAndTheQuenchRingClearAbove) {
    TestWorld world;
    world.Open("- include: reactor/environment\n  with: {preview: true}\n");
    const auto bounds = [&](const char* id) { return world.At(id)->Get<MeshRenderer>()->WorldBounds(); };
    const auto across = [](const Bounds& b) {
        return std::max({std::abs(b.min.x), std::abs(b.max.x), std::abs(b.min.z), std::abs(b.max.z)});
    };
    constexpr float kWall = 2.0f, kSupportRingTop = 9.92f;
    const float trayTop = world.At("Deck2")->Position().y;

    // The main beams stand on the support ring; nothing of the tray reaches into the wall.
    const Bounds tray = bounds("DistributionTray");
    const Bounds beam =
        world.GetContent().Load<Asset<Model>>("reactor/models/tray/main-beam")->mesh->GetBounds();
    EXPECT_NEAR(world.At("DistributionTray")->Position().y + beam.min.y, kSupportRingTop, 0.01f);
    EXPECT_NEAR(tray.max.y, trayTop + 0.18f, 0.03f) << "the tops of the risers' caps";
    EXPECT_LE(across(tray), kWall);
    const Bounds clamps = bounds("TrayPanelClamps");
    EXPECT_LE(across(clamps), kWall);
    EXPECT_GT(clamps.min.y, kSupportRingTop);
    EXPECT_LE(clamps.max.y, tray.max.y + 0.001f)
        << "the panels, clamps and keys reach no higher than the risers";

    // The insert fills the manway, a 0.6 m square, its locking bars turned over the cover's edge with
    // their keys on top.
    const Bounds insert = bounds("ManwayInsert");
    EXPECT_LT(across(insert), 0.5f);
    EXPECT_GT(insert.min.y, kSupportRingTop) << "above the beams' feet";
    EXPECT_LT(insert.max.y, trayTop + 0.26f);

    // The quench ring and insert stand above the risers of the tray, inside the wall, and reach the
    // wall's nozzle with the feed pipe.
    const Bounds quench = bounds("QuenchRing");
    EXPECT_GT(quench.min.y, tray.max.y);
    EXPECT_LE(across(quench), kWall + 0.001f);
    EXPECT_GT(quench.max.x, kWall - 0.01f);
}

/// Draws one eye as a trainee sees it; with TAVIK_TEST_PICTURES set to a folder, at full size and also
/// written there.
DrawStats Look(Reactor& world, Vec3 from, Vec3 at, const std::string& name) {
    const char* folder = std::getenv("TAVIK_TEST_PICTURES");
    const Size size = folder ? Size{1280, 720} : Size{320, 180};
    PictureTaker pictures{size};
    const Picture picture = pictures.Take(world, Eye::At({from, LookRotation(at - from)}, size.Aspect()));
    if (folder) picture.WritePng(Format("{}/reactor-{}.png", folder, name));
    return pictures.Stats();
}

TEST(ReactorEnvironment, KeepsToTheDrawingBudgetFromTheLobbyAndFromEveryDeck) {
    for (int m = 0; m < kReactorModules; ++m) {
        SCOPED_TRACE(testing::Message() << "module " << m);
        Reactor world{m};
        world.Run(0.1s);
        const Vec3 place = world.Place(m);
        for (const auto& [name, stats] :
             {std::pair{"deck", Look(world, place + Vec3{0, 1.6f, 0}, {0, place.y + 1.0f, 1.2f},
                                     Format("{}-deck", m))},
              std::pair{"lobby", Look(world, world.At("LobbyTraineePlace1")->Position() + Vec3{0, 1.6f, 0},
                                      {0, 6, 0}, Format("{}-lobby", m))}}) {
            EXPECT_LE(stats.drawCalls, 100) << name;
            EXPECT_LE(stats.triangles, 300000) << name;
            EXPECT_GT(stats.drawCalls, 10) << name << ": the place is drawn at all";
        }
    }
}

}  // namespace
}  // namespace tavik
