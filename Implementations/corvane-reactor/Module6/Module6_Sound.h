/*
 * Holds the spoken lines as plain data, which the steps reach through the script's soundDataM6.
 */
#pragma once

#include "Framework/Runtime/Feedback/ClipSet.h"

namespace tavik {

/// The trainer's lines for the support grid, its gaskets and the thermocouple passage, in the order they
/// are said.
class Module6_Sound : public ClipSet {
public:
    // The first three belong to the introduction; the third has a sub-step to itself.
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO1);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO2);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO3);
    // VO4 to VO8 go with the outer ring; VO5 is repeated until both panels are placed.
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO4);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO5);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO6);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO7);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO8);
    // VO9 to VO13 fill the same five roles for the inner ring, so VO10 is the repeated one.
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO9);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO10);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO11);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO12);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO13);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO14);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO15);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO16);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO17);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO18);
    // VO19 to VO21 each follow one of the first three gaskets.
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO19);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO20);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO21);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO22);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO23);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO24);
    // Said before VO24, despite its place here; the passage block is set in between the two.
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO24_1);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO25);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO26);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO27);
    // The last four belong to the final wipe and the completion screen.
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO28);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO29);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO30);
    FIELD(Asset<const AudioClip>, Bathtub_CSG_VO31);
};

}  // namespace tavik
