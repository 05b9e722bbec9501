/*
 * Posts two fixed answers through the platform's evaluation workflow when the M key is released,
 * or when Send is called directly. The workflow is looked up afresh at each use, and without one
 * nothing is posted. The submission event leads back to a log line.
 */
#include "Framework/Platform/Menus/CallAnswer.h"

#include "Engine/Interaction/DeveloperKeys.h"
#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {
namespace {

Ref<EvaluationWorkflow> Workflow() {
    const Ref<Platform> platform = Platform::Instance();
    return platform ? platform->evaluation : nullptr;
}

}  // namespace

void CallAnswer::OnStart() {
    if (const Ref<EvaluationWorkflow> workflow = Workflow()) {
        workflow->onEvaluationSubmitted.Add(this, &CallAnswer::Submitted);
    } else {
        Log::Warning("{} has no evaluation workflow to post through", GetObject().Path());
    }
}

void CallAnswer::OnFrame() {
    // Released: held before, or pressed and let go within this one frame, and up now.
    const DeveloperKeys& keys = DeveloperKeys::Get();
    const bool held = keys.IsHeld("M");
    const bool released = (held_ || keys.WasPressed("M")) && !held;
    // Stored before the early return, so that the next frame can compare with this one; after it,
    // a key held over several frames would never count as released.
    held_ = held;
    if (!released) return;
    const Ref<EvaluationWorkflow> workflow = Workflow();
    Log::Info("{}", workflow ? workflow->GetObject().Path() : "no evaluation workflow");
    Send();
    Log::Info("click");
}

void CallAnswer::Send() {
    const Ref<EvaluationWorkflow> workflow = Workflow();
    if (!workflow) return;
    // The module is set before the answers, which carry no module of their own.
    workflow->Initialize(module);
    workflow->SubmitResponse(1, "ट्रक ड्राइवर लोडिंग के दौरान ट्रक की चाबी अपने पास रखेगा?", {"सही", "गलत"}, 1, 1);
    workflow->SubmitResponse(2, " सबसे पहली स्कैफफोल्डिंग ट्यूब पाइप का लेवल कैसे चेक किया जायेगा ?",
                             {"स्पिरिट लेवेलेर से", "आँखों से"}, 1, 1);
}

void CallAnswer::Submitted(bool /*valid*/) {
    Log::Info("Submit clicked");
}

}  // namespace tavik
