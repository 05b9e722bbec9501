#pragma once

#include <map>
#include <string>
#include <vector>

namespace tavik {

/// One text of the step panel: of a module (its number in the client's list), a step (0 to 9) and a
/// slot (0 to 2).
struct StepText {
    int module = 0;
    int step = 0;
    int slot = 0;
    std::string text;
};

/// The step panel's texts of every client, read from the `steps.yaml` files below a content folder. A file
/// names its module by the catalogue's ID of a training, whose number is its place in the menu's list, or by
/// the number itself.
class StepTexts {
public:
    /// Reads every `steps.yaml` below `folder`, with the trainings of its `catalogue.yaml`; throws with
    /// FILE:LINE: message at the first fault.
    static StepTexts Load(const std::string& folder);
    /// Learns the trainings' numbers from a catalogue file.
    void ReadCatalogue(const std::string& file);
    /// Reads one file's text; `file` names it in faults.
    void Add(const std::string& yaml, const std::string& file);

    /// The service's answer for a client: an array whose first element's `data` holds, as JSON text, the
    /// array of records `module`, `name` (as in Step2_1) and `moduleCategory` (the text).
    std::string Answer(const std::string& client) const;

    const std::vector<StepText>& Of(const std::string& client) const;

private:
    std::map<std::string, std::vector<StepText>> clients_;
    /// From a training's ID to its place in the menu's list, counted from 1.
    std::map<std::string, int> places_;
};

}  // namespace tavik
