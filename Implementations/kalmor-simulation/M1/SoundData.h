/*
 * Holds the recorded clips and panel strings of one training module, as a data class with no
 * methods of its own on top of KalmorSoundData. Steps reach the fields through `sim->sounds`, as
 * the work ethics step does for the text of its pages. Fields are grouped by the step that uses
 * them, and within many groups a shared prefix such as `VCS_` or `PBP_` keeps names like Intro and
 * Question apart. The belt module has a sister class on the same base, through which both inherit
 * what is common to the modules.
 */
#pragma once

#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"

namespace tavik {

/// What the packing plant module says, step by step; `T_` fields are the panel texts that go with it.
class SoundData : public KalmorSoundData {
public:
    // The junction box, with the welcome.
    OPTIONAL_FIELD(Asset<const AudioClip>, WelcomeToTheKalmor_Hindi1);
    OPTIONAL_FIELD(Asset<const AudioClip>, WelcomeToTheKalmor_Hindi2);
    OPTIONAL_FIELD(Asset<const AudioClip>, ThisModuleIsPresentlyA_Hindi);
    OPTIONAL_FIELD(Asset<const AudioClip>, YouAreNow);
    OPTIONAL_FIELD(Asset<const AudioClip>, BeforeWeLoading);
    OPTIONAL_FIELD(Asset<const AudioClip>, PleaseLetUs);
    OPTIONAL_FIELD(Asset<const AudioClip>, VeryGoodThereAre);
    OPTIONAL_FIELD(Asset<const AudioClip>, PJBOutro);
    // Every in-step question.
    OPTIONAL_FIELD(Asset<const AudioClip>, CorrectOptionSound);
    OPTIONAL_FIELD(Asset<const AudioClip>, WrongOptionSound);
    // The suction fan and the nozzles.
    OPTIONAL_FIELD(Asset<const AudioClip>, SF_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, SF_OpenDoorAuto);
    OPTIONAL_FIELD(Asset<const AudioClip>, SF_Question);
    OPTIONAL_FIELD(Asset<const AudioClip>, SF_Answer);
    // The pull cord.
    OPTIONAL_FIELD(Asset<const AudioClip>, CPC_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, CPC_Question);
    OPTIONAL_FIELD(Asset<const AudioClip>, CPC_Answer);
    OPTIONAL_FIELD(Asset<const AudioClip>, CPC_Outro);
    // The packer's guards.
    OPTIONAL_FIELD(Asset<const AudioClip>, PBP_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, PBP_Highlight1);
    OPTIONAL_FIELD(Asset<const AudioClip>, PBP_Touch1);
    OPTIONAL_FIELD(Asset<const AudioClip>, PBP_Touch2);
    OPTIONAL_FIELD(Asset<const AudioClip>, PBP_Finish);
    // Loading the bags.
    OPTIONAL_FIELD(Asset<const AudioClip>, NowInFrontOfYou);
    OPTIONAL_FIELD(Asset<const AudioClip>, FirstPleasePickUp);
    OPTIONAL_FIELD(Asset<const AudioClip>, VeryGoodNow);
    OPTIONAL_FIELD(Asset<const AudioClip>, ExcellentNowRepeat);
    OPTIONAL_FIELD(Asset<const AudioClip>, GreatTheNextStep);
    // Each of these five strings carries the name of the clip five fields above it, with `T_` in
    // front. Nothing in the types ties a pair together, so a clip recorded anew with other words
    // needs its string edited by hand.
    OPTIONAL_FIELD(std::string, T_NowInFrontOfYou);
    OPTIONAL_FIELD(std::string, T_FirstPleasePickUp);
    OPTIONAL_FIELD(std::string, T_VeryGoodNow);
    OPTIONAL_FIELD(std::string, T_ExcellentNowRepeat);
    OPTIONAL_FIELD(std::string, T_GreatTheNextStep);
    // Isolating the conveyor.
    OPTIONAL_FIELD(Asset<const AudioClip>, VCS_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, VCS_Question);
    OPTIONAL_FIELD(Asset<const AudioClip>, VCS_TurnOffVCSButton);
    OPTIONAL_FIELD(Asset<const AudioClip>, VCS_LeverIntro);
    OPTIONAL_FIELD(Asset<const AudioClip>, VCS_LeverTask);
    OPTIONAL_FIELD(Asset<const AudioClip>, VCS_LeverTaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, VCS_LockIntro);
    OPTIONAL_FIELD(Asset<const AudioClip>, VCS_LockTask);
    OPTIONAL_FIELD(Asset<const AudioClip>, VCS_LockTaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, VCS_TakeBackLock);
    OPTIONAL_FIELD(Asset<const AudioClip>, VCS_LockOutro);
    // Clearing the jammed bag.
    OPTIONAL_FIELD(Asset<const AudioClip>, JCB_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, JCB_PickupLiftingRod);
    OPTIONAL_FIELD(Asset<const AudioClip>, JCB_PullTheBag);
    // Work ethics.
    OPTIONAL_FIELD(Asset<const AudioClip>, WWE_Intro);
    OPTIONAL_FIELD(std::string, T_Intro);
    // WrongWorkEthics::Step1 passes this to ShowPage with picture 1, and Step2 passes `T_Step2`
    // with picture 2, so a text and its picture number have to change together.
    OPTIONAL_FIELD(std::string, T_Step1);
    OPTIONAL_FIELD(std::string, T_Step2);
};

}  // namespace tavik
