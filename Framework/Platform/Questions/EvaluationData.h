#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Visuals/Texture.h"
#include "Framework/Platform/Questions/Questions.h"

namespace tavik::Questions {

/// A question of the end-of-module evaluation: shown with a picture, and read out by its voice-over.
class EvaluationQuestion : public Questions {
public:
    OPTIONAL_FIELD(Asset<Texture>, _sprite);
    OPTIONAL_FIELD(Asset<const AudioClip>, _voiceover);

    const Asset<Texture>& GetSprite() const { return _sprite; }
    const Asset<const AudioClip>& GetVoiceOver() const { return _voiceover; }
};

/// One module's evaluation, in the order it is asked.
class EvaluationData : public DataAsset {
public:
    FIELD(std::vector<EvaluationQuestion>, questions);
};

}  // namespace tavik::Questions
