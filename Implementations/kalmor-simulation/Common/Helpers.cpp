/*
 * Turns clip lengths and plain numbers into the waits that pace a step, and carries out small
 * scene actions on the trainee, materials and hands. The two play-and-wait functions start a clip
 * and take their wait from the delay functions, so sound or animation and timing come from the
 * same clip. Nothing is kept between calls.
 */
#include "Implementations/kalmor-simulation/Common/Helpers.h"

#include <cmath>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace tavik::plant {

namespace {

// Drops the fraction rather than rounding, so 4.7 becomes 4.
Seconds WholeSeconds(double seconds) {
    return Seconds{std::trunc(seconds)};
}

}  // namespace

// The cut comes after the sum: a 3.7 s clip with 1 extra second gives 4 s, and with none 3 s,
// which is shorter than the clip.
Seconds VoiceDelay(const Asset<const AudioClip>& clip, int extraSeconds) {
    // Single precision, as the clip's length is stored.
    const float length = clip ? static_cast<float>(clip->Length().count()) : 0.0f;
    return WholeSeconds(length + static_cast<float>(extraSeconds));
}

Seconds AnimationDelay(const Ref<AnimationPlayer>& animation, const std::string& name, int extraSeconds) {
    const float length = animation ? static_cast<float>(animation->Length(name).count()) : 0.0f;
    return WholeSeconds(length + static_cast<float>(extraSeconds));
}

Seconds SecondsDelay(float seconds) {
    return Seconds{std::trunc(seconds * 1000.0f) / 1000.0};
}

Seconds MillisecondsDelay(float milliseconds) {
    return Seconds{std::trunc(milliseconds) / 1000.0};
}

Wait PlayAudioAndWait(const Ref<AudioManager>& audio, const Asset<const AudioClip>& clip, int timeInSeconds,
                      bool isSFX) {
    if (isSFX) {
        audio->PlaySFXAudio(clip);
    } else {
        audio->PlayAudio(clip);
    }
    return Wait{VoiceDelay(clip, timeInSeconds)};
}

// Without a player nothing plays, but the extra seconds are still waited: an `extraDelay` of 2
// gives 2 s.
Wait PlayAnimationAndWait(const Ref<AnimationPlayer>& animation, const std::string& name, int extraDelay) {
    if (animation) animation->Play(name);
    return Wait{AnimationDelay(animation, name, extraDelay)};
}

// `point` must exist even when the teleporter does not, as the warning reads its name.
void TeleportPlayer(const Ref<Teleporter>& teleporter, const Ref<Object>& point) {
    if (!teleporter) return Log::Warning("there is no teleporter to put the trainee at {}", point->name);
    teleporter->SetActive(true);
    teleporter->applyDestinationRotation = true;
    teleporter->Teleport(point);
    // Reset after the move, so the flag ends false and the teleporter inactive whatever they were
    // before.
    teleporter->applyDestinationRotation = false;
    teleporter->SetActive(false);
}

void FadeTo(const Ref<MeshRenderer>& renderer, float opacity, Seconds duration) {
    if (!renderer) return;
    for (const Asset<Material>& material : renderer->OwnMaterials()) {
        material->EnableKeyword("_Opacity");
        // Ends a fade still running on this material, so that two tweens do not write the same
        // value; the new one starts from the opacity reached so far.
        KillTweens(material);
        Material* surface = material.Get();
        TweenValue(
            material, [=] { return surface->GetFloat("_Opacity"); },
            [=](float value) { surface->SetFloat("_Opacity", value); }, opacity, duration);
    }
}

void PutOnGloves(const Ref<Object>& item, const std::vector<Ref<MeshRenderer>>& hands,
                 const Asset<Material>& glove) {
    if (!item || item->name != "S_Glove") return;
    for (const Ref<MeshRenderer>& hand : hands) {
        // Only material slot 0 changes, and missing hands are skipped.
        if (hand) hand->SetSharedMaterial(0, glove);
    }
}

Ref<ObjectHighlighter> AddHighlighter(const World& world, std::string_view name) {
    const Ref<Object> found = world.FindNamed(name);
    if (!found) {
        Log::Info("Object not found");
        return {};
    }
    Log::Info("object found");
    return found->Add<ObjectHighlighter>();
}

}  // namespace tavik::plant
