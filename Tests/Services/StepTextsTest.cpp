#include <nlohmann/json.hpp>

#include "Services/Training/StepTexts.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

TEST(StepTexts, NamesEachFaultByFileAndLine) {
    for (const auto& [yaml, fault] : std::vector<std::pair<std::string, std::string>>{
             {"client: A\nmodule: 1\nsteps: [[a], [b, c, d, e]]",
              "steps.yaml:3: a step has at most three texts"},
             {"client: A\nmodule: 1\nsteps: [[a], [b], [c], [d], [e], [f], [g], [h], [i], [j], [k]]",
              "steps.yaml:3: at most ten steps"},
             {"client: A\nmodule: one\nsteps: []", "steps.yaml:2: module must be a whole number"},
             {"module: 1\nsteps: []", "steps.yaml:1: client must name a client"},
             {"client: A\nmodule: 1\nsteps:\n  - [a]\n  - {b: c}", "steps.yaml:5: each step is a list"},
             {"client: A\nmodule: 1\nsteps: [[a, [b]]]", "steps.yaml:3: expected a text"},
             {"client: A\nmodule: 1\nsteps: [[unclosed", "steps.yaml:3: "},
         }) {
        StepTexts texts;
        try {
            texts.Add(yaml, "steps.yaml");
            ADD_FAILURE() << "accepted: " << yaml;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault)) << yaml;
        }
    }
}

TEST(StepTexts, RefusesTwoFilesForOneModule) {
    StepTexts texts;
    texts.Add("client: A\nmodule: 4\nsteps: [[a]]", "one/steps.yaml");
    texts.Add("client: B\nmodule: 4\nsteps: [[a]]", "two/steps.yaml");
    EXPECT_THROW(texts.Add("client: A\nmodule: 4\nsteps: [[b]]", "three/steps.yaml"), std::runtime_error);
}

TEST(StepTexts, ReadsEveryFileOfTheApplicationsContent) {
    const StepTexts texts = StepTexts::Load(TAVIK_CONTENT);
    EXPECT_THAT(texts.Of("Corvane"),
                Contains(testing::Field(&StepText::text, "Pick up the CPU on the left of the mat")));
    const auto answer = nlohmann::json::parse(texts.Answer("Corvane"));
    EXPECT_EQ(nlohmann::json::parse(answer.at(0).at("data").get<std::string>()).size(),
              texts.Of("Corvane").size());
}

}  // namespace
}  // namespace tavik
