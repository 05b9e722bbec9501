#pragma once

#include "Engine/Interaction/Drive.h"
#include "Framework/Runtime/Sync/Mirror.h"

namespace tavik {

/// Raises a rotary drive's seven notifications on every member of a room, each with the drive's value.
/// A switch that is off keeps that notification on this member's drive from being raised or mirrored;
/// what arrives from another member is raised whatever the switches here say.
class AngularDriveFacadeSync : public Component, public RemoteCallable {
public:
    /// On the same object.
    Ref<RotaryDrive> angularDriveFacade;

    FIELD(bool, isValueChangedActive, true);
    EVENT(ValueChanged, float);
    FIELD(bool, isStepValueChangedActive, true);
    EVENT(StepValueChanged, float);
    FIELD(bool, isNormalizedValueChangedActive, true);
    EVENT(NormalizedValueChanged, float);
    FIELD(bool, isInitialTargetReachedActive, true);
    EVENT(InitialTargetReached, float);
    FIELD(bool, isTargetValueReachedActive, true);
    EVENT(TargetValueReached, float);
    FIELD(bool, isStartedMovingActive, true);
    EVENT(StartedMoving, float);
    FIELD(bool, isStoppedMovingActive, true);
    EVENT(StoppedMoving, float);

    // What this member's drive reports.
    void OnValueChanged(float value) {
        Raise(isValueChangedActive, ValueChanged, "OnValueChangedRPC", value);
    }
    void OnStepValueChanged(float value) {
        Raise(isStepValueChangedActive, StepValueChanged, "OnStepValueChangedRPC", value);
    }
    void OnNormalizedValueChanged(float value) {
        Raise(isNormalizedValueChangedActive, NormalizedValueChanged, "OnNormalizedValueChangedRPC", value);
    }
    void OnInitialTargetReached(float value) {
        Raise(isInitialTargetReachedActive, InitialTargetReached, "OnInitialTargetReachedRPC", value);
    }
    void OnTargetValueReached(float value) {
        Raise(isTargetValueReachedActive, TargetValueReached, "OnTargetValueReachedRPC", value);
    }
    void OnStartedMoving(float value) {
        Raise(isStartedMovingActive, StartedMoving, "OnStartedMovingRPC", value);
    }
    void OnStoppedMoving(float value) {
        Raise(isStoppedMovingActive, StoppedMoving, "OnStoppedMovingRPC", value);
    }

    // What the others report.
    REMOTE_CALLS(OnValueChangedRPC, OnStepValueChangedRPC, OnNormalizedValueChangedRPC,
                 OnInitialTargetReachedRPC, OnTargetValueReachedRPC, OnStartedMovingRPC, OnStoppedMovingRPC);
    void OnValueChangedRPC(float value) { ValueChanged(value); }
    void OnStepValueChangedRPC(float value) { StepValueChanged(value); }
    void OnNormalizedValueChangedRPC(float value) { NormalizedValueChanged(value); }
    void OnInitialTargetReachedRPC(float value) { InitialTargetReached(value); }
    void OnTargetValueReachedRPC(float value) { TargetValueReached(value); }
    void OnStartedMovingRPC(float value) { StartedMoving(value); }
    void OnStoppedMovingRPC(float value) { StoppedMoving(value); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Raise(bool active, Event<float>& event, std::string_view call, float value);

    Ref<NetworkView> netView;
};

}  // namespace tavik
