#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module13/CorvaneReactor_Module_13.h"

namespace tavik {

/// A step of the top filter. Its parts by hand grow in not yet to be taken, then glow with their places
/// marked; each grab is heard, each placed part is fixed untouchable, and a second after the last the
/// sub-step is done; the line that asks for them comes again until then. What sets itself appears over
/// its place, glows, and drops to its height with its place marked.
class Module13Step : public ReactorStep<CorvaneReactor_Module_13> {
public:
    /// The rest heights of what the module lays, in world metres.
    static constexpr float kClosingPlateHeight = 23.83f;
    static constexpr float kBeamClosingPlateHeight = 23.828f;
    static constexpr float kTapeGasketHeight = 23.838f;
    static constexpr float kFilterTrayHeight = 23.851f;
    static constexpr float kFilterTrayPanelsHeight = 23.846f;
    static constexpr float kWedgePlateGasketHeight = 23.8465f;
    static constexpr float kFilterGasketHeight = 23.853f;

protected:
    /// The module's grab sound in place of the shared one.
    void UseModuleSounds();
    HandPiece Piece(const Ref<InteractableEventSync>& part, const Ref<SnapZoneSync>& zone,
                    const Ref<ObjectHighlighter>& mark) const;
    /// `pieces` glow and may be placed; the sub-step completes a second after the last is in.
    void Offer(const std::vector<HandPiece>& pieces);
    /// `asking` said at once and again every its length and 7 s until the sub-step completes.
    tavik::Wait AskUntilDone(const Asset<const AudioClip>& asking);
    /// `pieces` grow in, and two seconds later `asking` is said and they are offered.
    Routine ShowAndOffer(std::vector<HandPiece> pieces, Asset<const AudioClip> asking);
    /// What sets itself over its place: it grows in, glows, and drops to `height` with its place marked
    /// and glowing; `settleMs` into the drop it is heard placed and the mark goes.
    Routine DropToHeight(Ref<Object> piece, Ref<ObjectHighlighter> mark, float height, float settleMs);
    /// Small parts built up in place: they grow in while `shaped` builds up by its blend shape 0, glow,
    /// and are heard placed.
    Routine BuildUpInPlace(std::vector<Ref<Object>> pieces, Ref<MeshRenderer> shaped);
    /// Parts that appear where they belong: they grow in, glow and are heard placed.
    Routine AppearInPlace(std::vector<Ref<Object>> pieces);
    Routine CompleteAfter(float ms);
};

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes to the deck.
class Start_Module_13 : public ModuleStart<CorvaneReactor_Module_13> {
    StartPlaces Places() override;
};

/// The room's members taken inside, the menu beside the work, the opening lines, the safety checklist, and
/// a closing line between chimes.
class M13_S0_Introduction : public Module13Step {
    SUB_STEPS(IntroDuction, OnStepComplete);
    void OnEnter() override;
    Routine IntroDuction();
    Routine OnStepComplete();
};

/// Two secondary beams by hand; the other beams, the closing plates and the tape gasket set themselves.
class M13_S1_InstallingMainAndSecondaryBeam : public Module13Step {
    SUB_STEPS(SecondaryBeamInstallation, AutoplacedSecondaryBeams, AutoplacedClosingPlate,
              AutoplacedClosingPlateSecondaryBeam, AutoplacedTapeGaket);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine SecondaryBeamInstallation();
    Routine AutoplacedSecondaryBeams();
    Routine AutoplacedClosingPlate();
    Routine AutoplacedClosingPlateSecondaryBeam();
    Routine AutoplacedTapeGaket();
};

/// Two filter tray panels by hand, the rest set themselves, and the centre panel by hand.
class M13_S2_InstallingFilterTrayPanels : public Module13Step {
    SUB_STEPS(FilterTraypanelInstallation, AutoplacedFilterTray, AutoplacedFilterTrayPanels,
              CentreFilterPanelInstallation, Outro);
    void OnEnter() override;
    Routine FilterTraypanelInstallation();
    Routine AutoplacedFilterTray();
    Routine AutoplacedFilterTrayPanels();
    Routine CentreFilterPanelInstallation();
    Routine Outro();
};

/// The wedge-plate gasket and the wedge plates set themselves; two split keys by hand, and the rest.
class M13_S3_SecuringFilterTrayPanels : public Module13Step {
    SUB_STEPS(AutoplacedWedgeStay, SplitKeyInstallation, AutoPlacedSK);
    void OnEnter() override;
    Routine AutoplacedWedgeStay();
    Routine SplitKeyInstallation();
    Routine AutoPlacedSK();
};

/// The dirty panels wiped; the filter-element gasket sets itself; one filter element and its split key
/// by hand, and the rest of the elements and keys.
class M13_S4_InstallingFilterElements : public Module13Step {
    SUB_STEPS(GrabCloth, CleanDirt, FilterElementGasketInstallation, FilterElementInstallation,
              SkFilterElementInstallation, AutoplacedFilterElement, AutoplacedSKFilterElements);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine GrabCloth();
    Routine CleanDirt();
    Routine FilterElementGasketInstallation();
    Routine FilterElementInstallation();
    Routine SkFilterElementInstallation();
    Routine AutoplacedFilterElement();
    Routine AutoplacedSKFilterElements();
    Wipe TheWipe() const;
};

/// The closing lines, the completion screen between them; the module stays on that screen.
class M13_S5_FinalCleanup : public Module13Step {
    SUB_STEPS(FinalCleanup);
    void OnEnter() override;
    Routine FinalCleanup();
};

}  // namespace tavik
