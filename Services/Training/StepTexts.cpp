/*
 * Reads the step panel's texts from YAML and answers with them as JSON. Loading takes the
 * catalogue first, because the step files may name their module by an ID that only the catalogue
 * turns into a number. Each step file is then checked and its texts are added to its client's
 * list, from which the answer is built.
 */
#include "Services/Training/StepTexts.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace tavik {
namespace {

// The client reads a step as one digit and a slot as 0, 1 or 2.
constexpr int kSteps = 10;
constexpr int kSlots = 3;

// YAML marks count lines from 0, hence the + 1.
[[noreturn]] void Fault(const std::string& file, const YAML::Node& node, const std::string& message) {
    throw std::runtime_error{file + ":" + std::to_string(node.Mark().line + 1) + ": " + message};
}

int Integer(const std::string& file, const YAML::Node& node, const char* what, int low, int high) {
    int value = 0;
    // A missing key is an invalid node, whose mark cannot be read, so an empty node takes its
    // place in the message.
    if (!node || !node.IsScalar() || !YAML::convert<int>::decode(node, value) || value < low || value > high)
        Fault(file, node ? node : YAML::Node{},
              std::string{what} + " must be a whole number from " + std::to_string(low) + " to " +
                  std::to_string(high));
    return value;
}

/// A training's ID is its place in the menu's list; a number stands for itself.
int ModuleOf(const std::map<std::string, int>& places, const YAML::Node& module, const std::string& file) {
    if (module && module.IsScalar()) {
        // The catalogue's IDs come before numbers: if a training has the ID 12 and the third
        // place, "12" means module 3.
        if (const auto place = places.find(module.Scalar()); place != places.end()) return place->second;
        int number = 0;
        // This decoding only serves to give an unknown ID a clearer message; Integer below checks
        // the range.
        if (!YAML::convert<int>::decode(module, number))
            Fault(file, module, "module '" + module.Scalar() + "' is not a training of the catalogue's menu");
    }
    return Integer(file, module, "module", 0, 1000000);
}

}  // namespace

StepTexts StepTexts::Load(const std::string& folder) {
    StepTexts texts;
    const std::filesystem::path catalogue = std::filesystem::path{folder} / "catalogue.yaml";
    // Without a catalogue, step files can still name their module by number.
    if (std::filesystem::is_regular_file(catalogue)) texts.ReadCatalogue(catalogue.string());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder})
        if (entry.is_regular_file() && entry.path().filename() == "steps.yaml") files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting makes the order of the texts, and which
    // fault is met first, the same on every run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream file{path};
        std::stringstream text;
        text << file.rdbuf();
        texts.Add(text.str(), path.string());
    }
    return texts;
}

void StepTexts::ReadCatalogue(const std::string& file) {
    YAML::Node root;
    try {
        root = YAML::LoadFile(file);
    } catch (const YAML::Exception& error) {
        throw std::runtime_error{file + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg};
    }
    // Cleared only after the file has parsed, so one that cannot be parsed leaves the earlier
    // places as they were.
    places_.clear();
    // The menu lists the modules that have a title, in the catalogue's order.
    for (const auto& entry : root["modules"]) {
        // Modules without a title take no number: for a, b and c where b has no title, a is 1 and
        // c is 2.
        if (entry.second.IsMap() && entry.second["title"])
            places_.emplace(entry.first.Scalar(), static_cast<int>(places_.size()) + 1);
    }
}

void StepTexts::Add(const std::string& yaml, const std::string& file) {
    YAML::Node root;
    try {
        root = YAML::Load(yaml);
    } catch (const YAML::Exception& error) {
        throw std::runtime_error{file + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg};
    }
    if (!root.IsMap()) Fault(file, root, "expected the keys client, module and steps");
    const YAML::Node client = root["client"];
    if (!client || !client.IsScalar() || client.Scalar().empty())
        Fault(file, root, "client must name a client");
    const int module = ModuleOf(places_, root["module"], file);
    const YAML::Node steps = root["steps"];
    if (!steps || !steps.IsSequence()) Fault(file, root, "steps must be a list");
    // Indexes count from 0, so steps[kSteps] is the first step too many and the fault gives its
    // line.
    if (steps.size() > kSteps) Fault(file, steps[kSteps], "at most ten steps, 0 to 9");

    std::vector<StepText>& texts = clients_[client.Scalar()];
    for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
        const YAML::Node slots = steps[step];
        // An empty step still counts: in a list of a step, ~ and another step, the last one is
        // step 2.
        if (slots.IsNull()) continue;
        if (!slots.IsSequence()) Fault(file, slots, "each step is a list of up to three texts");
        if (slots.size() > kSlots) Fault(file, slots[kSlots], "a step has at most three texts");
        for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
            // ~ leaves a slot empty: a step without an introduction is titled with its number.
            if (slots[slot].IsNull()) continue;
            if (!slots[slot].IsScalar()) Fault(file, slots[slot], "expected a text");
            // The clash is looked for slot by slot, so two files may share a module as long as
            // they fill different slots. If one has step 2 slot 0, another may add step 2 slot 1,
            // but a second slot 0 is a fault.
            const bool taken = std::any_of(texts.begin(), texts.end(), [&](const StepText& text) {
                return text.module == module && text.step == step && text.slot == slot;
            });
            if (taken)
                Fault(file, root["module"], "another file already has module " + std::to_string(module));
            texts.push_back({module, step, slot, slots[slot].Scalar()});
        }
    }
}

const std::vector<StepText>& StepTexts::Of(const std::string& client) const {
    // One shared empty list lets an unknown client be answered by reference too.
    static const std::vector<StepText> none;
    const auto found = clients_.find(client);
    return found == clients_.end() ? none : found->second;
}

std::string StepTexts::Answer(const std::string& client) const {
    // Starts as an array, so a client without texts gets [] in `data` and not null.
    nlohmann::json records = nlohmann::json::array();
    for (const StepText& text : Of(client))
        records.push_back({{"module", text.module},
                           {"name", "Step" + std::to_string(text.step) + "_" + std::to_string(text.slot)},
                           {"moduleCategory", text.text}});
    // The records are dumped to a string before they go into the outer array, so a reader has to
    // parse `data` a second time.
    return nlohmann::json::array({{{"clientName", client}, {"data", records.dump()}}}).dump();
}

}  // namespace tavik
