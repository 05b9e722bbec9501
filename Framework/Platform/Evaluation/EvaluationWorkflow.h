#pragma once

#include "Framework/Platform/Web/TavikApi.h"

namespace tavik {

/// Sends each answer of a module's evaluation to the training service, with the module that it belongs
/// to. It lives with the web client across scenes; each module's quiz sets the module at its start.
///
/// A post that fails is reported and logged, and not sent again.
class EvaluationWorkflow : public Component {
public:
    /// -1 until `Initialize`.
    FIELD(int, moduleId, -1);
    /// By default the web client on its parent, or on its own object.
    OPTIONAL_FIELD(Ref<TavikApi>, tavikApi);
    /// True when the service took an answer, false when it did not.
    EVENT(onEvaluationSubmitted, bool);

    /// -1 is refused and keeps the module that was set before.
    void Initialize(int moduleId);
    OPERATION(Initialize);
    /// Posts one answer; `options` are the correct text and then the wrong one, `response` 1 for true.
    void SubmitResponse(int questionID, std::string question, std::vector<std::string> options, int response,
                        int scoreAwarded);
    static bool IsModuleIdValid(int id) { return id != -1; }

    void OnEvaluationDone(s_ResponseStructure response);

    void OnStart() override;
};

}  // namespace tavik
