#pragma once

#include "Engine/Rooms/NetworkView.h"
#include "Engine/UI/Slider.h"
#include "Engine/Visuals/Material.h"

namespace tavik {

/// A surface that is clean after so many seconds of a cloth (a collider tagged "Cloth") inside its trigger.
/// The time pauses while the cloth is away; the cleaned share shows in a material's "_Opacity" and a
/// slider. In a shared room the first touch and the end are mirrored to the others, who raise the same
/// notifications without cleaning anything themselves.
class CleaningFunctionality : public Component, public RemoteCallable {
public:
    /// Shows the cleaned share.
    OPTIONAL_FIELD(Ref<Slider>, fillAmount);
    /// The cleaning time is used up.
    EVENT(cleaning);
    /// The cloth touched the surface first.
    EVENT(started);
    /// Set by the step before the cleaning.
    OPTIONAL_FIELD(Asset<Material>, reactormaterial);
    /// Seconds of cloth contact still needed.
    FIELD(float, timeleft, 5.0f);
    /// The cleaned share, from 0 to 1.
    FIELD(float, reatorFiller, 0.0f);
    /// The cloth is inside and the time runs.
    FIELD(bool, active, false);
    /// `started` has been raised for this cleaning.
    FIELD(bool, isStarted, false);

    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }

    // What the others report.
    REMOTE_CALLS(OnCleaningStartedRPC, OnCleaningFinishRPC);
    void OnCleaningStartedRPC() { started(); }
    void OnCleaningFinishRPC() {
        isStarted = false;
        cleaning();
    }

    /// The room calls only the components of a view's own object, so the view is this object's.
    void OnCreate() override { netView = Get<NetworkView>(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnFrame() override;

private:
    Ref<NetworkView> netView;
};

}  // namespace tavik
