#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module9/CorvaneReactor_Module_9.h"

namespace tavik {

/// A step of the standard quench tray. What it sets itself grows in where it stands, glows a moment and is
/// dropped to its world height where it is not already in place; what is placed by hand glows with its
/// place, and a second after the last of a set is placed the sub-step is done.
class Module9Step : public ReactorStep<CorvaneReactor_Module_9> {
protected:
    /// The direct children of a group: the pieces that it shows together.
    static std::vector<Ref<Object>> ChildrenOf(ObjectRef group);
    /// The objects of some glows.
    static std::vector<Ref<Object>> ObjectsOf(const std::vector<Ref<ObjectHighlighter>>& glows);
    /// The glow on each piece's own object.
    static std::vector<Ref<ObjectHighlighter>> GlowsOf(const std::vector<Ref<Object>>& pieces);

    /// The pieces appear where they stand, growing from nothing with one spawn effect, as `growth` says.
    void Appear(const std::vector<Ref<Object>>& pieces, const Growth& growth = {});
    /// A piece grows in where it stands and glows: `glowMs` later its glow stops, its place's `mark`
    /// glows, and it drops to the world height `height` where one is given; `markMs` later the mark goes.
    struct InPlace {
        Ref<Object> piece;
        Ref<ObjectHighlighter> mark;
        std::optional<float> height;
        Growth growth;
        /// From its appearance to its glow, and from its glow to its mark.
        float grownMs = 0;
        float glowMs = 1500;
        float markMs = 1500;
        /// The glow begins with the pulse effect.
        bool pulseSound = false;
    };
    Routine SetInPlace(InPlace set);

    /// Parts by hand: they glow with their places, and a second after the last is placed the sub-step is
    /// done. Each grab of a part not yet placed pops.
    void OfferSet(std::vector<HandPiece> pieces, Offer offer = {});
    /// Parts by hand that a step opens with a line and asks for with a reminder: the opening line, the parts
    /// grown in, `spawnMs`, the reminder said once through, and the offer.
    struct ByHand {
        std::vector<HandPiece> pieces;
        Asset<const AudioClip> opening;
        float afterOpeningMs = 0;
        float spawnMs = 2000;
        Asset<const AudioClip> reminder;
    };
    Routine PlaceByHand(ByHand set);

    /// The chime that closes a piece of work, `ms` after it is done, beside what follows.
    Routine ChimeAfter(float ms);
    Routine CompleteAfter(float ms);
};

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes to the work.
class M9_Start : public ModuleStart<CorvaneReactor_Module_9> {
    StartPlaces Places() override;
};

/// Into the vessel onto the tray below the quench tray, the module's introduction, the safety checklist,
/// and a closing line with the checklist left open.
class M9_S0_Introduction : public ModuleIntroduction<CorvaneReactor_Module_9> {
    SUB_STEPS(IntroDuction, Outro);
    Script Lines() override;
};

/// The two main beams and two secondary beams by hand; the other secondary beams, the closing plates and
/// the tape gaskets set by themselves.
class M9_S1_Installation_Main_and_SecondaryBeams : public Module9Step {
    SUB_STEPS(MainBeamInstallation, SecondaryMainBeamInstallation, AutoPlacedSecondaryBeams,
              AutoPlacedClosingPlatesMainBeam, AutoPlacedClosingPlatesSecondaryBeam, AutoPlacedTapeGasket);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine MainBeamInstallation();
    Routine SecondaryMainBeamInstallation();
    Routine AutoPlacedSecondaryBeams();
    Routine AutoPlacedClosingPlatesMainBeam();
    Routine AutoPlacedClosingPlatesSecondaryBeam();
    Routine AutoPlacedTapeGasket();
    /// A pair of beams: the line, the beams grown in, and the reminder said once through before they glow.
    Routine BeamPair(Asset<const AudioClip> line, std::vector<HandPiece> beams,
                     Asset<const AudioClip> reminder);
};

/// The quench line by hand, its flange gasket, bolts and nuts set by themselves; the T-piece by hand, and
/// its gasket, bolts and nuts.
class M9_S2_Installation_ThermalSleeve_and_TPiece : public Module9Step {
    SUB_STEPS(Installing_Quenchline, Gasket_Between_Flanges, AutoPlacedBolts, AutoPlacedNuts,
              TPieceInstallation, Gaskets_Between_Flanges2, AutoPlacedSK);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine Installing_Quenchline();
    Routine Gasket_Between_Flanges();
    Routine AutoPlacedBolts();
    Routine AutoPlacedNuts();
    Routine TPieceInstallation();
    Routine Gaskets_Between_Flanges2();
    Routine AutoPlacedSK();
    Routine QuenchlinePlaced();
    /// A flange's bolts grow in along their length (local X) with `sound`, and glow `glowMs`.
    Routine BoltsIn(Ref<Object> bolts, Sound sound, float glowMs);
    /// A flange's nuts appear, and the first two slide in the last 0.1 m along the local `axis`.
    Routine NutsIn(Ref<Object> nuts, Axis axis);
};

/// The two outer panels by hand; the other panels, one more, the wedge-plate gaskets and the wedge plates
/// set by themselves.
class M9_S3_Installation_QuenchTrayPanels : public Module9Step {
    SUB_STEPS(QuenchTrayInstallation, AutoPlacedQuenchTray, AutoPlacedQuenchPanel);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine QuenchTrayInstallation();
    Routine AutoPlacedQuenchTray();
    Routine AutoPlacedQuenchPanel();
    /// A piece grows in above its place, and glows as it is lowered to the world height `height`.
    Routine LowerOnto(Ref<Object> piece, float height);
};

/// Two split keys by hand on the panels; the rope gasket and the C-plates set by themselves; two split
/// keys by hand at the T-piece; the rest of the keys set by themselves.
class M9_S4_Securing_QuenchPanels : public Module9Step {
    SUB_STEPS(SKInstallationforQuenchPanel, T_Piece_Assembly, AutoPlacedSKQuenchPanel);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine SKInstallationforQuenchPanel();
    Routine T_Piece_Assembly();
    Routine AutoPlacedSKQuenchPanel();
    /// Two C-plates grow in, glow, and move to their places.
    Routine CPlates(std::vector<Ref<Object>> plates, std::vector<Ref<Object>> places);
    /// A second after the later T-piece key is placed: the chime, and the sub-step is done.
    Routine ChimeAndComplete();
    /// The T-piece's keys pop only for the hand that takes them, until both are placed.
    std::vector<Subscription> keyPops_;
};

/// The quench manway put together from its halves, lowered into the tray and locked.
class M9_S5_Installing_QuenchManway : public Module9Step {
    SUB_STEPS(AutoplaceTapeGasketManwayPanel, QuenchManwayPreAssembly, LowerQuenchmanwayCombined,
              WedgeStayInstallationBtwTheBody, SKInstallationBtwTheBody,
              SKInstallationBtwQuenchPanelAndBodyPanel, AutoplacedSKBtwBPAndQP, SwirlInstallation,
              LockingBarInstalattion, SKForLockingBar, AutopLacedSKLockingBar);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine AutoplaceTapeGasketManwayPanel();
    Routine QuenchManwayPreAssembly();
    Routine LowerQuenchmanwayCombined();
    Routine WedgeStayInstallationBtwTheBody();
    Routine SKInstallationBtwTheBody();
    Routine SKInstallationBtwQuenchPanelAndBodyPanel();
    Routine AutoplacedSKBtwBPAndQP();
    Routine SwirlInstallation();
    Routine LockingBarInstalattion();
    Routine SKForLockingBar();
    Routine AutopLacedSKLockingBar();
    /// The keys of a group that set themselves: grown in where they stand, glowing 2 s.
    Routine KeysInPlace(Ref<Object> group);
};

/// The tray wiped clean; the completion screen opens between the two closing lines.
class M9_S6_FinalCleanup : public ModuleCleanup<CorvaneReactor_Module_9> {
    SUB_STEPS(GrabCloth, CleanDirt);
    Script Lines() override;
    Routine CleanDirt();
};

}  // namespace tavik
