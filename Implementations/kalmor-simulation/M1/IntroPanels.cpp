/*
 * Places the module's intro panel and hazard lists at points of the scene, switches the conveyor's
 * barrier and keeps the checklist's toggles. Placing copies the point's position and rotation
 * once, so a panel does not follow a point that moves later.
 */
#include "Implementations/kalmor-simulation/M1/IntroPanels.h"

namespace tavik {

void IntroCanvasManager::ShowIntroPanel(std::string stepHeading, std::string subHeading, std::string intro,
                                        Ref<Object> pos) {
    Show();
    SetIntroString(std::move(intro));
    SetStepHeading(std::move(stepHeading));
    SetHeadingText(std::move(subHeading));
    SetPosition(pos);
}

void IntroCanvasManager::SetPosition(Ref<Object> position) {
    GetObject().SetPosition(position->Position());
    GetObject().SetRotation(position->Rotation());
}

void HazardListHandler::ShowHazardList(Ref<Object> position) {
    Show();
    SetPosition(position);
}

void HazardListHandler::SetPosition(Ref<Object> position) {
    GetObject().SetPosition(position->Position());
    GetObject().SetRotation(position->Rotation());
}

void SafetyBarrierHandler::TurnOffSafetyBarrier() {
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) box->SetEnabled(false);
    Hide();
}

void SafetyBarrierHandler::TurnOnSafetyBarrier() {
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) box->SetEnabled(true);
    Show();
}

void SafetyBarrierHandler::OnTriggerEnter(Collider& other) {
    // The name must match exactly, and it is that of the collider's own object: a renamed rod
    // would set off the buzzer.
    if (other.GetObject().name == "S_LiftingRod") return;
    crossMark->Show();
    audioManager->PlaySFXAudio(audioManager->sfxBuzzer);
}

void PPECheckHandler::OnCreate() {
    toggles.clear();
    // The children's order gives the index that SetToggleActive takes. A child without a toggle
    // keeps its place as an empty entry, and AreAllHazardsChecked then stays false.
    for (Object* child : CheckpointsObj->Children()) toggles.push_back(child->Get<Toggle>());
}

void PPECheckHandler::SpawnHazardList(Ref<Object> location) {
    // The parent is moved, and this object with it; without a parent nothing happens.
    const Ref<Object> parent = GetObject().Parent();
    if (!parent) return;
    parent->SetPosition(location->Position());
    parent->SetRotation(location->Rotation());
}

bool PPECheckHandler::AreAllHazardsChecked() const {
    // An empty list counts as all checked.
    return std::ranges::all_of(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->isOn; });
}

void PPECheckHandler::SetAll(bool interactable) {
    for (const Ref<Toggle>& toggle : toggles) {
        // Only whether the toggles can be used changes; their ticks stay as they are.
        if (toggle) toggle->interactable = interactable;
    }
}

}  // namespace tavik
