#pragma once

#include <string>
#include <string_view>

/// The places at which a publisher's services would be told what the player does. In this edition
/// nothing leaves the device.
namespace larkmoor {

class Analytics {
public:
    static constexpr std::string_view TRACKING = "tracking";

    void init() {}
    void performanceTracking(std::string_view /*mark*/) {}
    void registerGameSection(std::string_view /*section*/) {}
    /// Keeps the mark as the launcher's `lastAchievement`.
    void analyticsTracking(std::string_view mark);
    void getShowHintsValue() {}
};

class PushNotificationsLK {
public:
    void init() {}
    /// Opens the studio's newsletter page.
    void requestAuthorisation();
};

} // namespace larkmoor
