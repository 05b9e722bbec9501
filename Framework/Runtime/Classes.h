#pragma once

namespace tavik {

class Registry;

// Each folder tells scene files about its classes in one function.
void RegisterSteps(Registry& registry);
void RegisterVisualFeedback(Registry& registry);
void RegisterAudioFeedback(Registry& registry);
void RegisterPlayer(Registry& registry);
void RegisterMechanics(Registry& registry);
void RegisterSync(Registry& registry);
void RegisterPCBuilder(Registry& registry);
void RegisterDemoModule(Registry& registry);
void RegisterTemplateModule(Registry& registry);
void RegisterNarratorSample(Registry& registry);
void RegisterEffectsSample(Registry& registry);
void RegisterMechanicsSample(Registry& registry);

}  // namespace tavik
