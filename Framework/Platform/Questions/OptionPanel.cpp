#include "Framework/Platform/Questions/OptionPanel.h"

#include "Framework/Platform/Widgets/NetworkedVRButton.h"

namespace tavik::Questions {
namespace {

void EnableAll(const std::vector<Ref<BoxCollider>>& colliders, bool on) {
    for (const Ref<BoxCollider>& collider : colliders) {
        if (collider) collider->SetEnabled(on);
    }
}

}  // namespace

void OptionPanel::FindOptions() {
    yesNoOptionColliders = yesNo->GetAllInChildren<BoxCollider>();
    textOptionColliders = textOptions->GetAllInChildren<BoxCollider>();
    for (const Ref<Object>& group : {yesNo, textOptions}) {
        for (const Ref<VRButtonNet>& button : group->GetAllInChildren<VRButtonNet>())
            button->ButtonReleased.Add(this, &OptionPanel::GetAnswer);
    }
}

void OptionPanel::ShowOptionsOf(const Questions& question) {
    const bool texts = question.IsTextOptions();
    textOptions->SetActive(texts);
    yesNo->SetActive(!texts);
    EnableAll(textOptionColliders, texts);
    EnableAll(yesNoOptionColliders, !texts);
    if (texts) {
        _correctOptionText->text = question.GetCorrectAnswerText();
        _wrongOptionText->text = question.GetWrongAnswerText();
    }
}

void OptionPanel::GetAnswer(bool answer) {
    if (!QuestionShown()) return Log::Info("An answer came while {} was hidden", GetObject().Path());
    Judge(answer);
}

}  // namespace tavik::Questions
