#pragma once

#include "app/ui/Builder.h"

namespace platform {
class Entity;
}

namespace tessel {
class BL_GamePlayManager;
class CirC_GamePlayManager;
class CS_GamePlayManager;
class HB_GamePlayManager;
class MB_GamePlayManager;
class WW_GamePlayManager;
class CRY_GamePlayManager;
class MJ_GamePlayManager;
class MP_GamePlayManager;
class SC_GamePlayManager;
class SS_GamePlayManager;
class SecretSymbols_GM;
}  // namespace tessel

namespace tessel::scenes {

// Where a brain game's own play goes in its template: the game's root, the play area under the menu
// (shown while the game runs, 800 x 500 canvas units with the pause and music buttons and the
// countdown along its top, above y = 130) and the kit that built the menu.
struct PlayArea {
    platform::Entity* root;
    platform::Entity* area;
    const kit::Builder& kit;
};

// Each game's boards, slots, object templates and sounds, added to its template beside the menu.
void BuildPlay(SecretSymbols_GM& manager, const PlayArea& play);
void BuildPlay(SS_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(SC_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(MJ_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(BL_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(CRY_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(MP_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(CirC_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(CS_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(MB_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(HB_GamePlayManager& manager, const PlayArea& play);
void BuildPlay(WW_GamePlayManager& manager, const PlayArea& play);

// The object templates the games above create while they run.
void RegisterSecretSymbolsTemplates();
void RegisterSpeedSortTemplates();
void RegisterShapeCatchTemplates();
void RegisterMahjongMatchTemplates();
void RegisterMatchingPairsTemplates();
void RegisterBlinkingLightsTemplates();
void RegisterCrystalObjectsTemplates();
void RegisterCircleCountTemplates();
void RegisterCoinSolvingTemplates();
void RegisterWorldlyWordsTemplates();
inline void RegisterBrainGamePlayTemplates() {
    RegisterSecretSymbolsTemplates();
    RegisterSpeedSortTemplates();
    RegisterShapeCatchTemplates();
    RegisterMahjongMatchTemplates();
    RegisterMatchingPairsTemplates();
    RegisterBlinkingLightsTemplates();
    RegisterCrystalObjectsTemplates();
    RegisterCircleCountTemplates();
    RegisterCoinSolvingTemplates();
    RegisterWorldlyWordsTemplates();
}

}  // namespace tessel::scenes
