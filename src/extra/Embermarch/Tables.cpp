/*
 * Builds the fixed data of the Embermarch episode: the asset path behind each key, and the entries
 * that each dialog name runs through. Two file-local functions return one table each, and tables()
 * joins them with the episode's settings in a single EpisodeTables. No state is kept, so every
 * call builds the whole afresh.
 */
#include "extra/Embermarch/Tables.hpp"

namespace larkmoor::episodes::embermarch {

namespace {

AssetTable assets() {
    return {
        {AssetKey::GUI, {"levels/Embermarch_GUI"}},
        {AssetKey::CAMP_FIRE, {"levels/Embermarch-ep01_CampFire"}},
        {AssetKey::TENT_PLACE, {"levels/Embermarch-ep01_TentField"}},
        {AssetKey::IN_WOODS, {"levels/Embermarch-ep01_InTheWoods"}},
    };
}

/// "Accattone" is the beggar, and "cartomante" the fortune teller.
DialogTable dialogs() {
    // Level01Steps.cpp passes these names to callDialog as plain strings, so a name changed here
    // must change there too. One name may hold several entries in order: "accattoneIntro-Level01"
    // goes right, left, right with the numbers 1, 2, 3. Across the table the numbers run from 0 to
    // 18, with no gap or repeat.
    return {
        {"heroIntroTent-Level01", {{"heroQuest_left", 0}}},
        {"accattoneIntro-Level01",
         {{"accattoneIntro_right", 1}, {"heroIdle_left", 2}, {"accattoneIntro_right", 3}}},
        {"trovataCassetta-Level01", {{"heroCassetta_left", 4}}},
        {"ringTheBellIntro-Level01", {{"heroRingBellGame_left", 5}}},
        {"CartomanteIntro-Level01",
         {{"cartomanteIntro_right", 6},
          {"cartomanteIntro_right", 7},
          {"cartomanteIntro_right", 8}}},
        {"heroIntroCampFire-Level01", {{"heroQuest_left", 9}}},
        {"ringTheBellPuzzleWin-Level01", {{"heroQuest_left", 10}}},
        {"CartomanteShowKey-Level01", {{"cartomanteIntro_right", 11}}},
        {"HeroMappaTrovata-Level01", {{"heroMappaRuotaPan_left", 12}}},
        {"accattoneOttieneCoperta-Level01", {{"accattoneCoperta_right", 13}}},
        {"youCantGoInMyWagon-Level01", {{"accattoneUpset_right", 14}}},
        {"activateRunePuzzle-Level01", {{"heroDoubt_left", 15}}},
        {"accattoneDaIndicazioniBosco-Level01", {{"accattoneRuotaPan_right", 16}}},
        {"HeroRuneBagTrovata-Level01", {{"heroRunes_left", 17}}},
        {"accattoneIsCold-Level01", {{"accattoneCold_right", 18}}},
    };
}

} // namespace

EpisodeTables tables() {
    return {
        .name = "Embermarch",
        .textTable = "embermarch",
        .assets = assets(),
        .interfaceKey = AssetKey::GUI,
        .dialogs = dialogs(),
        .savesGainedItems = true,
    };
}

} // namespace larkmoor::episodes::embermarch
