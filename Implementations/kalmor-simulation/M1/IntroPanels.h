#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Toggle.h"
#include "Framework/Runtime/Feedback/AudioManager.h"

namespace tavik {

/// What a step's intro panel says: the step's name, its heading and a few lines on what comes.
class IntroPanelData : public Record {
public:
    FIELD(std::string, _stepName);
    FIELD(std::string, _introText);
    FIELD(std::string, _headingText);
};

/// The panel that introduces each step, put at the step's warp point.
class IntroCanvasManager : public Component {
public:
    OPTIONAL_FIELD(std::string, introString);
    FIELD(Ref<Text>, introText);
    FIELD(Ref<Text>, headingText);
    FIELD(Ref<Text>, stepNameText);

    void ShowIntroPanel(std::string stepHeading, std::string subHeading, std::string intro, Ref<Object> pos);
    void SetIntroString(std::string text) { introText->text = std::move(text); }
    void SetStepHeading(std::string stepName) { stepNameText->text = std::move(stepName); }
    void SetHeadingText(std::string text) { headingText->text = std::move(text); }
    void SetPosition(Ref<Object> position);
    void HideIntroPanel() { Hide(); }
    OPERATION(HideIntroPanel);
};

/// The list of the packing plant's hazards, read during the welcome.
class HazardListHandler : public Component {
public:
    void ShowHazardList(Ref<Object> position);
    void SetPosition(Ref<Object> position);
    void HideHazardList() { Hide(); }
    OPERATION(ShowHazardList);
    OPERATION(HideHazardList);
};

/// The barrier around the running conveyor: whatever reaches into it shows a cross and sounds the buzzer,
/// except the lifting rod, which is meant to.
class SafetyBarrierHandler : public Component {
public:
    FIELD(Ref<AudioManager>, audioManager);
    FIELD(Ref<Object>, crossMark);

    void TurnOffSafetyBarrier();
    void TurnOnSafetyBarrier();
    OPERATION(TurnOffSafetyBarrier);
    OPERATION(TurnOnSafetyBarrier);

    void OnStart() override { crossMark->Hide(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override { crossMark->Hide(); }
};

/// A checklist of hazards, one toggle a line, for the scene to tick.
class PPECheckHandler : public Component {
public:
    FIELD(Ref<Object>, CheckpointsObj);
    std::vector<Ref<Toggle>> toggles;

    void SpawnHazardList(Ref<Object> location);
    void SetToggleActive(int hazard) { toggles.at(hazard)->isOn = true; }
    void TurnOffAllToggles() { SetAll(false); }
    void TurnOnAllToggles() { SetAll(true); }
    bool AreAllHazardsChecked() const;
    OPERATION(SpawnHazardList);
    OPERATION(SetToggleActive);
    OPERATION(TurnOffAllToggles);
    OPERATION(TurnOnAllToggles);

    void OnCreate() override;

private:
    void SetAll(bool interactable);
};

}  // namespace tavik
