#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Routine.h"
#include "Engine/Interaction/Teleporter.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"

/// The plant modules' waits. Every one of them is cut to whole milliseconds or whole seconds in the same
/// way, because the narration is timed against them.
namespace tavik::plant {

/// A clip's length and the extra seconds, cut to whole seconds. A clip that is missing has no length.
Seconds VoiceDelay(const Asset<const AudioClip>& clip, int extraSeconds);
/// The same for a clip of an animation player.
Seconds AnimationDelay(const Ref<AnimationPlayer>& animation, const std::string& name, int extraSeconds);
/// Seconds, cut to whole milliseconds: 0.5 is 500 ms.
Seconds SecondsDelay(float seconds);
/// Milliseconds, cut to whole milliseconds.
Seconds MillisecondsDelay(float milliseconds);

/// Plays the clip on the voice source, or on the effects source, and waits for `VoiceDelay` from now
/// (not for the sound, which a later clip may cut short).
Wait PlayAudioAndWait(const Ref<AudioManager>& audio, const Asset<const AudioClip>& clip, int timeInSeconds,
                      bool isSFX);
/// Plays the animation clip and waits for `AnimationDelay`.
Wait PlayAnimationAndWait(const Ref<AnimationPlayer>& animation, const std::string& name, int extraDelay);

/// Puts the trainee at the point, facing its way: the teleporter is switched on for the move and off again.
void TeleportPlayer(const Ref<Teleporter>& teleporter, const Ref<Object>& point);

/// Fades what the renderer shows to `opacity` over `duration`, on its own copies of its materials, through
/// their "_Opacity"; a later fade of the same renderer takes over from where this one is.
void FadeTo(const Ref<MeshRenderer>& renderer, float opacity, Seconds duration);

/// Gives each hand the glove's material when the kit item worn is the gloves, named "S_Glove"; any other
/// item leaves the hands as they are.
void PutOnGloves(const Ref<Object>& item, const std::vector<Ref<MeshRenderer>>& hands,
                 const Asset<Material>& glove);

/// A pulse added at run time to the active object of that name, which says in the log whether it was
/// found; none if it was not.
Ref<ObjectHighlighter> AddHighlighter(const World& world, std::string_view name);

}  // namespace tavik::plant
