/*
 * Starts a module, alone or for a whole room, and switches its pointers and objects. The start is
 * raised here first and then sent buffered; on the others `StartSimRPC` only raises it again.
 */
#include "Framework/Runtime/Steps/SimScript.h"

#include "Framework/Runtime/PlatformLink.h"
#include "Framework/Runtime/Sync/Mirror.h"

namespace tavik {

void SimScript::StartSim() {
    // Comes before the room checks, so the module starts here even when nothing can be sent.
    SimStarted();
    if (!InSharedRoom()) return;
    if (!netView)
        return Log::Warning("{} is not started for the others: no network view", GetObject().Path());
    Mirror::SendBuffered(netView, "StartSimRPC");
}

void SimScript::EnableBothStraightPointers(bool isEnabled) {
    EnableRightStraightPointer(isEnabled);
    EnableLeftStraightPointer(isEnabled);
}

void SimScript::EnableBothCurvedPointers(bool isEnabled) {
    EnableRightCurvedPointer(isEnabled);
    EnableLeftCurvedtPointer(isEnabled);
}

void SimScript::HideObject(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) object->Hide();
}

void StartSim::OnSimStart() {
    Log::Info("OnStartSim");
    // In a shared room any other role gets nothing from this control and waits for the trainer's
    // call.
    if (!InSharedRoom()) {
        Log::Info("StartSim");
        _sim->StartSim();
    } else if (LocalRole() == e_UserRole::trainer) {
        _sim->StartSim();
        Log::Info("StartSim");
    }
}

}  // namespace tavik
