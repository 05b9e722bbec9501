#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Rooms/NetworkView.h"
#include "Engine/UI/Slider.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// Five seconds of cleaning, counted while a collider tagged "Cloth" is inside this object's trigger. The
/// count pauses while the cloth is away and never goes back up, so one of these times one wipe. The
/// progress fades the dirt and fills a slider; when the time is used up the notification is raised.
class ClothTimer : public Component {
public:
    OPTIONAL_FIELD(Ref<Slider>, fillAmount);
    FIELD(float, timeleft, 5.0f);
    /// The cloth is inside, and the time runs.
    FIELD(bool, active, false);

    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
    /// One frame of the count, the progress shown, and the end.
    virtual void Timeleft() = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnFrame() override {
        if (active) Timeleft();
    }

protected:
    /// Counts one frame down; true in the frame in which the time is used up, which ends the count.
    bool CountDown();
    /// The share cleaned, of five seconds, also shown on the slider.
    float Progress();
};

/// The last wipe of the bottom basket: its two layers of dirt fade through "_Transition".
///
/// In a room the end is mirrored: a member whose own count falls short, because the cloth it saw was a
/// little late or away, still finishes with the one who wiped.
class CleaningBB : public ClothTimer, public RemoteCallable {
public:
    EVENT(cleaningBB);
    FIELD(Ref<MeshRenderer>, bbDirtRight);
    FIELD(Ref<MeshRenderer>, bbDirtLeft);
    FIELD(float, bb_dirtMat, 0.0f);

    void Timeleft() override;

    REMOTE_CALLS(OnCleaningBBDoneRPC);
    /// Another member's basket came clean: so is this one, and nothing is sent on.
    void OnCleaningBBDoneRPC();

    /// The room calls only the components of a view's own object, so the view is this object's.
    void OnCreate() override { netView = Get<NetworkView>(); }

private:
    void ShowDirt(float progress);
    /// The time has been used up here or on another member.
    bool done_ = false;
    Ref<NetworkView> netView;
};

/// The wipe of the tray's main beams, for one user: their dirt material fades through "_Transition".
class CleaningVQMainBeams : public ClothTimer {
public:
    EVENT(CleaningBeam);
    FIELD(Asset<Material>, matMainBeam_dirt);
    FIELD(float, vq_dirtMat, 0.0f);

    void Timeleft() override;
};

/// A wipe for show: at the end it switches its own trigger off and hides a display object, so that it
/// never counts again. Its dirt fades through "_Transtion1".
class Cleaning : public ClothTimer {
public:
    EVENT(cleaning);
    FIELD(Asset<Material>, Cleaningmaterial);
    OPTIONAL_FIELD(Ref<Collider>, CleaningCollider);
    OPTIONAL_FIELD(Ref<Object>, CleaningGO);
    FIELD(float, SliderFiller, 0.0f);

    void Timeleft() override;
};

}  // namespace tavik
