#pragma once

// What a test tells the test runtime, and reads back from it. The runtime exports these; a test that has
// connected a headset finds them in the runtime's library, which the OpenXR loader has opened.

extern "C" {

/// In the runtime's own space: right-handed, -Z ahead, metres above the play area's floor.
struct TestXrPose {
    float position[3];
    /// x, y, z, w.
    float orientation[4];
};

struct TestXrHand {
    TestXrPose grip;
    float squeeze;
    float trigger;
    /// A or X, and B or Y.
    int primary;
    int secondary;
    float stick[2];
    int stickClick;
    int menu;
    /// Where the controller points. Left all zeros, it points as the grip does.
    TestXrPose aim;
};

using TestXrSetHead = void (*)(TestXrPose head);
using TestXrSetHand = void (*)(int hand, TestXrHand state);
/// Which controller the user holds: an interaction profile path. Before the session takes its actions.
using TestXrHold = void (*)(const char* profile);
/// Whether the runtime has a play area; without one, its local space starts where the head is when the
/// session starts. Before the session.
using TestXrStage = void (*)(int stage);
/// The runtime is about to lose the headset.
using TestXrLose = void (*)();
/// The runtime ends the session of its own accord, as from its own menu.
using TestXrStop = void (*)();
/// What the application has done out of order since its instance was made, a line each: destroying a
/// swapchain or a session without its OpenGL context current, a session before its swapchains, an instance
/// before its session, a running session.
using TestXrMisuse = const char* (*)();
/// The last picture that the application gave one eye, top row first; the size alone when `rgba` is null.
/// False before there is one.
using TestXrReadEye = int (*)(int eye, int* width, int* height, unsigned char* rgba);
/// How many haptic pulses each hand has been sent.
using TestXrPulses = int (*)(int hand);
}
