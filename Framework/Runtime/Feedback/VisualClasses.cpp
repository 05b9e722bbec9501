/*
 * Hands the visual feedback components to the registry in a single call, so that one function
 * covers the whole group. A type in the list has to be declared by one of the headers included
 * here, so a new component needs both its header and its entry.
 */
#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Classes.h"
#include "Framework/Runtime/Feedback/Arrow.h"
#include "Framework/Runtime/Feedback/BlendShapes.h"
#include "Framework/Runtime/Feedback/BurningMatch.h"
#include "Framework/Runtime/Feedback/FadeController.h"
#include "Framework/Runtime/Feedback/Fader.h"
#include "Framework/Runtime/Feedback/Lerp.h"
#include "Framework/Runtime/Feedback/Mortar_Hit.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Feedback/ProgressCircle.h"
#include "Framework/Runtime/Feedback/ShaderValues.h"

namespace tavik {

void RegisterVisualFeedback(Registry& registry) {
    registry
        .Add<FadeController, Fader, ObjectHighlighter, EmissionIntensityHandler, NPCBrightener, BlendShapes,
             LerpPos, LerpScale, ArrowScript, ArrowColorChanger, ProgressCircle, Mortar_Hit, BurningMatch>();
}

}  // namespace tavik
