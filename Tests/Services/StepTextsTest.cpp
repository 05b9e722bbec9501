/*
 * Checks how step texts are read from YAML, filed under a client and a module number, and handed
 * out by Of and Answer. Some tests feed short texts to Add; the others go through the content
 * under TAVIK_CONTENT and compare it with the loaded texts, or one content file with another. The
 * tests that loop over modules end with a least count, so that a walk which skips them all cannot
 * pass.
 */
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Engine/Core/Content/Content.h"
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
             {"client: A\nmodule: one\nsteps: []", "steps.yaml:2: module 'one' is not a training"},
             {"client: A\nmodule: -1\nsteps: []", "steps.yaml:2: module must be a whole number"},
             {"module: 1\nsteps: []", "steps.yaml:1: client must name a client"},
             {"client: A\nmodule: 1\nsteps:\n  - [a]\n  - {b: c}", "steps.yaml:5: each step is a list"},
             {"client: A\nmodule: 1\nsteps: [[a, [b]]]", "steps.yaml:3: expected a text"},
             {"client: A\nmodule: 1\nsteps: [[unclosed", "steps.yaml:3: "},
         }) {
        // A fresh object for each case, so that nothing filed by an earlier one can cause the
        // fault.
        StepTexts texts;
        try {
            texts.Add(yaml, "steps.yaml");
            ADD_FAILURE() << "accepted: " << yaml;
        } catch (const std::runtime_error& error) {
            // Only part of the message has to match; for the unclosed list just the file and line
            // are fixed, not the words after them.
            EXPECT_THAT(error.what(), HasSubstr(fault)) << yaml;
        }
    }
}

// A file names its training, whose number is its place among the catalogue's modules that have a title.
TEST(StepTexts, FilesATrainingsTextsUnderItsPlaceInTheMenusList) {
    const TemporaryFolder folder;
    StepTexts texts;
    texts.ReadCatalogue(folder.Write("catalogue.yaml",
                                     "modules:\n  hall: {scene: Hall, title: The hall}\n"
                                     "  shed: {scene: Shed}\n  yard: {scene: Yard,\n"
                                     "         title: The yard}\n"));
    // The shed has no title and is not counted, so yard, third in the file, becomes module 2. A
    // plain number such as 7 is taken as it stands, and the shed's own file is refused because it
    // has no place.
    texts.Add("client: A\nmodule: yard\nsteps: [[a]]", "yard/steps.yaml");
    texts.Add("client: A\nmodule: 7\nsteps: [[b]]", "seven/steps.yaml");
    EXPECT_THAT(texts.Of("A"),
                ElementsAre(testing::Field(&StepText::module, 2), testing::Field(&StepText::module, 7)));
    EXPECT_THROW(texts.Add("client: A\nmodule: shed\nsteps: [[c]]", "shed/steps.yaml"), std::runtime_error);
}

// The application asks for the texts of the training that the menu started by its place in the list.
TEST(StepTexts, EachTrainingsFileIsFoundUnderTheNumberThatTheMenuAsksFor) {
    namespace fs = std::filesystem;
    const StepTexts texts = StepTexts::Load(TAVIK_CONTENT);
    TestWorld world;
    const Catalogue& catalogue = world.GetContent().GetCatalogue();
    int found = 0;
    for (const std::string& id : catalogue.trainings) {
        const fs::path file = fs::path{TAVIK_CONTENT} /
                              fs::path{catalogue.modules.at(id).walkthrough}.parent_path() / "steps.yaml";
        if (!fs::exists(file)) continue;
        ++found;
        const std::string first = YAML::LoadFile(file.string())["steps"][0][0].as<std::string>();
        // PlaceOf counts from 0, the numbers of modules from 1.
        const int number = catalogue.PlaceOf(id) + 1;
        // Number and text must match in one and the same entry: the right text filed under another
        // number fails.
        EXPECT_THAT(texts.Of("Corvane"), Contains(testing::AllOf(testing::Field(&StepText::module, number),
                                                                 testing::Field(&StepText::text, first))))
            << id << " at " << number;
    }
    EXPECT_GE(found, 8);
}

TEST(StepTexts, RefusesTwoFilesForOneModule) {
    StepTexts texts;
    // Client and module together make the key: B may have a module 4 beside A's, but a second file
    // for A's is refused.
    texts.Add("client: A\nmodule: 4\nsteps: [[a]]", "one/steps.yaml");
    texts.Add("client: B\nmodule: 4\nsteps: [[a]]", "two/steps.yaml");
    EXPECT_THROW(texts.Add("client: A\nmodule: 4\nsteps: [[b]]", "three/steps.yaml"), std::runtime_error);
}

TEST(StepTexts, ANullSlotIsLeftOutSoThatTheStepHasNoIntroduction) {
    StepTexts texts;
    // In YAML, ~ is null. [~, c] leaves slot 0 out and keeps c in slot 1; the last step is null as
    // a whole and yields nothing.
    texts.Add("client: A\nmodule: 2\nsteps: [[a, b], [~, c], ~]", "steps.yaml");
    const auto as = [](const StepText& text) { return std::tuple{text.step, text.slot, text.text}; };
    std::vector<std::tuple<int, int, std::string>> got;
    std::ranges::transform(texts.Of("A"), std::back_inserter(got), as);
    EXPECT_THAT(got, ElementsAre(std::tuple{0, 0, "a"}, std::tuple{0, 1, "b"}, std::tuple{1, 1, "c"}));
}

// The panel shows the list of the step that has just finished, and nothing after the last one: a module
// whose lists were filed one for each step shows every step's while the next one runs.
TEST(StepTexts, EachReactorModuleHasAListForEveryStepButItsLast) {
    namespace fs = std::filesystem;
    int modules = 0;
    for (const fs::directory_entry& folder : fs::directory_iterator{fs::path{TAVIK_CONTENT} / "reactor"}) {
        if (!fs::exists(folder.path() / "steps.yaml")) continue;
        const YAML::Node scene = YAML::LoadFile((folder.path() / "module.yaml").string());
        const size_t steps = scene["StepManager"]["_steps"].size();
        // A single step has none after it during which its list could show. The skip also keeps
        // steps - 1, which is unsigned, from wrapping round at 0.
        if (steps < 2) continue;
        ++modules;
        EXPECT_EQ(YAML::LoadFile((folder.path() / "steps.yaml").string())["steps"].size(), steps - 1)
            << folder.path().filename();
    }
    EXPECT_GE(modules, 5);
}

TEST(StepTexts, ReadsEveryFileOfTheApplicationsContent) {
    const StepTexts texts = StepTexts::Load(TAVIK_CONTENT);
    EXPECT_THAT(texts.Of("Corvane"),
                Contains(testing::Field(&StepText::text, "Pick up the CPU on the left of the mat")));
    const auto answer = nlohmann::json::parse(texts.Answer("Corvane"));
    // The "data" of the answer's first entry is itself JSON inside a string, so it is parsed a
    // second time.
    EXPECT_EQ(nlohmann::json::parse(answer.at(0).at("data").get<std::string>()).size(),
              texts.Of("Corvane").size());
}

}  // namespace
}  // namespace tavik
