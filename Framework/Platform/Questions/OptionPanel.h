#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/UI/Graphic.h"
#include "Framework/Platform/Questions/Questions.h"

namespace tavik::Questions {

/// What a panel that asks two-option questions shares, whether it asks in the middle of a step or scores
/// the end of a module: the yes/no pair and the two text options, of which one group is shown and can be
/// pressed at a time, and the release of any option button as the answer.
///
/// In a room every member's option buttons mirror their releases, so every member judges the same answer.
/// A release that arrives while this member is not being shown the question answers nothing they can see:
/// judging it would shift their later questions, and post an answer to something they never saw. It is
/// ignored.
class OptionPanel : public Component {
public:
    FIELD(Ref<Text>, _questionText);
    FIELD(Ref<Text>, _correctOptionText);
    FIELD(Ref<Text>, _wrongOptionText);
    /// The two groups of option buttons.
    FIELD(Ref<Object>, yesNo);
    FIELD(Ref<Object>, textOptions);

    std::vector<Ref<BoxCollider>> yesNoOptionColliders;
    std::vector<Ref<BoxCollider>> textOptionColliders;
    int _questionNumber = 0;

    /// What every option button's release reports: judged only while the question is shown.
    void GetAnswer(bool answer);

protected:
    /// Whether the answer is right, and what follows from it.
    virtual void Judge(bool answer) = 0;
    /// Collects the boxes of both groups and listens to the release of every option button in them.
    void FindOptions();
    /// Shows the group that `question` is answered with, and only its boxes can be pressed; text options
    /// get the question's two texts, a yes/no pair keeps its labels. The text elements shape Devanagari
    /// whenever their text changes, so nothing more is needed for Hindi.
    void ShowOptionsOf(const Questions& question);
    /// Whether this member sees the question now.
    virtual bool QuestionShown() const { return GetObject().IsActive(); }
};

}  // namespace tavik::Questions
