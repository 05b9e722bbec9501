/*
 * Holds the module's spoken lines as named clip references, with no behaviour of its own. The
 * steps reach the set through sim->soundDataM5 and pass single clips to Say and RemindLater, or
 * place them in the scripts they return from Lines(). When a line is heard is therefore decided in
 * the steps, not by its place here.
 */
#pragma once

#include "Framework/Runtime/Feedback/ClipSet.h"

namespace tavik {

/// The trainer's lines for the quench ring and the quench insert, in the order they are said.
class Module5_Sound : public ClipSet {
public:
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO1);
    /// Kept for a recording that no step says.
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_Quench_VO2);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO3);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO4);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO5);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO6);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO7);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO8);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO9);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO10);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO11);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO12);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO13);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO14);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO15);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO16);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO17);
    // The suffixed lines come between 17 and 18, so from here on a number no longer equals the
    // position: VO18 is the twenty-first clip.
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO17_1);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO17_2);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO17_3);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO18);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO19);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO20);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO21);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO22);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO23);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO23_1);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO24);
    // VO25 to VO33 belong to the swirl step. VO27 and VO32 are spoken once as instructions and
    // also serve as the reminders while the halves or the keys wait to be placed.
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO25);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO26);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO27);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO28);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO29);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO30);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO31);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO32);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO33);
    // VO34 to VO37 are handed over together in the script of the final cleanup, the last two as
    // its closing lines.
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO34);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO35);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO36);
    FIELD(Asset<const AudioClip>, Bathtub_Quench_VO37);
    FIELD(Asset<const AudioClip>, Teleport_VO);
};

}  // namespace tavik
