/*
 * Connects sample components to the interaction events they demonstrate and turns what arrives
 * into log lines or panel text. Some subscribe when they are created or started, naming themselves
 * as the listener so that the subscription can be removed by owner; others are operations that
 * something else calls, or look again every frame. They work independently of each other.
 */
#include "Framework/Runtime/Mechanics/SampleComponents.h"

#include "Engine/Core/World.h"
#include "Engine/Visuals/DebugLines.h"

namespace tavik {
namespace {

/// How an object names itself in a log: its name and its kind.
std::string TextForm(const Component& component, std::string_view kind) {
    return Format("{} ({})", component.GetObject().name, kind);
}

}  // namespace

void ButtonTest::OnButtonClick() {
    button->pressedColor = color;
    Log::Info("Button Clicked");
}

void CheckGrabbed::checkGrabbed(Ref<CheckGrabbed> a) {
    if (a && a->GetObject().tag == "Cloth") Log::Info("yuss");
}

void InstantiateGameObj::ObjOnGrabbed() {
    // At most two copies a run, whichever instance is grabbed.
    if (count() > 1) return;
    // Logged before the increment, so the two copies print 0 and 1; a third grab finds 2 and
    // returns above.
    Log::Info("{}", count());
    GetWorld().Instantiate(myPrefab, {.pose = Pose{{3, 1, -7}, kNoRotation}});
    ++count();
}

void InteractableDetectorExample::OnStart() {
    interactableDetector->ItemDetectedEvent.Add(
        this, [this](const Ref<InteractableDetector>&, const InteractableDetector::ItemDetectedArgs& args) {
            // The item can be empty, and the text below dereferences it.
            if (!args.DetectedItem) return;
            DebugText->text += "\n Detected Item is: " + TextForm(*args.DetectedItem, "BaseInteractable");
        });
}

void LookingAtTheCorretObj::LookingAtCorrectObj() {
    // With a forward vector of unit length, the dot product is the cosine of the angle between
    // gaze and target: 1 straight ahead, 0 at right angles, negative behind.
    Dot = glm::dot(Headset->Forward(), Normalized(taget->Position() - Headset->Position()));
    // 0.707 is about the cosine of 45 degrees: a target 30 degrees off gives 0.866 and is in
    // front, one 60 degrees off gives 0.5 and is not.
    front = Dot > 0.707f;
    if (front) Log::Info("Taget Hit");
}

void PumpEventsTestingScript::OnStart() {
    _circularPumpinghandler->OnPumpCompleted.Add(
        this, [](int pump) { Log::Info("CircularPumpinghandler Pump number {} Completed", pump); });
    _linearPumpinghandler->OnPumpCompleted.Add(
        this, [](int pump) { Log::Info("LinearPumpinghandler Pump number {} Completed", pump); });
    _circularPumpinghandler->OnRequiredPumpsCompleted.Add(
        this, [] { Log::Info("CircularPumpinghandler OnRequiredPumpsReached"); });
    _linearPumpinghandler->OnRequiredPumpsCompleted.Add(
        this, [] { Log::Info("LinearPumpinghandler OnRequiredPumpsReached"); });
}

void PumpEventsTestingScript::OnDestroy() {
    // Either pump may be gone before this component is, so each reference is tested before its two
    // subscriptions are taken off.
    if (_circularPumpinghandler) {
        _circularPumpinghandler->OnPumpCompleted.RemoveAll(this);
        _circularPumpinghandler->OnRequiredPumpsCompleted.RemoveAll(this);
    }
    if (_linearPumpinghandler) {
        _linearPumpinghandler->OnPumpCompleted.RemoveAll(this);
        _linearPumpinghandler->OnRequiredPumpsCompleted.RemoveAll(this);
    }
}

void Raycasttest::OnFrame() {
    if (ray) Raycast_Test();
    // The line is drawn 10 long while Raycast_Test reaches 50, so a cloth can be hit beyond the
    // end of the line.
    DebugLines::DrawRay(Headset->Position(), Headset->Forward() * 10.0f, Color{0, 1, 0});
}

void Raycasttest::Raycast_Test() {
    const auto hit = physics::Raycast({Headset->Position(), Headset->Forward()}, {.maxDistance = 50});
    if (hit && hit->collider && hit->collider->GetObject().tag == "Cloth") checkObj();
}

void ScriptToTestStuff::OnCreate() {
    // The object has to outlive a scene change to hear SceneLoaded for the scenes that follow.
    GetObject().KeepAcrossScenes();
    GetWorld().SceneLoaded.Add(this, &ScriptToTestStuff::HideMenu);
    GetWorld().Quitting.Add(this, [this] { GetWorld().SceneLoaded.RemoveAll(this); });
}

void ScriptToTestStuff::HideMenu(const std::string&) {
    // The menu is moved far away, not disabled; in the scene with build index 0 its position is
    // left alone.
    if (GetWorld().SceneBuildIndex() != 0 && MainMenu) MainMenu->SetPosition({999, 999, 999});
}

void SnapZoneTest::OnStart() {
    facade->Snapped.Add(this,
                        [](const Ref<Object>& piece) { Log::Info("{}", piece ? piece->name : "none"); });
}

void TableTriggerExampleScene::OnStart() {
    tableTrigger->EnteredEvent.Add(this, [this](const TriggerHandler::Arguments& args) {
        if (args.Item) DebugText->text += "\n Item Entered is: " + args.Item->GetObject().name;
    });
    tableTrigger->ExitEvent.Add(this, [this](const TriggerHandler::Arguments& args) {
        if (args.Item) DebugText->text += "\n Item Exited is: " + args.Item->GetObject().name;
    });
}

void Test::CheckValid(PointerEventData data) {
    // The pointer may be on nothing, so both the hit and its object are tested before the name is
    // read.
    if (data.hit && data.hit->object) Log::Info("{}", data.hit->object->name);
}

void snapObj::Onsnap(Ref<SnapZone> zone) {
    if (zone && zone->SnappedObject()) Log::Info("{}", zone->SnappedObject()->name);
}

}  // namespace tavik
