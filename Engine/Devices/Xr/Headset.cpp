/*
 * Joins the engine to an OpenXR runtime: the headset's and controllers' state goes into the world,
 * and pictures of the world go back to the headset. Constructing a Headset makes the instance and
 * finds the display; Start then needs the program's OpenGL context current and makes the session
 * with its spaces, swapchains and actions. After that Frame is called until it returns false.
 * While the session runs, a frame takes events, reads the controls into XrInput, steps the world,
 * sends the pulses and draws; otherwise it only steps the world. The flags running, lost and ended
 * choose between these paths.
 */
#include "Engine/Devices/Xr/Headset.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#define XR_USE_GRAPHICS_API_OPENGL
#define XR_USE_PLATFORM_XLIB
#define XR_USE_PLATFORM_EGL
#include <openxr/openxr.h>
#include <openxr/openxr_platform.h>
#include <openxr/openxr_reflection.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <thread>

#include "Engine/Devices/Xr/Bindings.h"
#include "Engine/Devices/Xr/Convention.h"
#include "Engine/Interaction/TrackedRig.h"
#include "Engine/Visuals/Camera.h"

namespace tavik {
namespace {

using Clock = std::chrono::steady_clock;

/// A stall (a slow load, a runtime that paused the application) is not passed on as one long frame.
constexpr Seconds kLongestFrame = 100ms;
/// Where a runtime has no floor of its own, the floor is this far under where the head was at the start.
constexpr float kStandingEyeHeight = 1.7f;
/// How long to wait between looks at the runtime while it shows nothing.
constexpr auto kIdleWait = 10ms;
/// How long the runtime has to end the session once the program has asked it to.
constexpr auto kExitPatience = 500ms;

// Index 0 is the left hand and 1 the right. The hand paths, grip spaces and aim spaces use the
// same order, and ReadControls pairs them by index alone, so they can only be reordered together.
constexpr std::array<Hand, 2> kHands{Hand::Left, Hand::Right};

// True for every result that is not negative, so qualified successes pass as well:
// XR_TIMEOUT_EXPIRED, XR_EVENT_UNAVAILABLE and XR_SESSION_NOT_FOCUSED all count as success. A
// caller that cares about the difference must compare with XR_SUCCESS itself.
bool Succeeded(XrResult result) {
    return XR_SUCCEEDED(result);
}

/// The result's name, as XR_ERROR_RUNTIME_FAILURE: from the runtime where there is an instance to ask, else
/// from the names that this program knows.
std::string Name(XrInstance instance, XrResult result) {
    char name[XR_MAX_RESULT_STRING_SIZE] = {};
    if (instance != XR_NULL_HANDLE && Succeeded(xrResultToString(instance, result, name))) return name;
    switch (result) {
// The OpenXR reflection header calls this macro once for each result it lists, so each becomes one
// case that returns its own spelling. A code from outside that list falls to the default and is
// shown as its number.
#define TAVIK_XR_RESULT_NAME(known, value) \
    case known: return #known;
        XR_LIST_ENUM_XrResult(TAVIK_XR_RESULT_NAME)
#undef TAVIK_XR_RESULT_NAME
            default : return Format("XrResult {}", static_cast<int>(result));
    }
}

// Cuts the text to 127 characters in the 128-character array. When the text is cut, strncpy writes
// no terminator, so the array must be zeroed beforehand; the brace-initialised create structure
// sees to that.
template <class T>
void Copy(char (&to)[XR_MAX_APPLICATION_NAME_SIZE], const T& from) {
    std::strncpy(to, from.c_str(), sizeof(to) - 1);
}

/// Runs `call` with the standard error stream shut: the loader writes several lines there of its own when it
/// finds no runtime, where one of ours says it better. XR_LOADER_DEBUG, for finding out why, lets them
/// through.
template <class F>
auto Quietly(F call) {
    if (std::getenv("XR_LOADER_DEBUG")) return call();
    // What was written before the call is flushed while the stream still leads to its real target.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without both descriptors the stream could not be shut and restored, so the one that did open
    // is closed and the call runs aloud.
    if (saved < 0 || nowhere < 0) {
        if (saved >= 0) close(saved);
        if (nowhere >= 0) close(nowhere);
        return call();
    }
    // The redirection holds for the whole process: what other threads write to standard error
    // during the call is dropped too.
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    const auto result = call();
    // Flushed before the real stream returns, or text still buffered from the call would appear
    // after all.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    return result;
}

// Asks twice, as OpenXR lists are read: first for the count, then for the items. A failure gives
// an empty list, which Connect takes to mean that there is no runtime. Only the first call is made
// quietly, as it is the one that meets a missing runtime.
std::vector<std::string> InstanceExtensions() {
    uint32_t count = 0;
    if (!Succeeded(
            Quietly([&] { return xrEnumerateInstanceExtensionProperties(nullptr, 0, &count, nullptr); })))
        return {};
    // The runtime fills in structures whose type is already set, so each element starts with it
    // and not as plain zeros.
    std::vector<XrExtensionProperties> properties(count, {XR_TYPE_EXTENSION_PROPERTIES});
    if (!Succeeded(xrEnumerateInstanceExtensionProperties(nullptr, count, &count, properties.data())))
        return {};
    std::vector<std::string> names;
    for (const XrExtensionProperties& each : properties) names.emplace_back(each.extensionName);
    return names;
}

// Where the two eyes are and what they see, in the floor space and the runtime's own convention. A
// default one is not valid, which is how Frame stands for a picture that the runtime does not
// want.
struct Eyes {
    std::array<XrView, 2> views{XrView{XR_TYPE_VIEW}, XrView{XR_TYPE_VIEW}};
    bool valid = false;
};

// One eye's chain of pictures. The index that xrAcquireSwapchainImage gives selects from images;
// those textures belong to the runtime and go with the handle, which ~Impl destroys.
struct Swapchain {
    XrSwapchain handle = XR_NULL_HANDLE;
    std::vector<XrSwapchainImageOpenGLKHR> images;
};

}  // namespace

// Every handle starts null and is stored here as soon as it is made, and the destructor tests each
// one. A Connect or StartSession that throws halfway therefore still has what it made released.
struct Headset::Impl {
    XrInstance instance = XR_NULL_HANDLE;
    XrSystemId system = XR_NULL_SYSTEM_ID;
    std::string runtime;
    // The extensions that were enabled on the instance, not all those on offer, so Has tells what
    // may really be used.
    std::vector<std::string> extensions;

    XrSession session = XR_NULL_HANDLE;
    XrSessionState state = XR_SESSION_STATE_UNKNOWN;
    // True from a successful xrBeginSession to xrEndSession. Frames may be waited for, begun and
    // ended only in between.
    bool running = false;
    // The wearer has no working headset for now; it is passed on inverted as head.connected. It
    // may clear again when the runtime next reports the session ready.
    bool lost = false;
    // Final: nothing clears it, and Frame returns false once it is set.
    bool ended = false;
    /// Since when the program has asked for the session's end.
    std::optional<Clock::time_point> exitAsked;
    // The tracking space that head, hands and eyes are located in, and the one in which the
    // finished layer is handed over.
    XrSpace floor = XR_NULL_HANDLE;
    XrSpace view = XR_NULL_HANDLE;
    Size eyeSize;
    std::array<Swapchain, 2> swapchains;
    // A single framebuffer serves both eyes: Draw attaches the acquired image to it and detaches
    // it again each time.
    GLuint framebuffer = 0;

    XrActionSet actionSet = XR_NULL_HANDLE;
    std::map<std::string, XrAction, std::less<>> actions;
    std::array<XrPath, 2> handPaths{};
    std::array<XrSpace, 2> gripSpaces{};
    std::array<XrSpace, 2> aimSpaces{};

    // When the previous frame was due to be seen, or 0 if there is none to measure from, as at the
    // start and after an idle frame.
    XrTime lastDisplay = 0;
    // The runtime's latest display period, kept as the length of the world's last frame once the
    // session has ended. The 10 ms stand in until a first frame has been timed.
    Seconds period = 10ms;
    Clock::time_point lastIdle = Clock::now();

    ~Impl();

    // Turns a failed result into an exception that names the call. Qualified successes pass
    // through without a word, so it does not prove that a wait was met or that the session has
    // focus.
    void Check(XrResult result, const char* what) const {
        if (!Succeeded(result))
            throw std::runtime_error{Format("OpenXR: {} failed: {}", what, Name(instance, result))};
    }
    bool Has(std::string_view extension) const {
        return std::ranges::find(extensions, extension) != extensions.end();
    }
    XrPath Path(const std::string& path) const {
        XrPath result = XR_NULL_PATH;
        Check(xrStringToPath(instance, path.c_str(), &result), "xrStringToPath");
        return result;
    }

    void Connect(const std::string& application);
    void StartSession(Graphics graphics);
    void MakeSpaces();
    void MakeSwapchains();
    void MakeActions();
    void SuggestBindings();

    void TakeEvents();
    void OnStateChange(XrSessionState next);
    void ReadControls(XrTime time);
    void SendPulses();
    Eyes Locate(XrTime time) const;
    void Draw(World& world, Renderer& renderer, const Eyes& eyes,
              std::array<XrCompositionLayerProjectionView, 2>& layerViews);
    bool RunIdle(World& world);
};

// The swapchains' images belong to the session's OpenGL context, which must still be current here: the
// runtime makes it current to let go of them.
Headset::Impl::~Impl() {
    // A session still running is ended first, as the runtime expects: asked to exit, it stops it.
    if (session && running && Succeeded(xrRequestExitSession(session))) {
        // Each TakeEvents may bring the STOPPING state, whose handler ends the session and clears
        // running. The loop looks about every millisecond and gives up after 500 ms, so that a
        // silent runtime cannot hang the program's exit.
        const auto until = Clock::now() + kExitPatience;
        // Handling an event can throw through Check, and an exception that left a destructor would
        // terminate the program.
        try {
            while (running && Clock::now() < until) {
                TakeEvents();
                if (running) std::this_thread::sleep_for(1ms);
            }
        } catch (const std::exception& error) {
            Log::Warning("The headset's session did not end: {}", error.what());
        }
    }
    // From here things go in the reverse of the order they depend on each other: swapchains and
    // spaces before their session, the session and action set before the instance.
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    for (Swapchain& swapchain : swapchains)
        if (swapchain.handle) xrDestroySwapchain(swapchain.handle);
    for (XrSpace space : gripSpaces)
        if (space) xrDestroySpace(space);
    for (XrSpace space : aimSpaces)
        if (space) xrDestroySpace(space);
    if (view) xrDestroySpace(view);
    if (floor) xrDestroySpace(floor);
    if (session) {
        if (running) xrEndSession(session);
        xrDestroySession(session);
    }
    if (actionSet) xrDestroyActionSet(actionSet);
    if (instance) xrDestroyInstance(instance);
}

// Needs no OpenGL context, for nothing is drawn or shared yet. When it throws, the Impl is already
// whole, so its destructor destroys an instance that was made.
void Headset::Impl::Connect(const std::string& application) {
    const std::vector<std::string> offered = InstanceExtensions();
    if (offered.empty()) {
        throw std::runtime_error{
            "no OpenXR runtime: install one and make it active, or set XR_RUNTIME_JSON to its manifest "
            "(XR_LOADER_DEBUG=all says where the loader looked)"};
    }
    std::vector<const char*> enabled;
    // The graphics extensions are looked for before any controller's, so if the runtime offers
    // either, it stands at the front of the list. The test of enabled.front() below relies on that
    // order.
    for (const char* wanted : {XR_KHR_OPENGL_ENABLE_EXTENSION_NAME, XR_MNDX_EGL_ENABLE_EXTENSION_NAME}) {
        if (std::ranges::find(offered, wanted) != offered.end()) enabled.push_back(wanted);
    }
    // Several profiles may share an extension, so one already listed is not added again. The list
    // holds pointers into the profiles' strings, which must stay alive until xrCreateInstance has
    // read them.
    for (const xr::Profile& profile : xr::Profiles()) {
        if (!profile.extension.empty() && std::ranges::find(offered, profile.extension) != offered.end() &&
            std::ranges::find(enabled, profile.extension) == enabled.end())
            enabled.push_back(profile.extension.c_str());
    }
    if (enabled.empty() || (enabled.front() != std::string_view{XR_KHR_OPENGL_ENABLE_EXTENSION_NAME} &&
                            enabled.front() != std::string_view{XR_MNDX_EGL_ENABLE_EXTENSION_NAME})) {
        throw std::runtime_error{"the OpenXR runtime cannot take pictures drawn with OpenGL"};
    }
    for (const char* each : enabled) extensions.emplace_back(each);

    XrInstanceCreateInfo create{XR_TYPE_INSTANCE_CREATE_INFO};
    Copy(create.applicationInfo.applicationName, application);
    Copy(create.applicationInfo.engineName, std::string{"Tavik"});
    create.applicationInfo.applicationVersion = 1;
    create.applicationInfo.engineVersion = 1;
    create.applicationInfo.apiVersion = XR_MAKE_VERSION(1, 0, 0);
    create.enabledExtensionCount = static_cast<uint32_t>(enabled.size());
    create.enabledExtensionNames = enabled.data();
    if (const XrResult result = xrCreateInstance(&create, &instance); !Succeeded(result)) {
        // Set back to null so that the destructor does not destroy an instance that was never
        // made. For the same reason the message takes the result's name from the program's own
        // list.
        instance = XR_NULL_HANDLE;
        throw std::runtime_error{
            Format("the OpenXR runtime does not start: {}", Name(XR_NULL_HANDLE, result))};
    }
    XrInstanceProperties properties{XR_TYPE_INSTANCE_PROPERTIES};
    Check(xrGetInstanceProperties(instance, &properties), "xrGetInstanceProperties");
    runtime = properties.runtimeName;

    XrSystemGetInfo get{XR_TYPE_SYSTEM_GET_INFO};
    get.formFactor = XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY;
    if (const XrResult result = xrGetSystem(instance, &get, &system); !Succeeded(result)) {
        throw std::runtime_error{Format("no headset: the OpenXR runtime {} has no head-mounted display ({})",
                                        runtime, Name(instance, result))};
    }
}

void Headset::Impl::StartSession(Graphics graphics) {
    Log::Info("The headset is {}'s", runtime);
    // The runtime must be asked what OpenGL it needs before a session may draw with it.
    if (Has(XR_KHR_OPENGL_ENABLE_EXTENSION_NAME)) {
        // The loader does not export an extension's functions, so this one is fetched through the
        // instance.
        PFN_xrGetOpenGLGraphicsRequirementsKHR requirements = nullptr;
        Check(xrGetInstanceProcAddr(instance, "xrGetOpenGLGraphicsRequirementsKHR",
                                    reinterpret_cast<PFN_xrVoidFunction*>(&requirements)),
              "xrGetInstanceProcAddr");
        XrGraphicsRequirementsOpenGLKHR needs{XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_KHR};
        Check(requirements(instance, system, &needs), "xrGetOpenGLGraphicsRequirementsKHR");
        // epoxy gives the version as ten times the major number plus the minor: 46 becomes 4 and
        // 6, and is compared as XR_MAKE_VERSION(4, 6, 0). OpenGL ES numbers its versions
        // differently, so only desktop OpenGL is held to the minimum.
        const int version = epoxy_gl_version();
        if (XR_MAKE_VERSION(version / 10, version % 10, 0) < needs.minApiVersionSupported &&
            epoxy_is_desktop_gl())
            throw std::runtime_error{"the OpenXR runtime needs a newer OpenGL than this one"};
    }

    // Both bindings are declared outside the branches because create.next points at one of them
    // until xrCreateSession has returned.
    XrGraphicsBindingOpenGLXlibKHR glx{XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR};
    XrGraphicsBindingEGLMNDX egl{XR_TYPE_GRAPHICS_BINDING_EGL_MNDX};
    XrSessionCreateInfo create{XR_TYPE_SESSION_CREATE_INFO};
    create.systemId = system;
    if (graphics == Graphics::Headless) {
        egl.getProcAddress = eglGetProcAddress;
        egl.display = eglGetCurrentDisplay();
        egl.context = eglGetCurrentContext();
        // A context tells only the number of its configuration, while the binding wants the
        // configuration itself, so it is looked up again by that number. The GLX branch does the
        // same.
        EGLint id = 0, found = 0;
        eglQueryContext(egl.display, egl.context, EGL_CONFIG_ID, &id);
        const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
        eglChooseConfig(egl.display, wanted, &egl.config, 1, &found);
        if (egl.context == EGL_NO_CONTEXT) throw std::logic_error{"no EGL context is current"};
        create.next = &egl;
    } else {
        glx.xDisplay = glXGetCurrentDisplay();
        glx.glxContext = glXGetCurrentContext();
        glx.glxDrawable = glXGetCurrentDrawable();
        if (!glx.glxContext) throw std::runtime_error{"the headset needs the window's OpenGL to be GLX"};
        int id = 0, found = 0;
        glXQueryContext(glx.xDisplay, glx.glxContext, GLX_FBCONFIG_ID, &id);
        const int wanted[] = {GLX_FBCONFIG_ID, id, None};
        GLXFBConfig* configs = glXChooseFBConfig(glx.xDisplay, DefaultScreen(glx.xDisplay), wanted, &found);
        // If no configuration is found, the binding's configuration and visual stay zero, and it
        // is left to the runtime to accept the session or not.
        if (configs && found > 0) {
            glx.glxFBConfig = configs[0];
            if (XVisualInfo* visual = glXGetVisualFromFBConfig(glx.xDisplay, configs[0])) {
                glx.visualid = static_cast<uint32_t>(visual->visualid);
                XFree(visual);
            }
        }
        if (configs) XFree(configs);
        create.next = &glx;
    }
    // The spaces, swapchains and action attachment that follow all take the session, so it has to
    // come first.
    Check(xrCreateSession(instance, &create, &session), "xrCreateSession");
    MakeSpaces();
    MakeSwapchains();
    MakeActions();
    glGenFramebuffers(1, &framebuffer);
}

void Headset::Impl::MakeSpaces() {
    uint32_t count = 0;
    Check(xrEnumerateReferenceSpaces(session, 0, &count, nullptr), "xrEnumerateReferenceSpaces");
    std::vector<XrReferenceSpaceType> types(count);
    Check(xrEnumerateReferenceSpaces(session, count, &count, types.data()), "xrEnumerateReferenceSpaces");
    const bool stage = std::ranges::find(types, XR_REFERENCE_SPACE_TYPE_STAGE) != types.end();

    // The rig's tracking space stands on the floor: the play area's where the runtime knows it, else the
    // floor under the head as it was at the start.
    XrReferenceSpaceCreateInfo create{XR_TYPE_REFERENCE_SPACE_CREATE_INFO};
    create.poseInReferenceSpace = xr::ToXr(Pose{});
    create.referenceSpaceType = stage ? XR_REFERENCE_SPACE_TYPE_STAGE : XR_REFERENCE_SPACE_TYPE_LOCAL;
    // The local space starts at the head, so its origin is moved 1.7 m down. A head still at its
    // starting height, y = 0 in the local space, then reads y = 1.7 above the floor.
    if (!stage) create.poseInReferenceSpace.position.y = -kStandingEyeHeight;
    Check(xrCreateReferenceSpace(session, &create, &floor), "xrCreateReferenceSpace");
    if (!stage)
        Log::Info("The headset has no play area; its floor is {} m under the head", kStandingEyeHeight);

    create.referenceSpaceType = XR_REFERENCE_SPACE_TYPE_VIEW;
    // The same structure is used again, so the floor's offset must be cleared; otherwise the view
    // space would sit 1.7 m below the head.
    create.poseInReferenceSpace = xr::ToXr(Pose{});
    Check(xrCreateReferenceSpace(session, &create, &view), "xrCreateReferenceSpace");
}

// Gives each eye a swapchain of its own, with single-layer images that Draw can attach as plain 2D
// textures.
void Headset::Impl::MakeSwapchains() {
    uint32_t count = 0;
    Check(xrEnumerateViewConfigurationViews(instance, system, XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO, 0,
                                            &count, nullptr),
          "xrEnumerateViewConfigurationViews");
    std::vector<XrViewConfigurationView> views(count, {XR_TYPE_VIEW_CONFIGURATION_VIEW});
    Check(xrEnumerateViewConfigurationViews(instance, system, XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO,
                                            count, &count, views.data()),
          "xrEnumerateViewConfigurationViews");
    if (count != 2) throw std::runtime_error{"the headset does not show two eyes"};
    // Both eyes are drawn at once, at one size.
    eyeSize = {static_cast<int>(views[0].recommendedImageRectWidth),
               static_cast<int>(views[0].recommendedImageRectHeight)};

    Check(xrEnumerateSwapchainFormats(session, 0, &count, nullptr), "xrEnumerateSwapchainFormats");
    std::vector<int64_t> formats(count);
    Check(xrEnumerateSwapchainFormats(session, count, &count, formats.data()), "xrEnumerateSwapchainFormats");
    // The renderer encodes its pictures for the screen itself, so an sRGB image takes them as they are.
    int64_t format = 0;
    // The order here is the order of preference, whatever order the runtime lists its formats in.
    // Once format is set, later candidates are passed over, so GL_RGBA8 is taken only where
    // GL_SRGB8_ALPHA8 is missing.
    for (const int64_t wanted : {GL_SRGB8_ALPHA8, GL_RGBA8}) {
        if (!format && std::ranges::find(formats, wanted) != formats.end()) format = wanted;
    }
    if (!format) throw std::runtime_error{"the headset takes no picture format that OpenGL draws"};
    if (format == GL_RGBA8) Log::Warning("The headset has no sRGB pictures: colours will look too light");

    for (Swapchain& swapchain : swapchains) {
        XrSwapchainCreateInfo create{XR_TYPE_SWAPCHAIN_CREATE_INFO};
        create.usageFlags = XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT | XR_SWAPCHAIN_USAGE_SAMPLED_BIT;
        create.format = format;
        create.sampleCount = 1;
        create.width = static_cast<uint32_t>(eyeSize.width);
        create.height = static_cast<uint32_t>(eyeSize.height);
        create.faceCount = 1;
        create.arraySize = 1;
        create.mipCount = 1;
        // The handle goes straight into the member, so if the second eye's swapchain fails, the
        // destructor still finds the first.
        Check(xrCreateSwapchain(session, &create, &swapchain.handle), "xrCreateSwapchain");
        Check(xrEnumerateSwapchainImages(swapchain.handle, 0, &count, nullptr), "xrEnumerateSwapchainImages");
        swapchain.images.assign(count, {XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR});
        Check(xrEnumerateSwapchainImages(
                  swapchain.handle, count, &count,
                  reinterpret_cast<XrSwapchainImageBaseHeader*>(swapchain.images.data())),
              "xrEnumerateSwapchainImages");
    }
}

// The order matters: once an action set is attached to the session, OpenXR accepts no new actions
// in it and no further suggested bindings. Both must therefore come before the attachment.
void Headset::Impl::MakeActions() {
    XrActionSetCreateInfo set{XR_TYPE_ACTION_SET_CREATE_INFO};
    std::strcpy(set.actionSetName, "training");
    std::strcpy(set.localizedActionSetName, "Training");
    Check(xrCreateActionSet(instance, &set, &actionSet), "xrCreateActionSet");

    handPaths = {Path("/user/hand/left"), Path("/user/hand/right")};
    using namespace xr::action;
    // The first row spells out its type, which fixes the element type for the rows in bare braces.
    // A new action belongs here and, to be of use, in the profiles' bindings too.
    for (const auto& [name, type, label] : {
             std::tuple{kGripPose, XR_ACTION_TYPE_POSE_INPUT, "Hand pose"},
             {kAimPose, XR_ACTION_TYPE_POSE_INPUT, "Pointing pose"},
             {kGrip, XR_ACTION_TYPE_FLOAT_INPUT, "Grip"},
             {kTrigger, XR_ACTION_TYPE_FLOAT_INPUT, "Trigger"},
             {kPrimary, XR_ACTION_TYPE_BOOLEAN_INPUT, "Primary button"},
             {kSecondary, XR_ACTION_TYPE_BOOLEAN_INPUT, "Secondary button"},
             {kStick, XR_ACTION_TYPE_VECTOR2F_INPUT, "Thumbstick"},
             {kStickClick, XR_ACTION_TYPE_BOOLEAN_INPUT, "Thumbstick press"},
             {kMenu, XR_ACTION_TYPE_BOOLEAN_INPUT, "Menu"},
             {kHaptic, XR_ACTION_TYPE_VIBRATION_OUTPUT, "Buzz"},
         }) {
        XrActionCreateInfo create{XR_TYPE_ACTION_CREATE_INFO};
        // strcpy checks no length, so a name and its label must each fit their arrays with the
        // terminator.
        std::strcpy(create.actionName, name);
        std::strcpy(create.localizedActionName, label);
        create.actionType = type;
        // Each action is made once and split by hand: with both paths declared here, it can be
        // read, located or buzzed for either hand by naming its path.
        create.countSubactionPaths = 2;
        create.subactionPaths = handPaths.data();
        Check(xrCreateAction(actionSet, &create, &actions[name]), "xrCreateAction");
    }
    SuggestBindings();

    XrSessionActionSetsAttachInfo attach{XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO};
    attach.countActionSets = 1;
    attach.actionSets = &actionSet;
    Check(xrAttachSessionActionSets(session, &attach), "xrAttachSessionActionSets");

    // A pose action is read through a space and not through a state call. Each hand gets one space
    // for the grip and one for aiming; only the action changes between the two.
    for (size_t hand = 0; hand < 2; ++hand) {
        XrActionSpaceCreateInfo create{XR_TYPE_ACTION_SPACE_CREATE_INFO};
        create.action = actions.at(kGripPose);
        create.subactionPath = handPaths[hand];
        create.poseInActionSpace = xr::ToXr(Pose{});
        Check(xrCreateActionSpace(session, &create, &gripSpaces[hand]), "xrCreateActionSpace");
        create.action = actions.at(kAimPose);
        Check(xrCreateActionSpace(session, &create, &aimSpaces[hand]), "xrCreateActionSpace");
    }
}

void Headset::Impl::SuggestBindings() {
    int taken = 0;
    for (const xr::Profile& profile : xr::Profiles()) {
        // The runtime knows such a controller's path only when its extension is enabled, so the
        // profile is left out instead of being refused.
        if (!profile.extension.empty() && !Has(profile.extension)) continue;
        std::vector<XrActionSuggestedBinding> bindings;
        // An action that MakeActions did not create makes at() throw, so the profiles may name
        // only actions from its table.
        for (const xr::Suggestion& each : profile.bindings)
            bindings.push_back({actions.at(each.action), Path(each.path)});
        XrInteractionProfileSuggestedBinding suggested{XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING};
        suggested.interactionProfile = Path(profile.path);
        suggested.countSuggestedBindings = static_cast<uint32_t>(bindings.size());
        suggested.suggestedBindings = bindings.data();
        // A runtime may not know every controller; it says so, and the others still count.
        if (const XrResult result = xrSuggestInteractionProfileBindings(instance, &suggested);
            Succeeded(result)) {
            ++taken;
        } else {
            Log::Info("The OpenXR runtime does not take bindings for {}: {}", profile.path,
                      Name(instance, result));
        }
    }
    if (taken == 0) throw std::runtime_error{"the OpenXR runtime knows none of the controllers"};
}

// Empties the runtime's queue. Frame calls it first, and the destructor calls it while waiting for
// the session's end, so state changes are acted on in both places.
void Headset::Impl::TakeEvents() {
    XrEventDataBuffer event{XR_TYPE_EVENT_DATA_BUFFER};
    // Compared with XR_SUCCESS exactly: an empty queue answers XR_EVENT_UNAVAILABLE, which
    // Succeeded would accept, and the loop would never end.
    while (xrPollEvent(instance, &event) == XR_SUCCESS) {
        switch (event.type) {
        case XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING:
            Log::Warning("The OpenXR runtime is going away");
            lost = true;
            break;
        case XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED:
            // The buffer is large enough for any event, and its type field, just tested, tells
            // which structure it really holds.
            OnStateChange(reinterpret_cast<const XrEventDataSessionStateChanged&>(event).state);
            break;
        case XR_TYPE_EVENT_DATA_INTERACTION_PROFILE_CHANGED:
            // This only logs what each hand holds; the actions follow the new controller without
            // help. A hand with no controller has a null path and is passed over.
            for (size_t hand = 0; hand < 2; ++hand) {
                XrInteractionProfileState profile{XR_TYPE_INTERACTION_PROFILE_STATE};
                if (!Succeeded(xrGetCurrentInteractionProfile(session, handPaths[hand], &profile)) ||
                    profile.interactionProfile == XR_NULL_PATH)
                    continue;
                char path[XR_MAX_PATH_LENGTH] = {};
                uint32_t length = 0;
                if (Succeeded(
                        xrPathToString(instance, profile.interactionProfile, sizeof(path), &length, path)))
                    Log::Info("The {} hand holds {}", hand == 0 ? "left" : "right", path);
            }
            break;
        default: break;
        }
        // The last event has overwritten the type, which must again say that this is an empty
        // buffer before the next poll.
        event = {XR_TYPE_EVENT_DATA_BUFFER};
    }
}

// Follows the runtime's session states. When a headset is put aside, STOPPING ends the session and
// Frame falls back to idle frames; a later READY begins it again with the same spaces, swapchains
// and actions. LOSS_PENDING and EXITING are final.
void Headset::Impl::OnStateChange(XrSessionState next) {
    state = next;
    switch (next) {
    case XR_SESSION_STATE_READY: {
        XrSessionBeginInfo begin{XR_TYPE_SESSION_BEGIN_INFO};
        begin.primaryViewConfigurationType = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;
        Check(xrBeginSession(session, &begin), "xrBeginSession");
        running = true;
        lost = false;
        break;
    }
    case XR_SESSION_STATE_STOPPING:
        Check(xrEndSession(session), "xrEndSession");
        running = false;
        lost = true;
        // Asked for by the program, the end comes now; else the runtime says when it is exiting.
        if (exitAsked) ended = true;
        break;
    case XR_SESSION_STATE_LOSS_PENDING:
        Log::Warning("The headset is lost");
        lost = true;
        ended = true;
        break;
    case XR_SESSION_STATE_EXITING: ended = true; break;
    default: break;
    }
}

// Reads everything for the moment the coming picture will be seen, not for now, so the world is
// stepped with poses that match what is drawn. It must run before world.Frame.
void Headset::Impl::ReadControls(XrTime time) {
    XrInput& input = XrInput::Get();
    input.head.connected = !lost;

    // The null path stands for all subactions, so one sync refreshes both hands.
    XrActiveActionSet active{actionSet, XR_NULL_PATH};
    XrActionsSyncInfo sync{XR_TYPE_ACTIONS_SYNC_INFO};
    sync.countActiveActionSets = 1;
    sync.activeActionSets = &active;
    // Out of focus the controls read as let go, which is what the runtime reports then.
    Check(xrSyncActions(session, &sync), "xrSyncActions");

    constexpr XrSpaceLocationFlags kTracked =
        XR_SPACE_LOCATION_POSITION_TRACKED_BIT | XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT;
    // Valid and tracked are separate. A hand out of the cameras' sight may still have a valid,
    // estimated pose: the pose then moves on while tracked turns false. Both bits are needed, so a
    // position without an orientation counts as neither.
    constexpr XrSpaceLocationFlags kValid =
        XR_SPACE_LOCATION_POSITION_VALID_BIT | XR_SPACE_LOCATION_ORIENTATION_VALID_BIT;
    const auto locate = [&](XrSpace space, Pose& pose, bool& tracked) {
        XrSpaceLocation location{XR_TYPE_SPACE_LOCATION};
        Check(xrLocateSpace(space, floor, time, &location), "xrLocateSpace");
        // Without a valid pose the last one stays, as the rig expects of a device.
        if ((location.locationFlags & kValid) == kValid) pose = xr::FromXr(location.pose);
        tracked = (location.locationFlags & kTracked) == kTracked;
    };
    locate(view, input.head.pose, input.head.tracked);

    // Either hand's menu button counts. The value is gathered over both hands and stored after the
    // loop, so the right hand cannot wipe out the left's press.
    bool menu = false;
    for (size_t index = 0; index < 2; ++index) {
        HandInput& hand = input[kHands[index]];
        locate(gripSpaces[index], hand.pose, hand.tracked);
        // The hand's ray follows the aim pose from when the runtime first knows it, and keeps the last one
        // while it is lost, as the hand does.
        XrSpaceLocation aimed{XR_TYPE_SPACE_LOCATION};
        Check(xrLocateSpace(aimSpaces[index], floor, time, &aimed), "xrLocateSpace");
        if ((aimed.locationFlags & kValid) == kValid) hand.aim = xr::FromXr(aimed.pose);
        XrActionStateGetInfo get{XR_TYPE_ACTION_STATE_GET_INFO};
        get.subactionPath = handPaths[index];
        // The readers below share get: the hand's path is set once per hand, and each reader puts
        // in its own action. An inactive action, as when the controller is off, reads as 0 or not
        // pressed, not as its last value.
        const auto value = [&](const char* name) {
            get.action = actions.at(name);
            XrActionStateFloat state{XR_TYPE_ACTION_STATE_FLOAT};
            Check(xrGetActionStateFloat(session, &get, &state), "xrGetActionStateFloat");
            return state.isActive ? std::clamp(state.currentState, 0.0f, 1.0f) : 0.0f;
        };
        const auto pressed = [&](const char* name) {
            get.action = actions.at(name);
            XrActionStateBoolean state{XR_TYPE_ACTION_STATE_BOOLEAN};
            Check(xrGetActionStateBoolean(session, &get, &state), "xrGetActionStateBoolean");
            return state.isActive && state.currentState;
        };
        using namespace xr::action;
        hand.grip = value(kGrip);
        hand.trigger = value(kTrigger);
        hand.primaryButton = pressed(kPrimary);
        hand.secondaryButton = pressed(kSecondary);
        hand.stickClick = pressed(kStickClick);
        menu = pressed(kMenu) || menu;
        get.action = actions.at(kStick);
        XrActionStateVector2f stick{XR_TYPE_ACTION_STATE_VECTOR2F};
        Check(xrGetActionStateVector2f(session, &get, &stick), "xrGetActionStateVector2f");
        // Each axis is clamped on its own, so 1.02 becomes 1, while a diagonal push may still be
        // longer than 1.
        hand.stick = stick.isActive ? glm::clamp(xr::FromXr(stick.currentState), Vec2{-1}, Vec2{1}) : Vec2{0};
    }
    input.menuButton = menu;
}

// Runs after world.Frame, so a pulse that the world asks for in a frame is felt in that same
// frame. Idle frames do not come here.
void Headset::Impl::SendPulses() {
    for (const HapticPulse& pulse : XrInput::Get().TakePulses()) {
        XrHapticActionInfo info{XR_TYPE_HAPTIC_ACTION_INFO};
        info.action = actions.at(xr::action::kHaptic);
        info.subactionPath = handPaths[pulse.hand == Hand::Left ? 0 : 1];
        XrHapticVibration vibration{XR_TYPE_HAPTIC_VIBRATION};
        vibration.amplitude = std::clamp(pulse.amplitude, 0.0f, 1.0f);
        // OpenXR counts durations in nanoseconds: a pulse of 20 ms is passed as 20000000.
        vibration.duration = std::chrono::duration_cast<std::chrono::nanoseconds>(pulse.duration).count();
        // A frequency of zero or less leaves the choice to the runtime.
        vibration.frequency = pulse.frequency > 0 ? pulse.frequency : XR_FREQUENCY_UNSPECIFIED;
        Check(xrApplyHapticFeedback(session, &info, reinterpret_cast<const XrHapticBaseHeader*>(&vibration)),
              "xrApplyHapticFeedback");
    }
}

// The eyes are located in the same floor space as the head and hands, so Draw can place them with
// the rig's pose alone. They are valid only if both views came back with position and orientation.
Eyes Headset::Impl::Locate(XrTime time) const {
    Eyes eyes;
    XrViewLocateInfo info{XR_TYPE_VIEW_LOCATE_INFO};
    info.viewConfigurationType = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;
    info.displayTime = time;
    info.space = floor;
    XrViewState state{XR_TYPE_VIEW_STATE};
    uint32_t count = 0;
    Check(xrLocateViews(session, &info, &state, 2, &count, eyes.views.data()), "xrLocateViews");
    constexpr XrViewStateFlags kValid =
        XR_VIEW_STATE_POSITION_VALID_BIT | XR_VIEW_STATE_ORIENTATION_VALID_BIT;
    eyes.valid = count == 2 && (state.viewStateFlags & kValid) == kValid;
    return eyes;
}

void Headset::Impl::Draw(World& world, Renderer& renderer, const Eyes& located,
                         std::array<XrCompositionLayerProjectionView, 2>& layerViews) {
    // The views are in the rig's tracking space, which locomotion moves through the world.
    Pose space;
    // These distances hold only where the world has no viewer camera.
    float near = 0.05f, far = 500;
    // With several live rigs the last one found decides. With none, the default pose is used and
    // the rig moves nothing.
    for (const Ref<TrackedRig>& rig : world.FindAll<TrackedRig>()) {
        if (rig->IsLive()) space = rig->GetObject().GetPose();
    }
    if (const Ref<Camera> camera = ViewerCamera(world)) {
        near = camera->near;
        far = camera->far;
    }
    std::array<Eye, 2> eyes;
    for (size_t index = 0; index < 2; ++index) {
        const XrView& view = located.views[index];
        // The view is first brought into the world's convention and then moved by the rig, since
        // the rig's pose is already in that convention.
        const Pose pose = space * xr::FromXr(view.pose);
        eyes[index].position = pose.position;
        // The renderer wants the transform from world to eye, which is the inverse of the eye's
        // own pose.
        eyes[index].view = glm::inverse(Compose(pose.position, pose.rotation));
        eyes[index].projection = xr::Projection(view.fov, near, far);
    }
    // Both eyes are drawn here in one call, before any swapchain image is held; the loop below
    // then only presents each eye into its image.
    renderer.Draw(world, eyes, eyeSize);

    for (size_t index = 0; index < 2; ++index) {
        const Swapchain& swapchain = swapchains[index];
        uint32_t image = 0;
        Check(xrAcquireSwapchainImage(swapchain.handle, nullptr, &image), "xrAcquireSwapchainImage");
        XrSwapchainImageWaitInfo wait{XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO};
        // The wait must not run out: XR_TIMEOUT_EXPIRED counts as a success for Check, and drawing
        // would go on into an image that the runtime may still be reading.
        wait.timeout = XR_INFINITE_DURATION;
        Check(xrWaitSwapchainImage(swapchain.handle, &wait), "xrWaitSwapchainImage");
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               swapchain.images[image].image, 0);
        renderer.Present(index, eyeSize);
        // The image is detached before it is released, since after that it is the runtime's again.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Check(xrReleaseSwapchainImage(swapchain.handle, nullptr), "xrReleaseSwapchainImage");

        XrCompositionLayerProjectionView& layer = layerViews[index];
        layer = {XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW};
        // The layer gets the untouched pose, in floor space and the runtime's convention, not the
        // world pose used for drawing. The runtime compares it with where the head really is at
        // display time, so the rig's movement must stay out of it.
        layer.pose = located.views[index].pose;
        layer.fov = located.views[index].fov;
        layer.subImage.swapchain = swapchain.handle;
        layer.subImage.imageRect = {{0, 0}, {eyeSize.width, eyeSize.height}};
    }
}

bool Headset::Impl::RunIdle(World& world) {
    // Nothing is shown, but the world goes on: a shared room does not wait for this trainee.
    std::this_thread::sleep_for(kIdleWait);
    const Clock::time_point now = Clock::now();
    // Measures from the previous idle frame and moves the mark in one step. After a stretch of
    // shown frames the mark is old, so the first idle frame counts as 100 ms at most.
    const Seconds frame = std::min<Seconds>(now - std::exchange(lastIdle, now), kLongestFrame);
    XrInput::Get().head.connected = !lost;
    world.Frame(frame);
    // Makes the next shown frame take the display period as its length instead of the whole pause.
    lastDisplay = 0;
    return true;
}

Headset::Headset(const std::string& application) : impl_{std::make_unique<Impl>()} {
    impl_->Connect(application);
}

// Defaulted here and not in the class, because the unique_ptr can only delete Impl where its
// definition is known.
Headset::~Headset() = default;

bool Headset::Supports(Graphics graphics) const {
    return impl_->Has(graphics == Graphics::Headless ? XR_MNDX_EGL_ENABLE_EXTENSION_NAME
                                                     : XR_KHR_OPENGL_ENABLE_EXTENSION_NAME);
}

// The instance may have been made with only one of the two graphics extensions, so the kind of
// drawing asked for is checked before a session is tried.
void Headset::Start(Graphics graphics) {
    if (!Supports(graphics)) {
        throw std::runtime_error{graphics == Graphics::Headless
                                     ? "the OpenXR runtime cannot take pictures drawn without a display"
                                     : "the OpenXR runtime cannot take pictures drawn in a window"};
    }
    impl_->StartSession(graphics);
}

const std::string& Headset::RuntimeName() const {
    return impl_->runtime;
}

// Only asks. The session ends through events that Frame takes, so the program must go on calling
// Frame until it returns false. A second call does nothing, and so does not put off the deadline.
void Headset::RequestExit() {
    Impl& impl = *impl_;
    if (impl.exitAsked) return;
    impl.exitAsked = Clock::now();
    // With no session running there is nothing for the runtime to wind down, so the next Frame may
    // finish at once.
    if (!impl.session || !impl.running) {
        impl.ended = true;
        return;
    }
    if (const XrResult result = xrRequestExitSession(impl.session); !Succeeded(result)) {
        Log::Warning("The OpenXR runtime would not end the session: {}", Name(impl.instance, result));
        impl.ended = true;
    }
}

bool Headset::Frame(World& world, Renderer& renderer) {
    Impl& impl = *impl_;
    if (!impl.session) throw std::logic_error{"the headset has not been started"};
    const World::Scope scope{world};
    // Noted before the events are taken, to tell a headset that goes away in this very frame from
    // one that the world already knows to be gone.
    const bool wasLost = impl.lost;
    impl.TakeEvents();
    // If the runtime has not ended the session 500 ms after being asked, the program stops waiting
    // for it; the destructor deals with a session still running.
    if (impl.exitAsked && !impl.ended && Clock::now() - *impl.exitAsked > kExitPatience) {
        Log::Warning("The OpenXR runtime did not end the session when asked");
        impl.ended = true;
    }
    // The frame in which the headset goes away still runs, so that the world sees it go.
    if (impl.ended) {
        if (!wasLost) {
            XrInput::Get().head.connected = false;
            world.Frame(impl.period);
        }
        return false;
    }
    if (!impl.running) return impl.RunIdle(world);

    XrFrameState frameState{XR_TYPE_FRAME_STATE};
    // This call blocks until the runtime wants the next frame, and so sets the program's pace.
    // Each frame begun below must also be ended, even if nothing is drawn in it.
    impl.Check(xrWaitFrame(impl.session, nullptr, &frameState), "xrWaitFrame");
    impl.Check(xrBeginFrame(impl.session, nullptr), "xrBeginFrame");
    const XrTime time = frameState.predictedDisplayTime;
    // The world advances by the time between the two pictures as seen. At 90 Hz that is about 11.1
    // ms, or 33.3 ms after two missed pictures; a pause of 2 s is cut to 100 ms.
    const Seconds frame =
        std::min<Seconds>(impl.lastDisplay ? std::chrono::nanoseconds{time - impl.lastDisplay}
                                           : std::chrono::nanoseconds{frameState.predictedDisplayPeriod},
                          kLongestFrame);
    impl.lastDisplay = time;
    impl.period =
        std::min<Seconds>(std::chrono::nanoseconds{frameState.predictedDisplayPeriod}, kLongestFrame);
    impl.ReadControls(time);
    world.Frame(frame);
    impl.SendPulses();

    // The layer points to the projection, and that to these views, so all three must live until
    // xrEndFrame has read them.
    std::array<XrCompositionLayerProjectionView, 2> views{};
    XrCompositionLayerProjection projection{XR_TYPE_COMPOSITION_LAYER_PROJECTION};
    std::vector<const XrCompositionLayerBaseHeader*> layers;
    // Controls, world and pulses have already had their turn, so a frame that is not to be seen
    // skips only the drawing.
    const Eyes eyes = frameState.shouldRender ? impl.Locate(time) : Eyes{};
    if (eyes.valid) {
        impl.Draw(world, renderer, eyes, views);
        projection.space = impl.floor;
        projection.viewCount = 2;
        projection.views = views.data();
        layers.push_back(reinterpret_cast<const XrCompositionLayerBaseHeader*>(&projection));
    }
    XrFrameEndInfo end{XR_TYPE_FRAME_END_INFO};
    end.displayTime = time;
    end.environmentBlendMode = XR_ENVIRONMENT_BLEND_MODE_OPAQUE;
    // With no valid eyes the frame ends with no layers, which is allowed and shows nothing from
    // the program.
    end.layerCount = static_cast<uint32_t>(layers.size());
    end.layers = layers.data();
    impl.Check(xrEndFrame(impl.session, &end), "xrEndFrame");
    return true;
}

}  // namespace tavik
