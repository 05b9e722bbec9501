#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Rooms/NetworkView.h"
#include "Framework/Runtime/Feedback/AudioManager.h"

namespace tavik {

/// The base of every module. A module class lists what its scene provides; its steps do the work.
///
/// In a shared room the start goes to the others through the network view on the module's own object,
/// and is kept for those who join later, so that a member who is still on the way starts too.
class SimScript : public Component, public RemoteCallable {
public:
    /// Raised on every member of the room.
    Event<> SimStarted;
    /// Raised with the index of each finished step but the last.
    Event<int> OnSimStepComplete;
    Event<> SimCompleted;
    /// The module's voice and effect player, through which every step speaks.
    OPTIONAL_FIELD(Ref<AudioManager>, audioManager);

    /// Starts the module here and, in a shared room, for the others.
    void StartSim();

    void EnableRightStraightPointer(bool isEnabled) { _rightStraightPointer->SetActive(isEnabled); }
    void EnableLeftStraightPointer(bool isEnabled) { _leftStraightPointer->SetActive(isEnabled); }
    void EnableRightCurvedPointer(bool isEnabled) { _rightCurvedPointer->SetActive(isEnabled); }
    void EnableLeftCurvedtPointer(bool isEnabled) { _leftCurvedPointer->SetActive(isEnabled); }
    void EnableBothStraightPointers(bool isEnabled);
    void EnableBothCurvedPointers(bool isEnabled);

    void ShowObject(ObjectRef object) { object->Show(); }
    void HideObject(ObjectRef object) { object->Hide(); }
    void HideObject(const std::vector<Ref<Object>>& objects);

    REMOTE_CALLS(StartSimRPC);

    void OnCreate() override { netView = Get<NetworkView>(); }
    void OnStart() override { HideAll(); }

protected:
    /// Another member started the module. It sends nothing.
    virtual void StartSimRPC() { SimStarted(); }
    /// For a module to put its scene into the starting state.
    virtual void HideAll() {}
    virtual void CompleteSimulation() { EnableBothStraightPointers(false); }

private:
    Ref<NetworkView> netView;
    OPTIONAL_FIELD(Ref<Object>, _rightStraightPointer);
    OPTIONAL_FIELD(Ref<Object>, _leftStraightPointer);
    OPTIONAL_FIELD(Ref<Object>, _rightCurvedPointer);
    OPTIONAL_FIELD(Ref<Object>, _leftCurvedPointer);
};

/// Starts a module from a start control: in a shared room, only for the trainer.
class StartSim : public Component {
public:
    void OnSimStart();
    OPERATION(OnSimStart);

private:
    FIELD(Ref<SimScript>, _sim);
};

}  // namespace tavik
