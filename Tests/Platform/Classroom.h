#pragma once

#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Platform/MenuWorld.h"

namespace tavik {

/// A trainer and trainees, each with the menu in a world of their own, over a simulated relay.
struct Classroom {
    ClassroomService service;
    SimulatedRelay relay;
    std::vector<std::unique_ptr<MenuWorld>> members;
    /// Runs on each member's menu before it signs in.
    std::function<void(MenuWorld&)> beforeSignIn;

    explicit Classroom(StepTexts texts = {},
                       SimulatedNetwork::Settings network = {.lag = 30ms, .loss = 0.0, .seed = 5})
        : service{std::move(texts)}, relay{network} {}

    /// Signed in, on the Multiplayer tab.
    MenuWorld& SignIn(const std::string& user, const std::string& password) {
        MenuWorld& member = *members.emplace_back(std::make_unique<MenuWorld>(service.baseUrl));
        {
            const World::Scope scope{member};
            NetworkManager::Settings().connect = relay.Connector();
        }
        if (beforeSignIn) beforeSignIn(member);
        EXPECT_NO_FATAL_FAILURE(member.RegisterAndSignIn(service, user, password));
        EXPECT_NE(member.ThePlatform().userRole.Get(), e_UserRole::None) << user;
        member.Press("Multi");
        Run(400ms);
        return member;
    }
    void Step() {
        for (const auto& member : members) member->Frame(TestWorld::kFrame);
        relay.Advance(TestWorld::kFrame);
    }
    bool RunUntil(const std::function<bool()>& condition, Seconds limit = 20s) {
        for (Seconds waited{0}; !condition(); waited += TestWorld::kFrame) {
            if (waited > limit) return false;
            Step();
        }
        return true;
    }
    void Run(Seconds duration) {
        RunUntil([] { return false; }, duration);
    }

    /// The trainer chooses the training at `index` and opens the room; returns its code.
    std::string OpenRoom(MenuWorld& trainer, std::optional<int> index = {}) {
        EXPECT_EQ(trainer.Screen(), e_ScreenNames::simList);
        trainer.Choose(index.value_or(trainer.PcBuilder()));
        EXPECT_EQ(trainer.Screen(), e_ScreenNames::startSession);
        const std::string code = trainer.At<Text>("StartCode")->text;
        EXPECT_EQ(code.size(), 6u);
        trainer.Press("StartStart");
        return code;
    }
    bool Join(MenuWorld& trainee, const std::string& code) {
        trainee.Type("JoinCode", code);
        trainee.Press("JoinJoin");
        return trainee.Screen() == e_ScreenNames::cancelJoin;
    }
};

}  // namespace tavik
