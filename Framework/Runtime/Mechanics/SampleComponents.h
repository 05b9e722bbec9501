#pragma once

// Small components for sample scenes and for trying things out while a module is built: they print what
// an interaction reports, show it on a panel, or check where the trainee looks. No module depends on them.

#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Framework/Runtime/Mechanics/InteractableDetector.h"
#include "Framework/Runtime/Mechanics/PumpingHandlers.h"
#include "Framework/Runtime/Mechanics/TableTrigger.h"

namespace tavik {

/// Pointer data comes only from the event that an operation is bound to.
inline void Decode(const Value& value, PointerEventData&) {
    value.Fail("a pointer's event data cannot be written in a scene");
}

/// Gives a button a pressed colour of its own when it is clicked.
class ButtonTest : public Component {
public:
    FIELD(Ref<Button>, button);
    FIELD(Color, color);

    void OnButtonClick();
    OPERATION(OnButtonClick);
};

class CheckGrabbed : public Component {
public:
    /// Says so when `a` is on a cloth.
    void checkGrabbed(Ref<CheckGrabbed> a);
    OPERATION(checkGrabbed);
};

/// Makes a copy of a template, at a fixed place, for each of the first two grabs in the whole world.
class InstantiateGameObj : public Component {
public:
    FIELD(Template, myPrefab);
    CLASS_WIDE(int, count, 0);

    void ObjOnGrabbed();
    OPERATION(ObjOnGrabbed);
};

/// Lists on a panel the items that a detector reports.
class InteractableDetectorExample : public Component {
public:
    FIELD(Ref<Text>, DebugText);
    FIELD(Ref<InteractableDetector>, interactableDetector);

    void OnStart() override;
};

/// Whether the trainee looks at a target: within 45 degrees of straight ahead.
class LookingAtTheCorretObj : public Component {
public:
    FIELD(Ref<Object>, taget);
    FIELD(Ref<Object>, Headset);
    bool front = false;
    float Dot = 0;

    void LookingAtCorrectObj();
    void OnFrame() override { LookingAtCorrectObj(); }
};

/// Logs every stroke of two pumps, and when each has had enough.
class PumpEventsTestingScript : public Component {
public:
    FIELD(Ref<CircularPumpinghandler>, _circularPumpinghandler);
    FIELD(Ref<LinearPumpinghandler>, _linearPumpinghandler);

    void OnStart() override;
    void OnDestroy() override;
};

/// Casts a ray along the trainee's gaze while switched on, and says when it lands on a cloth; it always
/// draws where the gaze points.
class Raycasttest : public Component {
public:
    FIELD(Ref<Object>, Headset);
    FIELD(bool, ray, false);
    EVENT(checkObj);

    void ActiveRay(bool check) { ray = check; }
    OPERATION(ActiveRay);
    void Raycast_Test();

    void OnFrame() override;
};

class SampleDebugger : public Component {
public:
    void Displaythis(std::string text) { Log::Info("Action : {}", text); }
    void DebugGO(Ref<Object> go) { Log::Info("{}", go ? go->name : "none"); }
    OPERATION(Displaythis);
    OPERATION(DebugGO);
};

/// Keeps the menu out of sight in every scene but the menu's own.
class ScriptToTestStuff : public Component {
public:
    FIELD(Ref<Object>, MainMenu);

    void HideMenu(const std::string& scene);

    void OnCreate() override;
};

/// Logs what a zone takes.
class SnapZoneTest : public Component {
public:
    FIELD(Ref<SnapZone>, facade);

    void OnStart() override;
};

/// Lists on a panel the items that come onto a table and leave it.
class TableTriggerExampleScene : public Component {
public:
    FIELD(Ref<Text>, DebugText);
    FIELD(Ref<TableTrigger>, tableTrigger);

    void OnStart() override;
};

/// Logs what a pointer's ray is on.
class Test : public Component {
public:
    void CheckValid(PointerEventData data);
    OPERATION(CheckValid);
};

class Testing : public Component {
public:
    void Testing1() { Log::Info("Did not work"); }
    void Testing2() { Log::Info("It worked"); }
    OPERATION(Testing1);
    OPERATION(Testing2);
};

/// Logs what a zone holds when it snaps.
class snapObj : public Component {
public:
    void Onsnap(Ref<SnapZone> zone);
    OPERATION(Onsnap);
};

/// A marker that scenes may carry; it does nothing.
class dwsfrwrf : public Component {};

}  // namespace tavik
