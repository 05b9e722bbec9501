#include <optional>

#include "Engine/Animation/AnimationPlayer.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// How far apart two rotations are, in degrees.
float DegreesBetween(Quat a, Quat b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// The steps set each of these poses by hand when its clip has ended: a clip that ended elsewhere would
// make the object jump.
TEST(LoadingBay, EndsEachClipWhereTheStepsThenPutItsObject) {
    TestWorld world{"plant/plant-5/view"};
    struct Case {
        const char* object;
        const char* clip;
        const char* moved;
        std::optional<Vec3> position;
        Vec3 rotation;
    };
    const Case cases[] = {
        {"Truck_1", "TyreMovement", "Truck_1", Vec3{0, 0, 8.5f}, {0, 0, 0}},
        {"Truck", "ReverseTyreMovement", "Truck", Vec3{-0.66f, 0, 2.55f}, {0, 0, 0}},
        {"Truck", "DoorMovement", "Truck/door", std::nullopt, {0, -71, 0}},
        {"Truck", "ReverseDoorMovement", "Truck/door", std::nullopt, {0, 0, 0}},
        {"shelfDoor", "ShelfMovement", "shelfDoor", std::nullopt, {0, 90, 0}},
        {"shelfDoor", "ReverseShelfMovement", "shelfDoor", std::nullopt, {0, 0, 0}},
        {"cembag_1", "BagFalling", "cembag_1", Vec3{-3.78f, 1.141f, 3.2599998f}, {0, 0, 0}},
        {"cembag_2", "BagFalling", "cembag_2", Vec3{-3.78f, 1.423f, 3.26f}, {0, 0, 0}},
        {"cembag_3", "BagFalling", "cembag_3", Vec3{-3.78f, 1.172f, 1.8370006f}, {0, 0, 0}},
        {"cembag_4", "BagFalling", "cembag_4", Vec3{-3.78f, 1.423f, 1.8370006f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Ref<Object> object = world.At(c.object);
        object->SetActive(true);
        const Ref<AnimationPlayer> player = object->Get<AnimationPlayer>();
        player->Play(c.clip);
        world.Run(std::chrono::duration_cast<Seconds>(player->Length(c.clip)) + 0.1s);
        const Ref<Object> moved = world.At(c.moved);
        if (c.position) EXPECT_THAT(moved->Position(), IsNear(*c.position, 0.01f)) << c.clip;
        EXPECT_LT(DegreesBetween(moved->Rotation(), Euler(c.rotation)), 0.5f) << c.clip;
    }
}

// The chocks, the tongue plate's place and the loader's bags all sit against the loaded truck where the
// step leaves it; its bed must reach them.
TEST(LoadingBay, ParksTheLoadedTruckWithItsBedUnderTheLoader) {
    TestWorld world{"plant/plant-5/view"};
    const Vec3 rear = world.At("Truck")->Position();
    for (const char* bag : {"cembag_1", "cembag_2", "cembag_3", "cembag_4"}) {
        const Vec3 at = world.At(bag)->Position();
        // The bed runs 6.5 m forward of the rear end and 1.25 m to each side of the truck's middle.
        EXPECT_LT(at.x, rear.x) << bag;
        EXPECT_GT(at.x, rear.x - 6.5f) << bag;
        EXPECT_LT(std::abs(at.z - rear.z), 1.25f - 0.31f) << bag;
    }
    // The tongue plate's place bridges the bay's edge and the bed's open side.
    const Vec3 bridge = world.At("tpSnapZone")->Position();
    EXPECT_LT(bridge.z - 0.3f, 1.15f);
    EXPECT_GT(bridge.z + 0.3f, rear.z - 1.25f);
    EXPECT_NEAR(bridge.y, 1.0f, 0.02f);
}

// The permit is held up at a fixed world rotation, so the trainee's heading where it is handed over decides
// whether its print faces them, upright.
TEST(BeltInTheYard, HoldsThePermitUpFacingTheTraineeWhereItIsHandedOver) {
    TestWorld world{"plant/plant-2/view"};
    const Ref<Object> permit = world.At("PermitObj");
    permit->SetRotation(Euler({0, -90, -90}));
    const Vec3 facing = world.At("GetPermitWarpPoint")->Forward();
    EXPECT_LT(glm::dot(permit->Up(), facing), -0.99f);
    EXPECT_GT(glm::dot(-permit->Right(), kUp), 0.99f);
}

}  // namespace
}  // namespace tavik
