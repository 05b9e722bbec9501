#pragma once

#include "Framework/Platform/Evaluation/EvaluationWorkflow.h"

namespace tavik {

/// A developer's check of the evaluation's web call: releasing the key M posts two sample answers, each
/// with a full score, through the platform's evaluation workflow. Its answers are made up, so it belongs in
/// a sample scene only, and posts them for the module that the scene names.
class CallAnswer : public Component {
public:
    /// Kept for scenes that set it; the platform's own workflow is the one used.
    OPTIONAL_FIELD(Ref<EvaluationWorkflow>, platformEvaluation);
    /// What the answers are posted for: a sample scene gives its own build index, so that no training's
    /// record receives them.
    FIELD(int, module, 4);

    /// Posts the two sample answers.
    void Send();
    OPERATION(Send);
    void Submitted(bool valid);

    void OnStart() override;
    void OnFrame() override;

private:
    bool held_ = false;
};

}  // namespace tavik
