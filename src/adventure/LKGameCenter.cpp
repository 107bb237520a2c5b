/*
 * Turns each reported achievement into a higher saved score, and the score into a rank. If the
 * player is signed in, the achievement and the score go to the game center, and the rank is worked
 * out when the score report calls back. Without support it is worked out at once. actualScore_
 * carries the score to that step, so getCurrentScore() has to run first.
 */
#include "adventure/LKGameCenter.hpp"

#include "adventure/Achievements.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/Services.hpp"

#include <algorithm>
#include <array>

namespace larkmoor {

namespace {

struct Rank {
    std::int32_t score;
    std::string_view id;
};

// Keep these in ascending order of score, as the rank is found by binary search.
constexpr std::array RANKS{
    Rank{50, "Prison_Newbie"},
    Rank{150, "Cell_Cleaner"},
    Rank{300, "Trusty_Inmate"},
    Rank{600, "Prison_Planner"},
    Rank{3000, "Lockpicker"},
    Rank{5000, "Master_of_Tunnels"},
    Rank{8000, "Warden_Nightmare"},
    Rank{200'000, "Escape_Artist"},
    Rank{500'000, "Prison_Break_Mastermind"},
    Rank{2'000'000, "Legend_of_the_Prison"},
};

/// Up to here the score doubles with each report; beyond, it grows by a tenth.
constexpr std::int32_t LAST_DOUBLING = 800'000;

GameCenter& service() {
    return run().services().gameCenter;
}

} // namespace

void LKGameCenter::initGameCenter() {
    isSupported_ = service().isSupported();
    logLine("Game center supported: {}", isSupported_);
    if (isSupported_) {
        Achievements::setUpScoreAchieved();
        service().signIn({this, [this](bool signedIn) {
                              logLine("Game center sign-in {}", signedIn ? "succeeded" : "failed");
                              // After a failed sign-in, later reports take the branch that keeps
                              // score and rank on the device alone.
                              isSupported_ = signedIn;
                          }});
    }
}

void LKGameCenter::reportAchievement(std::string_view id) {
    logLine("Achievement: {}", id);
    if (!isSupported_) {
        getCurrentScore();
        reportAchievementBasedOnScore();
    } else if (service().isSignedIn()) {
        service().reportAchievement(std::string(id), {});
        reportScore(getCurrentScore());
    }
}

void LKGameCenter::reportScore(std::int32_t score) {
    service().reportScore(run().settings()["leaderboard"], score,
                          {this, &LKGameCenter::reportAchievementBasedOnScore});
}

void LKGameCenter::showAchievements() {
    service().showAchievements();
}

void LKGameCenter::showLeaderboard() {
    if (isSupported_) {
        service().showLeaderboard(run().settings()["leaderboard"]);
    }
}

/// Raises the saved score by one report's worth.
std::int32_t LKGameCenter::getCurrentScore() {
    const std::int32_t stored = Achievements::getScoreAchieved();
    // From 50 the score goes to 100, 200 and so on up to 819,200, and from there to 901,120. The
    // product is a double, so it cannot overflow, and the clamp makes it fit before the cast.
    actualScore_ = std::int32_t(
        std::clamp(stored * (stored > LAST_DOUBLING ? 1.1 : 2), 0.0, double(INT32_MAX)));
    Achievements::setUpScoreAchieved(actualScore_);
    logLine("Score: {}", actualScore_);
    return actualScore_;
}

void LKGameCenter::reportAchievementBasedOnScore() {
    // Finds the first rank that is still out of reach; the one before it has been earned. A score
    // of exactly 150 stops at the rank for 300 and so earns Cell_Cleaner. Below 50 there is none
    // before it.
    const auto* beyond = std::ranges::upper_bound(RANKS, actualScore_, {}, &Rank::score);
    if (beyond == RANKS.begin()) {
        logLine("No rank yet");
        return;
    }
    const std::string_view rank = std::prev(beyond)->id;
    if (isSupported_) {
        service().reportAchievement(std::string(rank), {});
    }
    Achievements::setUpLKlevelAchieved(rank);
}

} // namespace larkmoor
