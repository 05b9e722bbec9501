/*
 * Passes a rotary drive's notifications on to this component's own events and to the other members
 * of the room. The drive calls a handler, which goes through `Raise` with its switch, event and
 * receiver name. On the other side the receiver raises the same event without sending.
 */
#include "Framework/Runtime/Sync/AngularDriveFacadeSync.h"

namespace tavik {

void AngularDriveFacadeSync::OnCreate() {
    netView = GetObject().GetInParents<NetworkView>();
    angularDriveFacade = Get<RotaryDrive>();
    if (!angularDriveFacade) return Log::Warning("{} has no rotary drive to mirror", GetObject().Path());
    Drive& drive = *angularDriveFacade;
    drive.ValueChanged.Add(this, &AngularDriveFacadeSync::OnValueChanged);
    drive.StepValueChanged.Add(this, &AngularDriveFacadeSync::OnStepValueChanged);
    drive.NormalizedValueChanged.Add(this, &AngularDriveFacadeSync::OnNormalizedValueChanged);
    drive.InitialTargetReached.Add(this, &AngularDriveFacadeSync::OnInitialTargetReached);
    drive.TargetValueReached.Add(this, &AngularDriveFacadeSync::OnTargetValueReached);
    drive.StartedMoving.Add(this, &AngularDriveFacadeSync::OnStartedMoving);
    drive.StoppedMoving.Add(this, &AngularDriveFacadeSync::OnStoppedMoving);
}

void AngularDriveFacadeSync::OnDestroy() {
    if (!angularDriveFacade) return;
    Drive& drive = *angularDriveFacade;
    // All seven carry a float, so one list of pointers holds them; it has to match the
    // subscriptions in `OnCreate`.
    for (Event<float>* event : {&drive.ValueChanged, &drive.StepValueChanged, &drive.NormalizedValueChanged,
                                &drive.InitialTargetReached, &drive.TargetValueReached, &drive.StartedMoving,
                                &drive.StoppedMoving}) {
        event->RemoveAll(this);
    }
}

void AngularDriveFacadeSync::Raise(bool active, Event<float>& event, std::string_view call, float value) {
    if (!active) return;
    // Listeners here run first, whether or not the value can then be sent.
    event(value);
    if (!InSharedRoom()) return;
    if (!netView) return Log::Warning("{} of {} is not mirrored: no network view", call, GetObject().Path());
    Mirror::Send(netView, call, value);
}

}  // namespace tavik
