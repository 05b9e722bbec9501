/*
 * Drives one emission property on a set of materials, either as a looping pulse or as a one-way
 * fade. Init must run first, since it fills the material list and the matching resting colours
 * that the other methods walk by index. Both ways of highlighting write the same property, and
 * both stops end by restoring those resting colours.
 */
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"

#include "Engine/Interaction/DeveloperKeys.h"

namespace tavik {

void ObjectHighlighter::Init() {
    const auto renderers = GetObject().GetAllInChildren<MeshRenderer>(Search::ActiveOnly);
    materials.clear();
    defaultColors.clear();
    materialsEmission.assign(renderers.size(), false);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        for (const Asset<Material>& material : renderer->OwnMaterials()) {
            // The captured colours outlive the lists cleared above, so a material that is glowing
            // during a second Init is still matched to its first colour.
            auto rest = std::ranges::find(rests_, material, &Rest::material);
            if (rest == rests_.end()) {
                rests_.push_back({material, material->GetColor(_emissionPropertyName)});
                rest = std::prev(rests_.end());
            }
            materials.push_back(material);
            defaultColors.push_back(rest->color);
        }
    }
}

void ObjectHighlighter::StartPulse(int loops, float pulseInterval, std::optional<Color> highlightColor) {
    if (pulseSequence.IsActive()) pulseSequence.Kill();
    const Color highlight = highlightColor.value_or(highlightedColor);
    Sequence sequence{this};
    // Yoyo turns every second loop round: 2 loops end at rest, 3 end on the highlight.
    sequence.Loops(loops, LoopKind::Yoyo);
    for (size_t i = 0; i < materials.size(); ++i) {
        // The tween is given only its end colour, so the resting colour has to be in place as its
        // start.
        materials[i]->SetColor(_emissionPropertyName, defaultColors[i]);
        sequence.Join(ColorTo(materials[i], _emissionPropertyName, highlight, Seconds{pulseInterval}));
    }
    pulseSequence = sequence;
}

void ObjectHighlighter::StopPulse() {
    if (pulseSequence.IsActive()) pulseSequence.Kill();
    StopStaticHighlight();
}

void ObjectHighlighter::StartStaticHighlight() {
    for (const Asset<Material>& material : materials) {
        ColorTo(material, _emissionPropertyName, highlightedColor, 250ms);
    }
}

void ObjectHighlighter::StopStaticHighlight() {
    for (size_t i = 0; i < materials.size(); ++i) {
        // Tweens are finished before the colour is set, as a fade still running would write over
        // it.
        CompleteTweens(materials[i]);
        materials[i]->SetColor(_emissionPropertyName, defaultColors[i]);
    }
}

void ObjectHighlighter::OnFrame() {
    const DeveloperKeys& keys = DeveloperKeys::Get();
    if (keys.WasPressed("A")) {
        Log::Info("sTOP");
        StopPulse();
    }
    if (keys.WasPressed("S")) {
        Log::Info("Start");
        StartPulse();
    }
    if (keys.WasPressed("Q")) StopStaticHighlight();
    if (keys.WasPressed("W")) StartStaticHighlight();
}

}  // namespace tavik
