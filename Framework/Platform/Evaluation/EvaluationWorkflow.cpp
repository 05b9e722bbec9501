/*
 * Posts a quiz's answers one by one and reports how each post ended through one event. The module
 * has to be set through `Initialize` before the first answer; the web client is looked up at the
 * start unless the scene has set one. Each reply comes back to `OnEvaluationDone`.
 */
#include "Framework/Platform/Evaluation/EvaluationWorkflow.h"

namespace tavik {

void EvaluationWorkflow::OnStart() {
    if (tavikApi) return;
    if (const Ref<Object> parent = GetObject().Parent()) tavikApi = parent->Get<TavikApi>();
    if (!tavikApi) tavikApi = Get<TavikApi>();
}

void EvaluationWorkflow::Initialize(int id) {
    if (!IsModuleIdValid(id)) return Log::Error("Invalid moduleId specified");
    moduleId = id;
}

void EvaluationWorkflow::SubmitResponse(int questionID, std::string question,
                                        std::vector<std::string> options, int response, int scoreAwarded) {
    // Without a module the answer is dropped with a log line and no event, unlike the missing
    // client below, which also reports false.
    if (!IsModuleIdValid(moduleId)) {
        return Log::Error(
            "Evaluation workflow has not been initialized yet, please initialize it using Initialize()");
    }
    if (!tavikApi) {
        Log::Error("Could not submit evaluation successfully");
        Log::Error("there is no web client to send it with");
        return onEvaluationSubmitted(false);
    }
    const EvaluationPayload ePayload{
        .response = response, .question = std::move(question), .options = std::move(options)};
    // Each answer has a call of its own, so that answers on their way do not wait for each other.
    const auto call = tavikApi->SetupPostEvaluation(questionID, moduleId, scoreAwarded, ePayload);
    // The listener goes on before the request leaves, so that even a call that ends at once is
    // heard.
    call->IsDone.Add(this, &EvaluationWorkflow::OnEvaluationDone);
    call->Request(*this);
}

void EvaluationWorkflow::OnEvaluationDone(s_ResponseStructure response) {
    // Only 200 counts as taken; any other code, 201 included, reports false.
    if (response.code == 200) {
        onEvaluationSubmitted(true);
        Log::Info("Submitted evaluation response to platform successfully");
        return;
    }
    onEvaluationSubmitted(false);
    Log::Error("Could not submit evaluation successfully");
    Log::Error("{}", response.error.value_or(Format("the service answered {}", response.code)));
}

}  // namespace tavik
