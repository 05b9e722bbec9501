#include <dlfcn.h>
#include <epoxy/egl.h>

#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Engine/Devices/Offscreen.h"
#include "Engine/Devices/Window.h"
#include "Engine/Devices/Xr/Convention.h"
#include "Engine/Devices/Xr/Headset.h"
#include "Engine/Interaction/Interactor.h"
#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/Interaction/TrackedRig.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Tests/Support/Shapes.h"
#include "Tests/Support/TestWorld.h"
#include "Tests/XrRuntime/Script.h"

// The OpenXR loader and its validation layer keep a few strings of theirs to the end, which the leak checker
// of the sanitizer build would otherwise report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libopenxr_loader.so\nleak:libXrApiLayer_core_validation.so\n";
}

namespace tavik {
namespace {

/// Where the loader finds the test runtime, with the core validation layer on when it is installed, and
/// what that layer reports, written to a file of the test's.
struct TestRuntimeEnvironment {
    TestRuntimeEnvironment(const std::string& folder, bool validate)
        : validation{folder + "/validation.txt"} {
        setenv("XR_RUNTIME_JSON", TAVIK_TEST_XR_RUNTIME_JSON, 1);
        if (validate && std::filesystem::exists(kValidationLayer)) {
            setenv("XR_ENABLE_API_LAYERS", "XR_APILAYER_LUNARG_core_validation", 1);
            setenv("XR_CORE_VALIDATION_EXPORT_TYPE", "text", 1);
            setenv("XR_CORE_VALIDATION_FILE_NAME", validation.c_str(), 1);
        }
    }
    ~TestRuntimeEnvironment() {
        if (::testing::Test::HasFailure()) std::cout << "The validation layer reported:\n" << Reported();
        for (const char* name : {"XR_RUNTIME_JSON", "XR_ENABLE_API_LAYERS", "XR_CORE_VALIDATION_EXPORT_TYPE",
                                 "XR_CORE_VALIDATION_FILE_NAME"})
            unsetenv(name);
    }
    /// What the validation layer said, line by line.
    std::string Reported() const {
        std::ifstream file{validation};
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static constexpr const char* kValidationLayer =
        "/usr/share/openxr/1/api_layers/explicit.d/XrApiLayer_core_validation.x86_64-linux-gnu.json";
    std::string validation;
};

/// The test runtime's script, found in its library once the loader has opened it.
struct Script {
    Script() : library{dlopen(TAVIK_TEST_XR_RUNTIME_LIBRARY, RTLD_NOW | RTLD_NOLOAD)} {
        if (!library) throw std::runtime_error{"the loader has not opened the test runtime"};
    }
    ~Script() { dlclose(library); }
    template <class F>
    F Find(const char* name) const {
        return reinterpret_cast<F>(dlsym(library, name));
    }
    void* library;
};

/// A world on the test runtime's headset: drawn without a display, and run frame by frame on the
/// headset's clock.
struct OnHeadset : TestWorld {
    /// With `before`, which may script the runtime, run before the session starts.
    explicit OnHeadset(const char* profile = nullptr,
                       Headset::Graphics graphics = Headset::Graphics::Headless,
                       const std::function<void(OnHeadset&)>& before = {})
        : environment{folder.Path(), graphics == Headset::Graphics::Window},
          window{graphics == Headset::Graphics::Window ? Window::Open("Headset test", {320, 240}, false)
                                                       : nullptr} {
        if (!window) context.emplace();
        renderer.emplace();
        headset.emplace("Tavik tests");
        if (profile) Runtime<TestXrHold>("testXrHold")(profile);
        if (before) before(*this);
        headset->Start(graphics);
    }

    /// One frame of the headset's; false once its session has ended.
    bool Step() { return headset->Frame(*this, *renderer); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) ASSERT_TRUE(Step());
    }

    /// One of the test runtime's script calls.
    template <class F>
    F Runtime(const char* name) {
        if (!script) script.emplace();
        return script->template Find<F>(name);
    }

    /// A pose of the world's, as the runtime tracks it in the rig's space.
    TestXrPose Tracked(const Pose& world) {
        const XrPosef pose = xr::ToXr(Rig()->ToTracked(world));
        return {{pose.position.x, pose.position.y, pose.position.z},
                {pose.orientation.x, pose.orientation.y, pose.orientation.z, pose.orientation.w}};
    }
    Ref<TrackedRig> Rig() const { return Find<TrackedRig>(); }

    Picture Eye(int eye) {
        int width = 0, height = 0;
        Runtime<TestXrReadEye>("testXrReadEye")(eye, &width, &height, nullptr);
        Picture picture{{width, height}, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
        EXPECT_TRUE(Runtime<TestXrReadEye>("testXrReadEye")(eye, &width, &height, picture.rgba.data()));
        if (const char* shots = std::getenv("TAVIK_TEST_PICTURES")) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            picture.WritePng(Format("{}/{}-eye{}-{}.png", shots, test->name(), eye, ++pictures));
        }
        return picture;
    }

    TestRuntimeEnvironment environment;
    std::unique_ptr<Window> window;
    std::optional<OffscreenContext> context;
    std::optional<Renderer> renderer;
    std::optional<Headset> headset;
    std::optional<Script> script;
    int pictures = 0;
};

/// Where a colour's pixels are across a picture, on average; none if it has none.
std::optional<float> MiddleOf(const Picture& picture, std::array<uint8_t, 3> colour) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            const auto pixel = picture.At(x, y);
            if (std::abs(pixel[0] - colour[0]) + std::abs(pixel[1] - colour[1]) +
                    std::abs(pixel[2] - colour[2]) <
                60) {
                sum += x;
                ++count;
            }
        }
    }
    if (count == 0) return std::nullopt;
    return static_cast<float>(sum / count);
}

Ref<Object> Box(World& world, const std::string& name, Vec3 position, float size, Color colour) {
    const Ref<Object> box = world.CreateObject(name);
    box->SetPosition(position);
    Show(*box, BoxMesh(Vec3{size}), Material::Make(Shading::Unlit, colour));
    return box;
}

constexpr std::array<uint8_t, 3> kRed{255, 0, 0}, kGreen{0, 255, 0}, kYellow{255, 255, 0};

/// Straight ahead of the eyes far off, a red box; close in front of the nose, a green one; and ahead on
/// the left, a yellow one.
struct Stereo : OnHeadset {
    explicit Stereo(Headset::Graphics graphics = Headset::Graphics::Headless) : OnHeadset{nullptr, graphics} {
        Box(*this, "Far", {0, 1.7f, 8}, 1.0f, {1, 0, 0, 1});
        Box(*this, "Near", {0, 1.7f, 0.6f}, 0.06f, {0, 1, 0, 1});
        Box(*this, "Left", {-1, 1.7f, 3}, 0.4f, {1, 1, 0, 1});
    }
};

TEST(Headset, ShowsEachEyeFromItsOwnPlaceWithWhatIsOnTheLeftOnTheLeft) {
    Stereo world;
    const Seconds start = world.Now();
    world.Steps(10);
    // Each frame is displayed 20 ms after the one before, and the world runs for just that long.
    EXPECT_NEAR((world.Now() - start).count(), 0.2, 1e-6);

    std::array<float, 2> near{}, far{}, left{};
    for (int eye = 0; eye < 2; ++eye) {
        const Picture picture = world.Eye(eye);
        ASSERT_EQ(picture.size, (Size{320, 240}));
        const auto [nearAt, farAt, leftAt] =
            std::tuple{MiddleOf(picture, kGreen), MiddleOf(picture, kRed), MiddleOf(picture, kYellow)};
        ASSERT_TRUE(nearAt && farAt && leftAt) << "eye " << eye;
        near[eye] = *nearAt;
        far[eye] = *farAt;
        left[eye] = *leftAt;
        EXPECT_LT(left[eye], far[eye] - 40) << "eye " << eye;
    }
    // Each eye sees farther out to its own side than across the nose, so straight ahead is off the middle of
    // its picture, towards the nose.
    EXPECT_GT(far[0], 170);
    EXPECT_LT(far[1], 150);
    // The left eye, left of the nose, sees the near box right of the far one; the right eye sees it left of
    // it. About 9 pixels each way at this size and distance.
    EXPECT_GT(near[0] - far[0], 5);
    EXPECT_LT(near[1] - far[1], -5);
}

TEST(Headset, TurningTheHeadLeftBringsWhatIsOnTheLeftAhead) {
    Stereo world;
    world.Steps(2);
    const float before = *MiddleOf(world.Eye(0), kYellow);
    // A fifth of the way to facing left: about the yellow box's bearing, which then lies straight ahead.
    const glm::quat turned = glm::angleAxis(glm::radians(18.0f), glm::vec3{0, 1, 0});
    world.Runtime<TestXrSetHead>("testXrSetHead")({{0, 1.7f, 0}, {turned.x, turned.y, turned.z, turned.w}});
    world.Steps(2);
    const Picture picture = world.Eye(0);
    const float after = *MiddleOf(picture, kYellow);
    EXPECT_GT(after, before + 40);
    EXPECT_NEAR(after, 184, 10);
    // The far box, ahead before, is now off to the right.
    const auto far = MiddleOf(picture, kRed);
    EXPECT_TRUE(!far || *far > after);
}

TEST(Headset, ReadsEachControllersControlsThroughItsBindings) {
    for (const char* profile :
         {"/interaction_profiles/oculus/touch_controller", "/interaction_profiles/valve/index_controller",
          "/interaction_profiles/htc/vive_controller", "/interaction_profiles/microsoft/motion_controller",
          "/interaction_profiles/hp/mixed_reality_controller"}) {
        SCOPED_TRACE(profile);
        OnHeadset world{profile};
        const TestXrHand right{.grip = {{0.3f, 1.2f, -0.4f}, {0, 0, 0, 1}},
                               .squeeze = 1,
                               .trigger = 0.75f,
                               .primary = 1,
                               .stick = {0.5f, -0.25f},
                               .aim = {{0.3f, 1.15f, -0.45f}, {0, 0, 0, 1}}};
        world.Runtime<TestXrSetHand>("testXrSetHand")(1, right);
        world.Steps(3);
        const XrInput& input = XrInput::Get();
        const HandInput& hand = input[Hand::Right];
        EXPECT_FLOAT_EQ(hand.grip, 1);
        EXPECT_FLOAT_EQ(hand.trigger, 0.75f);
        EXPECT_TRUE(hand.primaryButton);
        EXPECT_EQ(hand.stick, (Vec2{0.5f, -0.25f}));
        // Ahead of the rig is +Z in the world, and -Z to the runtime.
        EXPECT_THAT(hand.pose.position, IsAt(0.3f, 1.2f, 0.4f));
        ASSERT_TRUE(hand.aim);
        EXPECT_THAT(hand.aim->position, IsAt(0.3f, 1.15f, 0.45f));
        EXPECT_FLOAT_EQ(input[Hand::Left].grip, 0);

        XrInput::Get().Pulse({.hand = Hand::Left});
        world.Steps(1);
        EXPECT_EQ(world.Runtime<TestXrPulses>("testXrPulses")(0), 1);
        EXPECT_EQ(world.Runtime<TestXrPulses>("testXrPulses")(1), 0);
    }
}

/// On a display, the runtime takes the window's context, and the validation layer, which knows that kind of
/// context, watches the whole session.
TEST(HeadsetInAWindow, ShowsBothEyesWithNothingForTheValidationLayerToReport) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Stereo world{Headset::Graphics::Window};
    world.Steps(10);
    const auto near = MiddleOf(world.Eye(0), kGreen), far = MiddleOf(world.Eye(0), kRed);
    ASSERT_TRUE(near && far);
    EXPECT_GT(*near - *far, 5);
    world.headset->RequestExit();
    EXPECT_FALSE(world.Step());
    // Let go of while the window's context is current, which the runtime needs for the images.
    const auto misuse = world.Runtime<TestXrMisuse>("testXrMisuse");
    world.headset.reset();
    EXPECT_STREQ(misuse(), "");
    EXPECT_THAT(world.environment.Reported(), Not(HasSubstr("VALID_ERROR")));
    EXPECT_THAT(world.environment.Reported(), Not(HasSubstr("VUID")));

    // The layer is watching: a call with a wrong structure is reported. The loader takes one instance at a
    // time.
    XrInstanceCreateInfo create{XR_TYPE_INSTANCE_CREATE_INFO};
    std::strcpy(create.applicationInfo.applicationName, "misuse");
    create.applicationInfo.apiVersion = XR_MAKE_VERSION(1, 0, 0);
    XrInstance instance = XR_NULL_HANDLE;
    ASSERT_EQ(xrCreateInstance(&create, &instance), XR_SUCCESS);
    XrSystemGetInfo wrong{XR_TYPE_SYSTEM_PROPERTIES};
    wrong.formFactor = XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY;
    XrSystemId system = XR_NULL_SYSTEM_ID;
    EXPECT_NE(xrGetSystem(instance, &wrong, &system), XR_SUCCESS);
    xrDestroyInstance(instance);
    EXPECT_THAT(world.environment.Reported(), HasSubstr("VUID-XrSystemGetInfo-type-type"));
}

TEST(Headset, StandsOnThePlayAreasFloorOrWithoutOneUnderWhereTheHeadStarted) {
    for (const bool stage : {true, false}) {
        SCOPED_TRACE(stage ? "with a play area" : "without");
        // Seated, off to one side of the play area's middle.
        OnHeadset world{nullptr, Headset::Graphics::Headless, [&](OnHeadset& headset) {
                            headset.Runtime<TestXrStage>("testXrStage")(stage);
                            headset.Runtime<TestXrSetHead>("testXrSetHead")({{0.3f, 1.2f, 0}, {0, 0, 0, 1}});
                        }};
        world.Steps(2);
        const Vec3 head = XrInput::Get().head.pose.position;
        if (stage) {
            EXPECT_THAT(head, IsAt(0.3f, 1.2f, 0));
        } else {
            EXPECT_THAT(head, IsAt(0, 1.7f, 0));
        }
    }
}

/// Notes whether the head is connected in each frame that the world runs.
class HeadWatch : public Component {
public:
    void OnFrame() override { connected.push_back(XrInput::Get().head.connected); }
    std::vector<bool> connected;
};

TEST(Headset, LosingTheHeadsetDisconnectsTheHeadForOneLastFrameAndEndsTheSession) {
    OnHeadset world;
    const Ref<HeadWatch> watch = world.CreateObject("Watch")->Add<HeadWatch>();
    world.Steps(3);
    world.Runtime<TestXrLose>("testXrLose")();
    EXPECT_FALSE(world.Step());
    EXPECT_FALSE(world.Step());
    EXPECT_THAT(watch->connected, ElementsAre(true, true, true, false));
}

TEST(Headset, QuittingOrTheRuntimesOwnStopEndsTheSessionAndLetsGoOfItsPartsInOrderInTheirContext) {
    for (const bool runtimeStops : {false, true}) {
        SCOPED_TRACE(runtimeStops ? "the runtime stops" : "the program quits");
        OnHeadset world;
        const auto misuse = world.Runtime<TestXrMisuse>("testXrMisuse");
        world.Steps(3);
        if (runtimeStops) {
            world.Runtime<TestXrStop>("testXrStop")();
        } else {
            world.headset->RequestExit();
        }
        int frames = 0;
        while (world.Step()) ASSERT_LT(++frames, 5) << "the session did not end";
        EXPECT_FALSE(world.Step());
        world.headset.reset();
        EXPECT_STREQ(misuse(), "");
    }
}

TEST(Headset, ItsTestRuntimeSaysSoWhenTheHeadsetOutlivesItsContext) {
    OnHeadset world;
    const auto misuse = world.Runtime<TestXrMisuse>("testXrMisuse");
    world.Steps(2);
    // As when the window is closed first: no context is current as the headset goes.
    const EGLDisplay display = eglGetCurrentDisplay();
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    world.headset.reset();
    world.context->MakeCurrent();
    EXPECT_THAT(misuse(), HasSubstr("xrDestroySwapchain without the session's OpenGL context current"));
    EXPECT_THAT(misuse(), HasSubstr("xrDestroySession without the session's OpenGL context current"));
}

// The workshop and the module; the workshop's spawner provides the player rig, at the door.
constexpr auto kWorkshop = R"(
- include: examples/pc-builder/workshop
- use: examples/pc-builder/module
)";

/// The PC builder, with the trainee's right controller scripted on the runtime.
struct Workshop : OnHeadset {
    Workshop() { Open(kWorkshop); }

    Ref<Object> RightHand() const { return Rig()->rightHand; }
    /// Moves the right controller to a point of the world in a straight line, frame by frame, with the
    /// trigger and the grip as they are.
    void Move(Vec3 point, int frames = 20) {
        const Vec3 start = RightHand()->Position();
        for (int i = 1; i <= frames; ++i) {
            hand.grip = Tracked({Lerp(start, point, static_cast<float>(i) / frames), kNoRotation});
            Runtime<TestXrSetHand>("testXrSetHand")(1, hand);
            Steps(1);
        }
    }
    void Squeeze(float value) {
        hand.squeeze = value;
        Runtime<TestXrSetHand>("testXrSetHand")(1, hand);
        Steps(2);
    }
    bool RunUntil(const std::function<bool()>& condition, int frames = 1000) {
        for (int i = 0; i < frames && !condition(); ++i) {
            if (!Step()) return false;
        }
        return condition();
    }

    TestXrHand hand{};
};

TEST(Headset, ScriptedControllersFitTheCPUIntoItsSocket) {
    Workshop world;
    const Ref<Object> cpu = world.At("CPU");
    ASSERT_TRUE(world.RunUntil([&] { return cpu->IsActive(); }));

    // From above onto the CPU, and take it.
    const Vec3 at = cpu->Position() + Vec3{0, 0.01f, 0};
    world.Move(at + Vec3{0, 0.2f, 0});
    world.Move(at, 15);
    world.Squeeze(1);
    const Ref<Interactor> grabber = world.RightHand()->GetInChildren<Interactor>();
    ASSERT_TRUE(grabber->GrabbedObject());
    EXPECT_EQ(&grabber->GrabbedObject()->GetObject(), cpu.Get());

    // Over the socket, down into it, and let go.
    const Vec3 held = world.RightHand()->Position() - cpu->Position();
    const Vec3 socket = world.At("CPUSlot")->Position() + held + Vec3{0, 0.01f, 0};
    world.Move(socket + Vec3{0, 0.15f, 0}, 30);
    world.Move(socket, 15);
    world.Squeeze(0);
    EXPECT_EQ(world.At<SnapZone>("CPUSlot")->SnappedObject(), cpu);
    EXPECT_EQ(world.Find<StepManager>()->CurrentStep()->CurrentSubStep(), 2);
    // The eyes see the desk from a little apart.
    EXPECT_NE(world.Eye(0).rgba, world.Eye(1).rgba);
}

// A controller points along its aim pose, tilted down from how it is held: the hand's ray starts there and
// goes that way, where along the grip it would go straight ahead.
TEST(Headset, TheHandsRayFollowsTheControllersAimPose) {
    Workshop world;
    ASSERT_TRUE(world.RunUntil([&] { return world.At("CPU")->IsActive(); }));
    const Ref<ObjectPointer> pointer = world.At<ObjectPointer>("RightStraightPointer");
    pointer->Activate();

    const Vec3 held = world.RightHand()->Position();
    const Pose aim{held + Vec3{0, -0.02f, 0.05f}, Euler(40, 0, 0)};
    world.hand.grip = world.Tracked({held, kNoRotation});
    world.hand.aim = world.Tracked(aim);
    world.Runtime<TestXrSetHand>("testXrSetHand")(1, world.hand);
    world.Steps(3);

    ASSERT_TRUE(XrInput::Get()[Hand::Right].aim);
    EXPECT_THAT(world.Rig()->ToWorld(*XrInput::Get()[Hand::Right].aim).position,
                IsAt(aim.position.x, aim.position.y, aim.position.z));
    const std::vector<Vec3>& path = pointer->Path();
    ASSERT_GE(path.size(), 2u);
    EXPECT_THAT(path.front(), IsAt(aim.position.x, aim.position.y, aim.position.z));
    const Vec3 along = glm::normalize(path[1] - path[0]);
    EXPECT_GT(glm::dot(along, aim.rotation * kForward), 0.999f);
    EXPECT_LT(along.y, -0.6f) << "the ray goes down, as the controller points";
    // The hand itself is still held level, where the grip is.
    EXPECT_THAT(world.RightHand()->Position(), IsAt(held.x, held.y, held.z));
}

}  // namespace
}  // namespace tavik
