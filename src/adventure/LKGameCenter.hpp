#pragma once

#include "platform/core/Callback.hpp"

#include <cstdint>
#include <string_view>

namespace larkmoor {

/// Score and rank, which every achievement raises. They are kept on the device whether or not it
/// has a game center to report them to.
class LKGameCenter : public Owner {
public:
    static constexpr std::string_view FIRST_ITEM_COLLECTED = "First_Item_Collected";
    static constexpr std::string_view FIRST_ITEM_USED = "First_Item_Used";
    static constexpr std::string_view CELL_DOOR_UNLOCKED = "cell_Door_Unlocked";
    static constexpr std::string_view BAD_BOY = "bad_boy_achievement";
    static constexpr std::string_view CABLE_RIDDLE_COMPLETED = "cable_Riddle_Completed";
    static constexpr std::string_view COMPUTER_CUBE_RIDDLE_COMPLETED =
        "computer_Cube_Riddle_Completed";
    static constexpr std::string_view BASEMENT_TRAP_DOOR = "basement_TrapDoor";
    static constexpr std::string_view HEXAGON_RIDDLE_SOLVED = "hexagon_Riddle_Solved";
    static constexpr std::string_view SPHERE_RIDDLE_SOLVED = "sphere_Riddle_Solved";
    static constexpr std::string_view BASEMENT_LOCK_UNLOCKED = "basement_Lock_Unlocked";
    static constexpr std::string_view GAME_ORIGINAL_COMPLETED = "game_Original_Completed";

    /// Signs the player in, where there is a game center.
    void initGameCenter();
    /// There is one, and signing in has not failed.
    bool isSupported() const { return isSupported_; }

    /// A report that is made while the player is still being signed in is lost.
    void reportAchievement(std::string_view id);
    void reportScore(std::int32_t score);
    void showAchievements();
    void showLeaderboard();

private:
    std::int32_t getCurrentScore();
    void reportAchievementBasedOnScore();

    bool isSupported_ = false;
    std::int32_t actualScore_ = 50;
};

} // namespace larkmoor
