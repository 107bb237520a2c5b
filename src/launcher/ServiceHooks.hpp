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
    void registerTutorial(bool /*begin*/) {}
    /// Keeps the mark as the launcher's `lastAchievement`.
    void analyticsTracking(std::string_view mark);
    void getShowHintsValue() {}
};

class AttributionAnalytics {
public:
    void init() {}
    void logEvent(std::string_view /*eventName*/, std::string_view /*value*/) {}
};

class PushNotificationsLK {
public:
    void init() {}
    void authorisationStatus() {}
    /// Opens the studio's newsletter page.
    void requestAuthorisation();
    void registerDevice() {}
    void unregister() {}
    void setBadgeNumber() {}
    void openDeviceSettings() {}
    void subscribeToTopic(std::string_view /*topic*/ = "news") {}
    void unsubscribeFromTopic() {}
    void setupInAppMessaging() {}
    void suppressMessages() {}
    void triggerEvent() {}
};

} // namespace larkmoor
