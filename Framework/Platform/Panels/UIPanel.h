#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"

namespace tavik {

/// A passive instruction panel: a step writes its header, title and body.
class UIPanel : public Component {
public:
    OPTIONAL_FIELD(Ref<Text>, headerText);
    OPTIONAL_FIELD(Ref<Text>, instructionTitleText);
    OPTIONAL_FIELD(Ref<Text>, instructionContentText);
    /// The panel's buttons, for the steps that listen to them.
    OPTIONAL_FIELD(Ref<Button>, nextButton);
    OPTIONAL_FIELD(Ref<Button>, menuButton);

    /// The panel needs nothing before it is written to.
    void Init() {}
    void UpdateHeader(std::string header) { Set(headerText, std::move(header)); }
    void UpdateInstruction(std::string title, std::string content) {
        Set(instructionTitleText, std::move(title));
        Set(instructionContentText, std::move(content));
    }
    /// A body without a title.
    void UpdateInstruction(std::string content) { UpdateInstruction("", std::move(content)); }
    OPERATION(UpdateHeader);

private:
    static void Set(const Ref<Text>& text, std::string value) {
        if (text) text->text = std::move(value);
    }
};

/// The same with an icon beside the instruction.
class UIPanelWithIcon : public UIPanel {
public:
    OPTIONAL_FIELD(Ref<Image>, instructionIcon);

    void UpdateInstructionicon(Asset<Texture> icon) {
        if (instructionIcon) instructionIcon->sprite = std::move(icon);
    }
};

}  // namespace tavik
