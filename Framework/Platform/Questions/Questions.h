#pragma once

#include "Engine/Core/Record.h"

namespace tavik::Questions {

/// A question with two answers: yes and no, or two texts. `_answer` is the flag that the button of the
/// right answer carries.
class Questions : public Record {
public:
    FIELD(std::string, _question);
    OPTIONAL_FIELD(std::string, _correctAnswerText);
    OPTIONAL_FIELD(std::string, _wrongAnswerText);
    FIELD(bool, _answer, true);
    FIELD(bool, _isTextOptions, false);

    const std::string& GetQuestion() const { return _question; }
    bool GetAnswer() const { return _answer; }
    bool IsTextOptions() const { return _isTextOptions; }
    const std::string& GetCorrectAnswerText() const { return _correctAnswerText; }
    const std::string& GetWrongAnswerText() const { return _wrongAnswerText; }
    /// The right text, then the wrong one.
    std::array<std::string, 2> GetTextOptions() const { return {_correctAnswerText, _wrongAnswerText}; }
};

/// One module's questions, in the order they are asked.
class QuestionsObject : public DataAsset {
public:
    FIELD(std::vector<Questions>, questions);
};

}  // namespace tavik::Questions
