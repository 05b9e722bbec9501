#pragma once

#include "Framework/Platform/Web/TavikApi.h"
#include "Tests/Web/LoopbackServer.h"

namespace tavik {

/// A world with the training service's web client, on an object of its own.
struct WebWorld : TestWorld {
    Ref<TavikApi> api;
    Ref<Object> holder = CreateObject("Platform");
    std::vector<s_ResponseStructure> answers;

    explicit WebWorld(const std::string& baseUrl) {
        api = holder->Add<TavikApi>([&](TavikApi& added) { added.baseUrl = baseUrl; });
    }

    /// Sends the call and runs until it is done.
    s_ResponseStructure Run(const std::shared_ptr<Endpoint>& call) {
        const size_t before = answers.size();
        call->IsDone.Add(*holder, [this](const s_ResponseStructure& answer) { answers.push_back(answer); });
        call->Request(*api);
        EXPECT_EQ(call->status, e_RequestStatus::Waiting);
        EXPECT_TRUE(RunUntilAnswered(*this, [&] { return answers.size() > before; }));
        EXPECT_EQ(answers.size(), before + 1);
        return answers.back();
    }
};

}  // namespace tavik
