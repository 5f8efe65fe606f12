#pragma once
// Scene build indices and banner positions used across the game.

namespace trackside {

struct Norv {
    static constexpr int MAINMENU_INDEX = 0;
    static constexpr int GAMESCENE_INDEX = 1;
    // Station manager levels share the game scene, which switches its content by preference.
    static constexpr int STATIONMANAGER_INDEX = 1;
    static constexpr int TUTORIAL_INDEX = 2;
    static constexpr int ADPOSITION_TOP = 1;
    static constexpr int ADPOSITION_BOTTOM = 2;
};

}  // namespace trackside
