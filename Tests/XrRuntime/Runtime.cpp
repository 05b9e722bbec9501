// A small OpenXR runtime for tests: one head-mounted display with two eyes and two controllers, whose poses
// and controls a test scripts, and whose eyes' last pictures a test reads back. It serves just what Tavik
// asks of a runtime, with pictures drawn through EGL, and it runs on the application's clock of frames: each
// frame is displayed 20 ms after the one before, however long it took.

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#define XR_USE_GRAPHICS_API_OPENGL
#define XR_USE_PLATFORM_EGL
#define XR_USE_PLATFORM_XLIB
#include <openxr/openxr.h>
#include <openxr/openxr_platform.h>
#include <openxr/openxr_reflection.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tests/XrRuntime/Script.h"

namespace {

// XrTime counts nanoseconds, so this makes 50 frames a second. WaitFrame adds it to the session's
// time without sleeping: the third frame is displayed at 60'000'000.
constexpr XrTime kFramePeriod = 20'000'000;
// Pixels for one eye, told to the application as both the recommended and the largest size.
// ReadBack goes by the rectangle that the application submits, not by these.
constexpr uint32_t kEyeWidth = 320, kEyeHeight = 240;
// In metres: LocateViews puts the left eye at -0.032 and the right eye at 0.032 along the head's x
// axis.
constexpr float kEyeApart = 0.064f;
// Suggestions for this profile are accepted whatever the hands hold, and AttachSessionActionSets
// falls back to it when there are none for the held controller.
constexpr const char* kSimple = "/interaction_profiles/khr/simple_controller";

// The loader's side of the handshake with a runtime.
enum LoaderStruct { kLoaderInfo = 1, kRuntimeRequest = 3 };
// Read through a pointer that the loader passes, so the order and types of these fields must match
// the loader's own struct. Moving one would shift the ones after it.
struct NegotiateLoaderInfo {
    int structType;
    uint32_t structVersion;
    size_t structSize;
    uint32_t minInterfaceVersion, maxInterfaceVersion;
    XrVersion minApiVersion, maxApiVersion;
};
// The loader sets the first three fields and xrNegotiateLoaderRuntimeInterface fills in the last
// three through the same pointer, so this layout is fixed as well.
struct NegotiateRuntimeRequest {
    int structType;
    uint32_t structVersion;
    size_t structSize;
    uint32_t runtimeInterfaceVersion;
    XrVersion runtimeApiVersion;
    PFN_xrGetInstanceProcAddr getInstanceProcAddr;
};

// A rotation followed by a shift. The default changes nothing: glm's quaternion takes w first, so
// {1, 0, 0, 0} is no rotation.
struct Pose {
    glm::vec3 position{0};
    glm::quat orientation{1, 0, 0, 0};
    // Takes a pose given relative to this one into the frame that this one is given in. The inner
    // position is turned before it is added, so the order of the operands matters. With a head at
    // (0, 1.7, 0), not turned, an inner position of (0.032, 0, 0) ends at (0.032, 1.7, 0).
    Pose operator*(const Pose& inner) const {
        return {position + orientation * inner.position, orientation * inner.orientation};
    }
    // Undoes the pose, so that Inverse() * pose is no change at all. The shift has to be turned
    // back too, not just negated; for (0, 1.7, 0) without a turn it is (0, -1.7, 0).
    Pose Inverse() const {
        const glm::quat back = glm::inverse(orientation);
        return {back * -position, back};
    }
};

// OpenXR keeps a quaternion as x, y, z, w while glm's constructor takes w first, so w moves to the
// front. Copied in order, it would be another rotation.
Pose FromXr(const XrPosef& pose) {
    return {{pose.position.x, pose.position.y, pose.position.z},
            {pose.orientation.w, pose.orientation.x, pose.orientation.y, pose.orientation.z}};
}
// XrPosef holds the orientation before the position, the other way round from Pose, and w goes
// last again.
XrPosef ToXr(const Pose& pose) {
    return {{pose.orientation.x, pose.orientation.y, pose.orientation.z, pose.orientation.w},
            {pose.position.x, pose.position.y, pose.position.z}};
}
// The script's orientation is an array of x, y, z, w, so index 3 goes first here.
Pose FromScript(const TestXrPose& pose) {
    return {{pose.position[0], pose.position[1], pose.position[2]},
            {pose.orientation[3], pose.orientation[0], pose.orientation[1], pose.orientation[2]}};
}

// Four bytes for a pixel, with the top row first. It stays empty until EndFrame has read an eye
// back.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

/// What the test has scripted, and what the application has shown.
struct Device {
    // Poses are kept in the play area's frame, which is also the stage space, so the head starts
    // 1.7 m up.
    Pose head{{0, 1.7f, 0}};
    // Index 0 is the left hand and 1 the right, the same numbers that HandOf returns and the
    // bindings keep.
    std::array<TestXrHand, 2> hands{TestXrHand{.grip = {{-0.2f, 1.1f, -0.3f}, {0, 0, 0, 1}}},
                                    TestXrHand{.grip = {{0.2f, 1.1f, -0.3f}, {0, 0, 0, 1}}}};
    // The controllers in hand. This decides which suggested bindings are accepted and which of
    // them AttachSessionActionSets takes.
    std::string profile = "/interaction_profiles/oculus/touch_controller";
    // Stays set once scripted; PollEvent turns it into a single event for the instance.
    bool losing = false;
    // Without a stage, the runtime neither lists that reference space nor lets the application
    // create one.
    bool stage = true;
    std::array<Picture, 2> eyes;
    std::array<int, 2> pulses{};
    /// The runtime's own end of the session, as when the user ends the application from the runtime's menu.
    bool stopping = false;
    /// What the application did out of order, or without what a call relies on, as a real runtime would
    /// fail or crash on it.
    std::vector<std::string> misuse;
};
// Shared by the OpenXR calls and the testXr functions, with no lock, so both belong on one thread.
// CreateInstance replaces it whole, so a test has to script it after the application has made its
// instance.
Device device;

// Notes the misuse and lets the call go on, so that a test can see all of it at the end. It is
// printed at once too, which leaves a trace if the program crashes soon after.
void Misuse(std::string what) {
    std::fprintf(stderr, "test runtime: %s\n", what.c_str());
    device.misuse.push_back(std::move(what));
}

struct ActionSet;

struct Action {
    XrActionType type;
    std::vector<XrPath> subactions;
    ActionSet* set = nullptr;
};

// Destroying a set destroys the actions made in it, as an application may rely on.
struct ActionSet {
    // Held by pointer, because an action's address is its XrAction handle: the vector can grow
    // without moving the actions themselves.
    std::vector<std::unique_ptr<Action>> actions;
};

struct Instance {
    // A path's number is its index here. Entry 0 is a filler, since 0 is XR_NULL_PATH and must not
    // stand for a real path.
    std::vector<std::string> paths{""};
    // Bindings by the text of their controller profile. They wait here until
    // AttachSessionActionSets picks one profile's list for the session.
    std::map<std::string, std::vector<std::pair<XrAction, XrPath>>> suggested;
    // OpenXR wants the graphics requirements asked for before a session is made; CreateSession
    // refuses while this is false.
    bool askedForGraphics = false;
    // State changes still to be polled, oldest first. The session's own state moves when PollEvent
    // hands one out, not when it is queued.
    std::deque<XrSessionState> events;
    // The device's flags stay set, so without this and stopReported each further poll would queue
    // the same event again.
    bool lossReported = false;
    bool stopReported = false;
    XrSession session = XR_NULL_HANDLE;

    // Gives equal texts the same number, adding a text that is new, so that paths can be compared
    // as integers. The first text gets 1 and the next new one 2. Entries are not removed, so a
    // number holds as long as the instance.
    XrPath Path(std::string_view text) {
        for (size_t i = 1; i < paths.size(); ++i)
            if (paths[i] == text) return i;
        paths.emplace_back(text);
        return paths.size() - 1;
    }
};

struct Session {
    Instance* instance;
    /// Where the local space starts: where the head was at the start.
    Pose local;
    // The last state that the application has polled.
    XrSessionState state = XR_SESSION_STATE_IDLE;
    // Set by BeginSession and cleared by EndSession at once, while the state above waits for the
    // events to be polled.
    bool running = false;
    XrTime time = 0;
    /// Which action, for which hand, reads which control: "input/squeeze/value" and the like.
    std::vector<std::tuple<XrAction, int, std::string>> bindings;
    bool attached = false;
    // Made at the first ReadBack, kept for later frames, and deleted in DestroySession.
    GLuint readFramebuffer = 0;
    /// The OpenGL context that it was made with, which owns its images: made with EGL, or a window's with
    /// GLX.
    bool egl = false;
    void* context = nullptr;
    // Counts the swapchains that exist, so that DestroySession can tell when some are left.
    int swapchains = 0;

    // The names of textures and framebuffers count only in their own context, so the destroying
    // calls ask this before they delete any. The question goes to the API that the context was
    // made with, as EGL and GLX each keep their own current context.
    bool ContextIsCurrent() const {
        return egl ? eglGetCurrentContext() == context : glXGetCurrentContext() == context;
    }
};

// One of two kinds. With an action, it follows that action's pose on one hand, and the type is not
// read. Without one, it is a reference space of the given type and the hand stays -1.
struct Space {
    Session* session;
    XrReferenceSpaceType type = XR_REFERENCE_SPACE_TYPE_STAGE;
    XrAction action = XR_NULL_HANDLE;
    int hand = -1;
    // Where the space lies as seen from its origin, which Locate applies after the origin's own
    // pose.
    Pose offset;
};

struct Swapchain {
    Session* session = nullptr;
    std::vector<GLuint> textures;
    // The image that AcquireSwapchainImage hands out, and the last one given back, which ReadBack
    // reads. After the first release they are 1 and 0.
    uint32_t next = 0, released = 0;
    int width = 0, height = 0;
};

// A handle is the object's address, so it holds until that object is deleted, and T must be the
// type that the handle was made from. XR_NULL_HANDLE comes out as a null pointer.
template <class T, class H>
T* Of(H handle) {
    return reinterpret_cast<T*>(handle);
}
template <class H, class T>
H Handle(T* object) {
    return reinterpret_cast<H>(object);
}

// Gives 0 for left, 1 for right and -1 for another path, XR_NULL_PATH included. Path adds a hand's
// text when the application has not named it yet, so the comparison works either way.
int HandOf(Instance& instance, XrPath path) {
    if (path == instance.Path("/user/hand/left")) return 0;
    if (path == instance.Path("/user/hand/right")) return 1;
    return -1;
}

/// A control's value: from 0 to 1, or from -1 to 1 for a stick's axis. None for one that is not there.
std::optional<float> Control(const TestXrHand& hand, std::string_view control, int axis = 0) {
    if (control == "input/squeeze/value") return hand.squeeze;
    // An analogue control clicks above half: a squeeze of 0.5 is still 0, and one of 0.51 is 1.
    if (control == "input/squeeze/click") return hand.squeeze > 0.5f ? 1.0f : 0.0f;
    if (control == "input/trigger/value") return hand.trigger;
    if (control == "input/select/click") return hand.trigger > 0.5f ? 1.0f : 0.0f;
    if (control == "input/a/click" || control == "input/x/click" || control == "input/trackpad/click")
        return static_cast<float>(hand.primary);
    if (control == "input/b/click" || control == "input/y/click") return static_cast<float>(hand.secondary);
    // Axis 0 is x and 1 is y. The other controls have a single value and ignore the axis.
    if (control == "input/thumbstick" || control == "input/trackpad") return hand.stick[axis];
    if (control == "input/thumbstick/click") return static_cast<float>(hand.stickClick);
    if (control == "input/menu/click") return static_cast<float>(hand.menu);
    // Poses and haptic outputs end up here as well, so a binding to one of them adds nothing to
    // what Value finds.
    return std::nullopt;
}

/// Where a space is in the play area, if it is anywhere.
bool Locate(const Space& space, Pose& pose) {
    if (space.action) {
        const Session& session = *space.session;
        // The action has to be bound to a pose on the space's own hand. Until the action sets are
        // attached there are no bindings, so an action space is nowhere yet.
        const auto bound = std::ranges::find_if(session.bindings, [&](const auto& binding) {
            return std::get<0>(binding) == space.action && std::get<1>(binding) == space.hand &&
                   (std::get<2>(binding) == "input/grip/pose" || std::get<2>(binding) == "input/aim/pose");
        });
        if (bound == session.bindings.end()) return false;
        const TestXrHand& hand = device.hands[space.hand];
        // Four zeros are not a rotation, so they mean that no aim was scripted, and an aim space
        // then follows the grip.
        const bool aimed = std::get<2>(*bound) == "input/aim/pose" &&
                           std::ranges::any_of(hand.aim.orientation, [](float q) { return q != 0; });
        pose = FromScript(aimed ? hand.aim : hand.grip) * space.offset;
        return true;
    }
    // The stage is the play area itself, so its origin is the pose that changes nothing. The
    // view's origin moves with the scripted head, while the local one was fixed by CreateSession.
    const Pose origin = space.type == XR_REFERENCE_SPACE_TYPE_VIEW    ? device.head
                        : space.type == XR_REFERENCE_SPACE_TYPE_LOCAL ? space.session->local
                                                                      : Pose{};
    pose = origin * space.offset;
    return true;
}

// Serves OpenXR's pattern of two calls: the first, with capacity 0, learns the count, and the
// second brings the room. The count is written in each case, and too little room leaves the
// elements untouched. Three extensions with a capacity of 2 give a count of 3 and
// XR_ERROR_SIZE_INSUFFICIENT. The writer sets single fields of structs, so the type and next that
// the caller filled in stay.
XrResult Fill(uint32_t capacity, uint32_t* count, size_t size, auto* out, auto write) {
    *count = static_cast<uint32_t>(size);
    if (capacity == 0) return XR_SUCCESS;
    if (capacity < size) return XR_ERROR_SIZE_INSUFFICIENT;
    for (size_t i = 0; i < size; ++i) write(out[i], i);
    return XR_SUCCESS;
}

// EnumerateInstanceExtensionProperties lists these and CreateInstance accepts just these, so a
// name added here is both offered and allowed.
const std::array<const char*, 3> kExtensions{XR_KHR_OPENGL_ENABLE_EXTENSION_NAME,
                                             XR_MNDX_EGL_ENABLE_EXTENSION_NAME,
                                             XR_EXT_HP_MIXED_REALITY_CONTROLLER_EXTENSION_NAME};

// The calls themselves.

XrResult EnumerateInstanceExtensionProperties(const char* layer, uint32_t capacity, uint32_t* count,
                                              XrExtensionProperties* out) {
    // This runtime brings no API layers, so a question about a layer's extensions is refused.
    if (layer) return XR_ERROR_API_LAYER_NOT_PRESENT;
    return Fill(capacity, count, kExtensions.size(), out, [](XrExtensionProperties& each, size_t i) {
        std::strcpy(each.extensionName, kExtensions[i]);
        each.extensionVersion = 1;
    });
}

XrResult CreateInstance(const XrInstanceCreateInfo* info, XrInstance* instance) {
    // One unknown extension refuses the instance, before the device is reset or anything is
    // allocated.
    for (uint32_t i = 0; i < info->enabledExtensionCount; ++i) {
        if (std::ranges::none_of(kExtensions, [&](const char* each) {
                return std::string_view{each} == info->enabledExtensionNames[i];
            }))
            return XR_ERROR_EXTENSION_NOT_PRESENT;
    }
    // Each instance starts with the headset as it comes, whatever the last test scripted.
    device = Device{};
    *instance = Handle<XrInstance>(new Instance);
    return XR_SUCCESS;
}

// The device is left as it is, so testXrMisuse still answers after the instance is gone, until
// CreateInstance starts a new one.
XrResult DestroyInstance(XrInstance instance) {
    if (Of<Instance>(instance)->session) Misuse("xrDestroyInstance while its session is there");
    delete Of<Instance>(instance);
    // For a test of a whole program: how its instance ended.
    if (const char* report = std::getenv("TAVIK_TEST_XR_REPORT")) {
        // Opened for appending, so that several instances can add to one report. The misuse comes
        // first, and the closing line shows that this call was reached.
        if (FILE* file = std::fopen(report, "a")) {
            for (const std::string& each : device.misuse) std::fprintf(file, "%s\n", each.c_str());
            std::fprintf(file, "the instance was destroyed\n");
            std::fclose(file);
        }
    }
    return XR_SUCCESS;
}

XrResult GetInstanceProperties(XrInstance, XrInstanceProperties* properties) {
    properties->runtimeVersion = XR_MAKE_VERSION(0, 1, 0);
    std::strcpy(properties->runtimeName, "Tavik test runtime");
    return XR_SUCCESS;
}

XrResult ResultToString(XrInstance, XrResult value, char buffer[XR_MAX_RESULT_STRING_SIZE]) {
// The OpenXR header's list expands this into one case for each result it knows, so the names
// follow the header. A number outside the list, such as -9999, becomes "XR_UNKNOWN_-9999".
#define TAVIK_RESULT_NAME(name, number) \
    case name: std::strcpy(buffer, #name); return XR_SUCCESS;
    switch (value) {
        XR_LIST_ENUM_XrResult(TAVIK_RESULT_NAME);
    default: std::snprintf(buffer, XR_MAX_RESULT_STRING_SIZE, "XR_UNKNOWN_%d", value); return XR_SUCCESS;
    }
#undef TAVIK_RESULT_NAME
}

XrResult StructureTypeToString(XrInstance, XrStructureType value, char buffer[XR_MAX_STRUCTURE_NAME_SIZE]) {
    std::snprintf(buffer, XR_MAX_STRUCTURE_NAME_SIZE, "XR_STRUCTURE_TYPE_%d", value);
    return XR_SUCCESS;
}

// Not 0, which is XR_NULL_SYSTEM_ID.
constexpr XrSystemId kSystem = 1;

XrResult GetSystem(XrInstance, const XrSystemGetInfo* info, XrSystemId* system) {
    if (info->formFactor != XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY) return XR_ERROR_FORM_FACTOR_UNSUPPORTED;
    *system = kSystem;
    return XR_SUCCESS;
}

XrResult GetSystemProperties(XrInstance, XrSystemId, XrSystemProperties* properties) {
    properties->systemId = kSystem;
    std::strcpy(properties->systemName, "Scripted headset");
    properties->graphicsProperties = {kEyeWidth, kEyeHeight, 16};
    properties->trackingProperties = {XR_TRUE, XR_TRUE};
    return XR_SUCCESS;
}

XrResult EnumerateViewConfigurations(XrInstance, XrSystemId, uint32_t capacity, uint32_t* count,
                                     XrViewConfigurationType* out) {
    return Fill(capacity, count, 1, out, [](XrViewConfigurationType& each, size_t) {
        each = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;
    });
}

XrResult GetViewConfigurationProperties(XrInstance, XrSystemId, XrViewConfigurationType type,
                                        XrViewConfigurationProperties* properties) {
    if (type != XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO)
        return XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED;
    properties->viewConfigurationType = type;
    properties->fovMutable = XR_FALSE;
    return XR_SUCCESS;
}

XrResult EnumerateViewConfigurationViews(XrInstance, XrSystemId, XrViewConfigurationType type,
                                         uint32_t capacity, uint32_t* count, XrViewConfigurationView* out) {
    if (type != XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO)
        return XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED;
    // Two views, left eye first, which is the order that LocateViews and EndFrame also go by.
    return Fill(capacity, count, 2, out, [](XrViewConfigurationView& each, size_t) {
        each.recommendedImageRectWidth = each.maxImageRectWidth = kEyeWidth;
        each.recommendedImageRectHeight = each.maxImageRectHeight = kEyeHeight;
        // With one sample for each pixel, ReadBack can read an image directly, without resolving
        // it first.
        each.recommendedSwapchainSampleCount = each.maxSwapchainSampleCount = 1;
    });
}

XrResult EnumerateEnvironmentBlendModes(XrInstance, XrSystemId, XrViewConfigurationType, uint32_t capacity,
                                        uint32_t* count, XrEnvironmentBlendMode* out) {
    return Fill(capacity, count, 1, out,
                [](XrEnvironmentBlendMode& each, size_t) { each = XR_ENVIRONMENT_BLEND_MODE_OPAQUE; });
}

XrResult GetOpenGLGraphicsRequirements(XrInstance instance, XrSystemId,
                                       XrGraphicsRequirementsOpenGLKHR* requirements) {
    // Remembered for CreateSession, which fails until this has been called on the same instance.
    Of<Instance>(instance)->askedForGraphics = true;
    requirements->minApiVersionSupported = XR_MAKE_VERSION(3, 0, 0);
    requirements->maxApiVersionSupported = XR_MAKE_VERSION(4, 6, 0);
    return XR_SUCCESS;
}

XrResult StringToPath(XrInstance instance, const char* text, XrPath* path) {
    if (!text || text[0] != '/') return XR_ERROR_PATH_FORMAT_INVALID;
    *path = Of<Instance>(instance)->Path(text);
    return XR_SUCCESS;
}

// The count includes the closing null: "/user/hand/left" has 15 characters and needs room for 16.
// As in Fill, a capacity of 0 asks for the count alone.
XrResult PathToString(XrInstance instance, XrPath path, uint32_t capacity, uint32_t* count, char* out) {
    const auto& paths = Of<Instance>(instance)->paths;
    if (path == XR_NULL_PATH || path >= paths.size()) return XR_ERROR_PATH_INVALID;
    const std::string& text = paths[path];
    *count = static_cast<uint32_t>(text.size() + 1);
    if (capacity == 0) return XR_SUCCESS;
    if (capacity < *count) return XR_ERROR_SIZE_INSUFFICIENT;
    std::memcpy(out, text.c_str(), *count);
    return XR_SUCCESS;
}

XrResult CreateSession(XrInstance handle, const XrSessionCreateInfo* info, XrSession* session) {
    // The checks all come before the session is allocated, so a refused call leaves the instance
    // as it was.
    Instance& instance = *Of<Instance>(handle);
    if (!instance.askedForGraphics) return XR_ERROR_GRAPHICS_REQUIREMENTS_CALL_MISSING;
    // Pictures are read back in the application's own context, which must be the one it gave: made with EGL,
    // or a window's with GLX.
    const auto* binding = static_cast<const XrBaseInStructure*>(info->next);
    // Just the first struct of the chain is looked at, so the graphics binding has to be that one.
    if (!binding) return XR_ERROR_GRAPHICS_DEVICE_INVALID;
    if (binding->type == XR_TYPE_GRAPHICS_BINDING_EGL_MNDX) {
        const auto& egl = *reinterpret_cast<const XrGraphicsBindingEGLMNDX*>(binding);
        if (!egl.getProcAddress || egl.context != eglGetCurrentContext() ||
            egl.display != eglGetCurrentDisplay())
            return XR_ERROR_GRAPHICS_DEVICE_INVALID;
    } else if (binding->type == XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR) {
        const auto& glx = *reinterpret_cast<const XrGraphicsBindingOpenGLXlibKHR*>(binding);
        if (!glx.xDisplay || !glx.glxFBConfig || glx.glxContext != glXGetCurrentContext())
            return XR_ERROR_GRAPHICS_DEVICE_INVALID;
    } else {
        return XR_ERROR_GRAPHICS_DEVICE_INVALID;
    }
    if (instance.session) return XR_ERROR_LIMIT_REACHED;
    // The local space takes the head's position at this moment and does not follow it later. A
    // head at (0, 1.7, 0) is then at the origin of the local space.
    auto* made = new Session{&instance, device.head};
    made->egl = binding->type == XR_TYPE_GRAPHICS_BINDING_EGL_MNDX;
    made->context = made->egl ? reinterpret_cast<const XrGraphicsBindingEGLMNDX*>(binding)->context
                              : reinterpret_cast<const XrGraphicsBindingOpenGLXlibKHR*>(binding)->glxContext;
    // The local space stands upright.
    made->local.orientation = glm::quat{1, 0, 0, 0};
    instance.session = Handle<XrSession>(made);
    // Assigned rather than appended, so nothing is left over from before. The second poll brings
    // READY, and after it BeginSession is allowed.
    instance.events = {XR_SESSION_STATE_IDLE, XR_SESSION_STATE_READY};
    *session = instance.session;
    return XR_SUCCESS;
}

XrResult DestroySession(XrSession handle) {
    Session* session = Of<Session>(handle);
    if (session->swapchains > 0) Misuse("xrDestroySession before its swapchains");
    // A lost session need not be ended first, so a running one is let off when the loss has been
    // polled.
    if (session->running && session->state != XR_SESSION_STATE_LOSS_PENDING)
        Misuse("xrDestroySession while the session runs");
    // Deleting the framebuffer with another context current could hit an object of the same name
    // there, so it is left alone and noted instead.
    if (!session->ContextIsCurrent()) {
        Misuse("xrDestroySession without the session's OpenGL context current");
    } else if (session->readFramebuffer) {
        glDeleteFramebuffers(1, &session->readFramebuffer);
    }
    session->instance->session = XR_NULL_HANDLE;
    // Events still waiting would be about a session that no longer exists.
    session->instance->events.clear();
    // The instance's handle was cleared above, so a new session can be made on the same instance.
    delete session;
    return XR_SUCCESS;
}

// Hands out one event for each call, and XR_EVENT_UNAVAILABLE when none is waiting. What the test
// scripted is first put at the back of the queue, so earlier changes still arrive before it.
XrResult PollEvent(XrInstance handle, XrEventDataBuffer* buffer) {
    Instance& instance = *Of<Instance>(handle);
    if (device.losing && !instance.lossReported && instance.session) {
        instance.lossReported = true;
        instance.events.push_back(XR_SESSION_STATE_LOSS_PENDING);
    }
    // The end waits for a running session, since EndSession, which should answer it, refuses one
    // that was not begun.
    if (device.stopping && !instance.stopReported && instance.session &&
        Of<Session>(instance.session)->running) {
        instance.stopReported = true;
        instance.events.push_back(XR_SESSION_STATE_STOPPING);
    }
    if (instance.events.empty()) return XR_EVENT_UNAVAILABLE;
    auto* changed = reinterpret_cast<XrEventDataSessionStateChanged*>(buffer);
    *changed = {XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED};
    changed->session = instance.session;
    changed->state = instance.events.front();
    // The session enters the state as the application learns of it. BeginSession, EndSession,
    // WaitFrame and the input calls go by this, so an application that stops polling does not get
    // any further.
    if (instance.session) Of<Session>(instance.session)->state = changed->state;
    instance.events.pop_front();
    return XR_SUCCESS;
}

XrResult BeginSession(XrSession handle, const XrSessionBeginInfo* info) {
    Session& session = *Of<Session>(handle);
    // READY has to have been polled, not just queued.
    if (session.state != XR_SESSION_STATE_READY) return XR_ERROR_SESSION_NOT_READY;
    if (info->primaryViewConfigurationType != XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO)
        return XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED;
    session.running = true;
    // All three are queued together but arrive in three polls. Drawing is asked for from VISIBLE
    // on, and controls answer from FOCUSED on.
    for (const XrSessionState next :
         {XR_SESSION_STATE_SYNCHRONIZED, XR_SESSION_STATE_VISIBLE, XR_SESSION_STATE_FOCUSED})
        session.instance->events.push_back(next);
    return XR_SUCCESS;
}

XrResult EndSession(XrSession handle) {
    Session& session = *Of<Session>(handle);
    if (!session.running) return XR_ERROR_SESSION_NOT_RUNNING;
    // The application must have polled STOPPING, whether it asked for the end with
    // RequestExitSession or the test did with testXrStop.
    if (session.state != XR_SESSION_STATE_STOPPING) return XR_ERROR_SESSION_NOT_STOPPING;
    session.running = false;
    // Two more polls bring IDLE and then EXITING, which tells the application to let go of the
    // session.
    session.instance->events.push_back(XR_SESSION_STATE_IDLE);
    session.instance->events.push_back(XR_SESSION_STATE_EXITING);
    return XR_SUCCESS;
}

XrResult RequestExitSession(XrSession handle) {
    Session& session = *Of<Session>(handle);
    if (!session.running) return XR_ERROR_SESSION_NOT_RUNNING;
    // Only queued: the session keeps running, and frames still work, until the application has
    // polled this and called EndSession.
    session.instance->events.push_back(XR_SESSION_STATE_STOPPING);
    return XR_SUCCESS;
}

XrResult EnumerateReferenceSpaces(XrSession, uint32_t capacity, uint32_t* count, XrReferenceSpaceType* out) {
    // The stage is last, so a count of 2 leaves out that one and no other.
    constexpr std::array kTypes{XR_REFERENCE_SPACE_TYPE_VIEW, XR_REFERENCE_SPACE_TYPE_LOCAL,
                                XR_REFERENCE_SPACE_TYPE_STAGE};
    return Fill(capacity, count, device.stage ? 3 : 2, out,
                [&](XrReferenceSpaceType& each, size_t i) { each = kTypes[i]; });
}

XrResult CreateReferenceSpace(XrSession session, const XrReferenceSpaceCreateInfo* info, XrSpace* space) {
    if (info->referenceSpaceType == XR_REFERENCE_SPACE_TYPE_STAGE && !device.stage)
        return XR_ERROR_REFERENCE_SPACE_UNSUPPORTED;
    *space = Handle<XrSpace>(new Space{Of<Session>(session), info->referenceSpaceType, XR_NULL_HANDLE, -1,
                                       FromXr(info->poseInReferenceSpace)});
    return XR_SUCCESS;
}

XrResult CreateActionSpace(XrSession session, const XrActionSpaceCreateInfo* info, XrSpace* space) {
    Session& owner = *Of<Session>(session);
    const int hand = HandOf(*owner.instance, info->subactionPath);
    // The space needs one hand to follow, so a path that is neither hand, XR_NULL_PATH included,
    // is refused.
    if (hand < 0) return XR_ERROR_PATH_UNSUPPORTED;
    *space = Handle<XrSpace>(new Space{&owner, XR_REFERENCE_SPACE_TYPE_STAGE, info->action, hand,
                                       FromXr(info->poseInActionSpace)});
    return XR_SUCCESS;
}

XrResult DestroySpace(XrSpace space) {
    delete Of<Space>(space);
    return XR_SUCCESS;
}

// Takes both spaces to the play area and gives the first as seen from the base. With the local
// space at (0, 1.7, 0), a hand at (0.2, 1.1, -0.3) comes out at (0.2, -0.6, -0.3). The time is
// ignored: the scripted poses hold as they are now.
XrResult LocateSpace(XrSpace space, XrSpace base, XrTime, XrSpaceLocation* location) {
    Pose pose, basePose;
    if (!Locate(*Of<Space>(space), pose) || !Locate(*Of<Space>(base), basePose)) {
        // Being nowhere is an answer, not an error: the call succeeds with no flag set, and the
        // pose is left unwritten, so the application has to check the flags.
        location->locationFlags = 0;
        return XR_SUCCESS;
    }
    location->pose = ToXr(basePose.Inverse() * pose);
    location->locationFlags = XR_SPACE_LOCATION_POSITION_VALID_BIT | XR_SPACE_LOCATION_ORIENTATION_VALID_BIT |
                              XR_SPACE_LOCATION_POSITION_TRACKED_BIT |
                              XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT;
    return XR_SUCCESS;
}

XrResult LocateViews(XrSession, const XrViewLocateInfo* info, XrViewState* state, uint32_t capacity,
                     uint32_t* count, XrView* views) {
    Pose base;
    Locate(*Of<Space>(info->space), base);
    state->viewStateFlags = XR_VIEW_STATE_POSITION_VALID_BIT | XR_VIEW_STATE_ORIENTATION_VALID_BIT |
                            XR_VIEW_STATE_POSITION_TRACKED_BIT | XR_VIEW_STATE_ORIENTATION_TRACKED_BIT;
    return Fill(capacity, count, 2, views, [&](XrView& view, size_t eye) {
        const float side = eye == 0 ? -1.0f : 1.0f;
        // Read from the right: the eye's offset is placed in the head's frame, then in the play
        // area, then seen from the base. The eyes therefore turn with the head.
        view.pose = ToXr(base.Inverse() * device.head * Pose{{side * kEyeApart / 2, 0, 0}});
        // Each eye sees farther out to its own side than across the nose, as through a lens.
        view.fov = eye == 0 ? XrFovf{-0.85f, 0.7f, 0.6f, -0.6f} : XrFovf{-0.7f, 0.85f, 0.6f, -0.6f};
    });
}

XrResult EnumerateSwapchainFormats(XrSession, uint32_t capacity, uint32_t* count, int64_t* out) {
    // OpenXR lists formats with the preferred one first, so an application that takes the first
    // gets sRGB.
    constexpr std::array<int64_t, 2> kFormats{GL_SRGB8_ALPHA8, GL_RGBA8};
    return Fill(capacity, count, kFormats.size(), out, [&](int64_t& each, size_t i) { each = kFormats[i]; });
}

// Needs the session's OpenGL context current, as the images are made in it. The application draws
// into these textures, and ReadBack later reads them by the same names.
XrResult CreateSwapchain(XrSession session, const XrSwapchainCreateInfo* info, XrSwapchain* swapchain) {
    if (info->format != GL_SRGB8_ALPHA8 && info->format != GL_RGBA8)
        return XR_ERROR_SWAPCHAIN_FORMAT_UNSUPPORTED;
    auto* made = new Swapchain{.session = Of<Session>(session)};
    // DestroySwapchain takes this back, and a count above 0 in DestroySession is noted as misuse.
    ++made->session->swapchains;
    made->width = static_cast<int>(info->width);
    made->height = static_cast<int>(info->height);
    made->textures.resize(3);
    glGenTextures(3, made->textures.data());
    for (GLuint texture : made->textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // Storage of a fixed size with one level, so the texture is complete as a render target
        // without any mipmaps.
        glTexStorage2D(GL_TEXTURE_2D, 1, static_cast<GLenum>(info->format), made->width, made->height);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    *swapchain = Handle<XrSwapchain>(made);
    return XR_SUCCESS;
}

XrResult DestroySwapchain(XrSwapchain handle) {
    Swapchain* swapchain = Of<Swapchain>(handle);
    // Its images are let go of in the context that they belong to; a real runtime makes that context
    // current for it, and fails if it is gone.
    if (!swapchain->session->ContextIsCurrent()) {
        Misuse("xrDestroySwapchain without the session's OpenGL context current");
    } else {
        glDeleteTextures(static_cast<GLsizei>(swapchain->textures.size()), swapchain->textures.data());
    }
    // Counted down even when the textures could not be deleted, as the handle is gone in either
    // case.
    --swapchain->session->swapchains;
    delete swapchain;
    return XR_SUCCESS;
}

XrResult EnumerateSwapchainImages(XrSwapchain handle, uint32_t capacity, uint32_t* count,
                                  XrSwapchainImageBaseHeader* out) {
    const Swapchain& swapchain = *Of<Swapchain>(handle);
    // The caller passes an array of the OpenGL image struct under its base type. It may be null
    // when the capacity is 0, since Fill then writes nothing.
    auto* images = reinterpret_cast<XrSwapchainImageOpenGLKHR*>(out);
    return Fill(capacity, count, swapchain.textures.size(), images,
                [&](XrSwapchainImageOpenGLKHR& each, size_t i) { each.image = swapchain.textures[i]; });
}

// Does not move on by itself: the index changes when ReleaseSwapchainImage is called.
XrResult AcquireSwapchainImage(XrSwapchain handle, const XrSwapchainImageAcquireInfo*, uint32_t* index) {
    Swapchain& swapchain = *Of<Swapchain>(handle);
    *index = swapchain.next;
    return XR_SUCCESS;
}

// Nothing to wait for: the runtime reads the images inside EndFrame, on the calling thread, and is
// done with them when that returns.
XrResult WaitSwapchainImage(XrSwapchain, const XrSwapchainImageWaitInfo*) {
    return XR_SUCCESS;
}

XrResult ReleaseSwapchainImage(XrSwapchain handle, const XrSwapchainImageReleaseInfo*) {
    Swapchain& swapchain = *Of<Swapchain>(handle);
    // Keeps the image just drawn for ReadBack before moving on. With three images, next goes 0, 1,
    // 2 and back to 0.
    swapchain.released = swapchain.next;
    swapchain.next = (swapchain.next + 1) % swapchain.textures.size();
    return XR_SUCCESS;
}

XrResult WaitFrame(XrSession handle, const XrFrameWaitInfo*, XrFrameState* state) {
    Session& session = *Of<Session>(handle);
    if (!session.running) return XR_ERROR_SESSION_NOT_RUNNING;
    // The clock moves by one period for each call and by nothing else, so a test gets the same
    // times however fast the machine is.
    session.time += kFramePeriod;
    state->predictedDisplayTime = session.time;
    state->predictedDisplayPeriod = kFramePeriod;
    // False until VISIBLE has been polled, and false again once STOPPING has been. Frames may
    // still be waited for and ended then.
    state->shouldRender =
        session.state == XR_SESSION_STATE_VISIBLE || session.state == XR_SESSION_STATE_FOCUSED;
    return XR_SUCCESS;
}

XrResult BeginFrame(XrSession handle, const XrFrameBeginInfo*) {
    return Of<Session>(handle)->running ? XR_SUCCESS : XR_ERROR_SESSION_NOT_RUNNING;
}

/// Reads what the application drew into one eye's image, top row first.
void ReadBack(Session& session, const XrSwapchainSubImage& image, Picture& picture) {
    const Swapchain& swapchain = *Of<Swapchain>(image.swapchain);
    if (!session.readFramebuffer) glGenFramebuffers(1, &session.readFramebuffer);
    GLint previous = 0;
    // The framebuffer bound before is remembered here and bound again at the end, so that the
    // application's next drawing does not land in the runtime's own.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, session.readFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           swapchain.textures[swapchain.released], 0);
    picture.width = image.imageRect.extent.width;
    picture.height = image.imageRect.extent.height;
    // Widened to size_t before multiplying. An eye of 320 by 240 takes 307200 bytes.
    picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
    std::vector<unsigned char> rows(picture.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(image.imageRect.offset.x, image.imageRect.offset.y, picture.width, picture.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, rows.data());
    const size_t row = static_cast<size_t>(picture.width) * 4;
    // OpenGL gives the bottom row first, so the rows are copied in reverse: with a height of 240,
    // row 0 comes from row 239.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(&picture.rgba[y * row], &rows[(picture.height - 1 - y) * row], row);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

XrResult EndFrame(XrSession handle, const XrFrameEndInfo* info) {
    Session& session = *Of<Session>(handle);
    if (!session.running) return XR_ERROR_SESSION_NOT_RUNNING;
    if (info->environmentBlendMode != XR_ENVIRONMENT_BLEND_MODE_OPAQUE)
        return XR_ERROR_ENVIRONMENT_BLEND_MODE_UNSUPPORTED;
    // A frame without layers is accepted and leaves the last pictures in place. If there are
    // several projection layers, the later one's pictures replace the earlier one's.
    for (uint32_t i = 0; i < info->layerCount; ++i) {
        if (info->layers[i]->type != XR_TYPE_COMPOSITION_LAYER_PROJECTION) return XR_ERROR_LAYER_INVALID;
        const auto& projection = *reinterpret_cast<const XrCompositionLayerProjection*>(info->layers[i]);
        if (projection.viewCount != 2) return XR_ERROR_VALIDATION_FAILURE;
        for (uint32_t eye = 0; eye < 2; ++eye)
            ReadBack(session, projection.views[eye].subImage, device.eyes[eye]);
    }
    return XR_SUCCESS;
}

XrResult CreateActionSet(XrInstance, const XrActionSetCreateInfo*, XrActionSet* set) {
    *set = Handle<XrActionSet>(new ActionSet);
    return XR_SUCCESS;
}

XrResult DestroyActionSet(XrActionSet set) {
    delete Of<ActionSet>(set);
    return XR_SUCCESS;
}

XrResult CreateAction(XrActionSet set, const XrActionCreateInfo* info, XrAction* action) {
    // The set owns the action and the action points back to its set, which is how DestroyAction
    // finds the list to remove it from.
    auto& made = Of<ActionSet>(set)->actions.emplace_back(std::make_unique<Action>(
        Action{info->actionType,
               {info->subactionPaths, info->subactionPaths + info->countSubactionPaths},
               Of<ActionSet>(set)}));
    *action = Handle<XrAction>(made.get());
    return XR_SUCCESS;
}

XrResult DestroyAction(XrAction handle) {
    Action* action = Of<Action>(handle);
    // Erasing the entry deletes the action. Bindings may still hold its handle, but they compare
    // it without following it.
    std::erase_if(action->set->actions, [action](const auto& each) { return each.get() == action; });
    return XR_SUCCESS;
}

XrResult SuggestInteractionProfileBindings(XrInstance handle,
                                           const XrInteractionProfileSuggestedBinding* info) {
    // An application usually suggests bindings for several controllers and must take a refusal for
    // the ones not in hand as normal. The accepted ones have no effect until
    // AttachSessionActionSets reads them.
    Instance& instance = *Of<Instance>(handle);
    const std::string& profile = instance.paths.at(info->interactionProfile);
    // The runtime knows the controllers that it can be holding, and no others.
    if (profile != device.profile && profile != kSimple) return XR_ERROR_PATH_UNSUPPORTED;
    auto& bindings = instance.suggested[profile];
    // A second suggestion for the same profile replaces the first, rather than adding to it.
    bindings.clear();
    for (uint32_t i = 0; i < info->countSuggestedBindings; ++i)
        bindings.emplace_back(info->suggestedBindings[i].action, info->suggestedBindings[i].binding);
    return XR_SUCCESS;
}

// Fixes the session's bindings once and for all: suggestions made later, or another controller
// scripted later, do not change them. An application that suggested nothing usable attaches
// without error, and its actions stay inactive.
XrResult AttachSessionActionSets(XrSession handle, const XrSessionActionSetsAttachInfo*) {
    Session& session = *Of<Session>(handle);
    Instance& instance = *session.instance;
    if (session.attached) return XR_ERROR_ACTIONSETS_ALREADY_ATTACHED;
    session.attached = true;
    // What the application suggested for the controller in hand, else for the simple one.
    auto found = instance.suggested.find(device.profile);
    if (found == instance.suggested.end()) found = instance.suggested.find(kSimple);
    if (found == instance.suggested.end()) return XR_SUCCESS;
    for (const auto& [action, path] : found->second) {
        const std::string& text = instance.paths.at(path);
        for (const auto& [hand, prefix] : {std::pair{0, "/user/hand/left/"}, {1, "/user/hand/right/"}}) {
            // Splits the path into a hand and a control: "/user/hand/left/input/squeeze/value"
            // becomes hand 0 and "input/squeeze/value", the form that Control and Locate compare
            // with. A path under neither hand is dropped.
            if (text.starts_with(prefix))
                session.bindings.emplace_back(action, hand, text.substr(std::strlen(prefix)));
        }
    }
    return XR_SUCCESS;
}

XrResult GetCurrentInteractionProfile(XrSession handle, XrPath, XrInteractionProfileState* state) {
    Session& session = *Of<Session>(handle);
    // Null until bindings are in place, so an application can tell that no controller is in use
    // yet.
    state->interactionProfile =
        session.bindings.empty() ? XR_NULL_PATH : session.instance->Path(device.profile);
    return XR_SUCCESS;
}

XrResult SyncActions(XrSession handle, const XrActionsSyncInfo*) {
    // XR_SESSION_NOT_FOCUSED counts as success in OpenXR, so a check for failure lets it pass.
    // Nothing is copied here: the state calls read the scripted hands as they are when asked.
    return Of<Session>(handle)->state == XR_SESSION_STATE_FOCUSED ? XR_SUCCESS : XR_SESSION_NOT_FOCUSED;
}

/// The strongest of the controls that the action reads on the asked hands; none when it reads none.
std::optional<float> Value(XrSession handle, const XrActionStateGetInfo* info, int axis = 0) {
    Session& session = *Of<Session>(handle);
    // Without focus an action has no value, so the state calls report it as inactive even while a
    // control is held.
    if (session.state != XR_SESSION_STATE_FOCUSED) return std::nullopt;
    // A null path asks about both hands, which -1 stands for in the loop.
    const int wanted =
        info->subactionPath == XR_NULL_PATH ? -1 : HandOf(*session.instance, info->subactionPath);
    std::optional<float> strongest;
    for (const auto& [action, hand, control] : session.bindings) {
        if (action != info->action || (wanted >= 0 && hand != wanted)) continue;
        const std::optional<float> value = Control(device.hands[hand], control, axis);
        // Compared by size but kept with its sign, so -0.8 wins over 0.5. Of two equally strong
        // values the first stays.
        if (value && (!strongest || std::abs(*value) > std::abs(*strongest))) strongest = value;
    }
    return strongest;
}

XrResult GetActionStateBoolean(XrSession handle, const XrActionStateGetInfo* info,
                               XrActionStateBoolean* state) {
    const std::optional<float> value = Value(handle, info);
    state->isActive = value.has_value();
    // An analogue control bound to a yes-or-no action counts as pressed above half, so 0.6 is true
    // and 0.5 is not. An inactive action is false.
    state->currentState = value && *value > 0.5f;
    return XR_SUCCESS;
}

XrResult GetActionStateFloat(XrSession handle, const XrActionStateGetInfo* info, XrActionStateFloat* state) {
    const std::optional<float> value = Value(handle, info);
    state->isActive = value.has_value();
    state->currentState = value.value_or(0);
    return XR_SUCCESS;
}

XrResult GetActionStateVector2f(XrSession handle, const XrActionStateGetInfo* info,
                                XrActionStateVector2f* state) {
    const std::optional<float> x = Value(handle, info, 0), y = Value(handle, info, 1);
    // One axis is enough to tell: whether a control has a value depends on its name, not on the
    // axis.
    state->isActive = x.has_value();
    state->currentState = {x.value_or(0), y.value_or(0)};
    return XR_SUCCESS;
}

XrResult GetActionStatePose(XrSession handle, const XrActionStateGetInfo* info, XrActionStatePose* state) {
    Session& session = *Of<Session>(handle);
    state->isActive = std::ranges::any_of(
        session.bindings, [&](const auto& binding) { return std::get<0>(binding) == info->action; });
    return XR_SUCCESS;
}

XrResult ApplyHapticFeedback(XrSession handle, const XrHapticActionInfo* info, const XrHapticBaseHeader*) {
    Session& session = *Of<Session>(handle);
    const int hand = HandOf(*session.instance, info->subactionPath);
    for (const auto& [action, bound, control] : session.bindings) {
        // Counted only when the action is bound to that hand's haptic output, so a pulse without
        // such a binding does not show in testXrPulses. A path that is no hand gives -1, which
        // matches no binding, so the index stays within the array.
        if (action == info->action && bound == hand && control == "output/haptic") ++device.pulses[hand];
    }
    return XR_SUCCESS;
}

// Pulses are counted when they start and do not run on, so there is nothing to stop.
XrResult StopHapticFeedback(XrSession, const XrHapticActionInfo*) {
    return XR_SUCCESS;
}

// Declared ahead, as the table below holds its address and its own body looks into the table.
XrResult GetInstanceProcAddr(XrInstance instance, const char* name, PFN_xrVoidFunction* function);

// The table of calls by their OpenXR names. A new call has to be entered here, or the loader is
// told that it is not supported.
const std::map<std::string_view, PFN_xrVoidFunction>& Functions() {
// Puts "xr" before the function's name here, so EndFrame is found as "xrEndFrame". A call whose
// public name has a suffix, as the one with KHR, is written out by hand.
#define TAVIK_FUNCTION(name) \
    { "xr" #name, reinterpret_cast<PFN_xrVoidFunction>(&name) }
    // Built at the first use and kept. The keys are views of string literals, which last as long
    // as the program.
    static const std::map<std::string_view, PFN_xrVoidFunction> functions{
        TAVIK_FUNCTION(GetInstanceProcAddr),
        TAVIK_FUNCTION(EnumerateInstanceExtensionProperties),
        TAVIK_FUNCTION(CreateInstance),
        TAVIK_FUNCTION(DestroyInstance),
        TAVIK_FUNCTION(GetInstanceProperties),
        TAVIK_FUNCTION(ResultToString),
        TAVIK_FUNCTION(StructureTypeToString),
        TAVIK_FUNCTION(GetSystem),
        TAVIK_FUNCTION(GetSystemProperties),
        TAVIK_FUNCTION(EnumerateViewConfigurations),
        TAVIK_FUNCTION(GetViewConfigurationProperties),
        TAVIK_FUNCTION(EnumerateViewConfigurationViews),
        TAVIK_FUNCTION(EnumerateEnvironmentBlendModes),
        {"xrGetOpenGLGraphicsRequirementsKHR",
         reinterpret_cast<PFN_xrVoidFunction>(&GetOpenGLGraphicsRequirements)},
        TAVIK_FUNCTION(StringToPath),
        TAVIK_FUNCTION(PathToString),
        TAVIK_FUNCTION(CreateSession),
        TAVIK_FUNCTION(DestroySession),
        TAVIK_FUNCTION(PollEvent),
        TAVIK_FUNCTION(BeginSession),
        TAVIK_FUNCTION(EndSession),
        TAVIK_FUNCTION(RequestExitSession),
        TAVIK_FUNCTION(EnumerateReferenceSpaces),
        TAVIK_FUNCTION(CreateReferenceSpace),
        TAVIK_FUNCTION(CreateActionSpace),
        TAVIK_FUNCTION(DestroySpace),
        TAVIK_FUNCTION(LocateSpace),
        TAVIK_FUNCTION(LocateViews),
        TAVIK_FUNCTION(EnumerateSwapchainFormats),
        TAVIK_FUNCTION(CreateSwapchain),
        TAVIK_FUNCTION(DestroySwapchain),
        TAVIK_FUNCTION(EnumerateSwapchainImages),
        TAVIK_FUNCTION(AcquireSwapchainImage),
        TAVIK_FUNCTION(WaitSwapchainImage),
        TAVIK_FUNCTION(ReleaseSwapchainImage),
        TAVIK_FUNCTION(WaitFrame),
        TAVIK_FUNCTION(BeginFrame),
        TAVIK_FUNCTION(EndFrame),
        TAVIK_FUNCTION(CreateActionSet),
        TAVIK_FUNCTION(DestroyActionSet),
        TAVIK_FUNCTION(CreateAction),
        TAVIK_FUNCTION(DestroyAction),
        TAVIK_FUNCTION(SuggestInteractionProfileBindings),
        TAVIK_FUNCTION(AttachSessionActionSets),
        TAVIK_FUNCTION(GetCurrentInteractionProfile),
        TAVIK_FUNCTION(SyncActions),
        TAVIK_FUNCTION(GetActionStateBoolean),
        TAVIK_FUNCTION(GetActionStateFloat),
        TAVIK_FUNCTION(GetActionStateVector2f),
        TAVIK_FUNCTION(GetActionStatePose),
        TAVIK_FUNCTION(ApplyHapticFeedback),
        TAVIK_FUNCTION(StopHapticFeedback),
    };
#undef TAVIK_FUNCTION
    return functions;
}

// Clears the pointer for an unknown name as well as failing, so the caller is not left with an old
// address. The instance is not needed, and the calls that work before there is one are found the
// same way.
XrResult GetInstanceProcAddr(XrInstance, const char* name, PFN_xrVoidFunction* function) {
    const auto found = Functions().find(name);
    *function = found == Functions().end() ? nullptr : found->second;
    return *function ? XR_SUCCESS : XR_ERROR_FUNCTION_UNSUPPORTED;
}

}  // namespace

extern "C" {

// Where the loader enters: it finds this function by name in the library, and gets all the other
// calls through the pointer returned here. It therefore has to be exported under its plain C name.
__attribute__((visibility("default"))) XrResult xrNegotiateLoaderRuntimeInterface(
    const NegotiateLoaderInfo* loader, NegotiateRuntimeRequest* request) {
    // Version 1 of the loader's interface has to lie in the range offered: 1 to 1 is accepted, 2
    // to 3 is not. Nothing is written to the request when it is refused.
    if (!loader || loader->structType != kLoaderInfo || !request || request->structType != kRuntimeRequest ||
        loader->minInterfaceVersion > 1 || loader->maxInterfaceVersion < 1)
        return XR_ERROR_INITIALIZATION_FAILED;
    request->runtimeInterfaceVersion = 1;
    request->runtimeApiVersion = XR_CURRENT_API_VERSION;
    request->getInstanceProcAddr = &GetInstanceProcAddr;
    return XR_SUCCESS;
}

// Moves the view space and both eyes from the next locating call on. A session's local space stays
// where it started.
__attribute__((visibility("default"))) void testXrSetHead(TestXrPose head) {
    device.head = FromScript(head);
}

// Replaces the whole state of the hand, so controls left out of the new one do not keep their old
// values. Hands other than 0 and 1 make at() throw.
__attribute__((visibility("default"))) void testXrSetHand(int hand, TestXrHand state) {
    device.hands.at(hand) = state;
}

// Counts for bindings when set before the application suggests and attaches them, but after its
// instance is made. The text is copied, so the caller's may go.
__attribute__((visibility("default"))) void testXrHold(const char* profile) {
    device.profile = profile;
}

// Affects the spaces listed and created from now on; a stage space that exists already can still
// be located.
__attribute__((visibility("default"))) void testXrStage(int stage) {
    device.stage = stage != 0;
}

// Shows at a later PollEvent, once there is a session, after the events already waiting.
__attribute__((visibility("default"))) void testXrLose() {
    device.losing = true;
}

// Kept until the session runs, so it may be called before BeginSession.
__attribute__((visibility("default"))) void testXrStop() {
    device.stopping = true;
}

__attribute__((visibility("default"))) const char* testXrMisuse() {
    // Static, so that the text outlives the call; the pointer holds until the next call, which
    // builds it anew. It is empty when nothing was noted, and has one line for each misuse
    // otherwise.
    static std::string all;
    all.clear();
    for (const std::string& each : device.misuse) all += each + "\n";
    return all.c_str();
}

// Meant to be called twice: first without a buffer, for the size, then with one of width * height
// * 4 bytes.
__attribute__((visibility("default"))) int testXrReadEye(int eye, int* width, int* height,
                                                         unsigned char* rgba) {
    const Picture& picture = device.eyes.at(eye);
    *width = picture.width;
    *height = picture.height;
    if (rgba) std::ranges::copy(picture.rgba, rgba);
    // Gives 0, with a width and height of 0, as long as no picture of the eye was read back.
    return !picture.rgba.empty();
}

// Counts from the making of the instance, so a test of a single pulse compares the numbers before
// and after.
__attribute__((visibility("default"))) int testXrPulses(int hand) {
    return device.pulses.at(hand);
}
}
