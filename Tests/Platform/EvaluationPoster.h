#pragma once

#include "Engine/Rooms/RoomClient.h"
#include "Tests/Platform/SignInWorld.h"

namespace tavik {

/// The platform object as the menu leaves it for a training alone: its web client against `baseUrl` with
/// `token`, and the poster of evaluation answers beside it. Returns the poster.
inline Ref<EvaluationWorkflow> AddSignedInPlatform(TestWorld& world, const std::string& baseUrl,
                                                   const std::string& token) {
    const Ref<Object> holder = world.CreateObject("Platform");
    holder->Add<TavikApi>([&](TavikApi& api) { api.baseUrl = baseUrl; });
    const Ref<EvaluationWorkflow> poster =
        world.CreateObject("Evaluation", holder)->Add<EvaluationWorkflow>();
    const Ref<Platform> platform = holder->Add<Platform>();
    platform->ReportAPIToken(token);
    platform->multiplayerEnabled = false;
    world.Get<RoomClient>().SetOffline(true);
    return poster;
}

/// Where the training service was: it has stopped, and nothing listens there.
inline std::string StoppedServiceUrl() {
    const ClassroomService stopped;
    return stopped.baseUrl;
}

/// How many error lines say that an answer did not reach the service.
inline long FailedPosts(const TestWorld& world) {
    return std::ranges::count_if(world.errors, [](const std::string& line) {
        return line.find("Could not submit evaluation successfully") != std::string::npos;
    });
}

}  // namespace tavik
