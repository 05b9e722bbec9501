#pragma once

#include <deque>

#include "Engine/Physics/Collider.h"
#include "Engine/UI/Graphic.h"
#include "Framework/Platform/Questions/Questions.h"

namespace tavik::Questions {

/// What a panel that asks two-option questions shares, whether it asks in the middle of a step or scores
/// the end of a module: the yes/no pair and the two text options, of which one group is shown and can be
/// pressed at a time, and the release of any option button as the answer.
///
/// In a room every member's option buttons mirror their releases, with the question that they answer, so
/// every member judges the same answer to the same question. A member who is behind may hear answers before
/// their own step asks the questions: they are kept, in order, and each is judged as soon as this panel
/// shows that very question. An answer to a question that this panel has already left behind, or that comes
/// while it shows another one, answers nothing they can see: judging it would shift their later questions.
/// It is ignored.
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
    /// What the room answered while this panel was hidden: kept if it answers a question still to come.
    void HeardWhileHidden(bool answer, int question);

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
    /// Once the panel shows its question: judges, a frame later so that the step listens by then, the first
    /// answer that the room gave to it while the panel was hidden, and so on while the panel goes on
    /// showing questions that were answered.
    void JudgeWhatWasHeard();
    /// Once every question has been asked: what is still kept answers none to come.
    void ForgetWhatWasHeard() { heard_.clear(); }

private:
    struct Heard {
        bool answer;
        int question;
    };
    /// In the order they came; at most as many as a panel ever asks.
    std::deque<Heard> heard_;
    static constexpr size_t kMostHeard = 64;
};

}  // namespace tavik::Questions
