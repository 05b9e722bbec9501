#pragma once

#include "Implementations/kalmor-simulation/M1/M1Step.h"

namespace tavik {

/// Three pages of pictures on work done wrongly, turned with Next. Their end starts the graded
/// questionnaire, through the class-wide `OnWorkEthicsEnd`.
class WrongWorkEthics : public M1Step {
    SUB_STEPS(Intro, Step1, Step2, TriggerEvaluation, Outro);

public:
    CLASS_EVENT(OnWorkEthicsEnd, bool);

    void Next() { CompleteInternalStep(); }

private:
    void ShowPage(int picture, const std::string& text) const;

    Routine Intro();
    void Step1() { ShowPage(1, sim->sounds->T_Step1); }
    void Step2() { ShowPage(2, sim->sounds->T_Step2); }
    Routine TriggerEvaluation();
    void Outro();
};

}  // namespace tavik
