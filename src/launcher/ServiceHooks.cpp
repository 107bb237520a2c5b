/*
 * Records the latest tracking mark on the launcher, and answers an authorisation request by
 * opening the newsletter link.
 */
#include "launcher/ServiceHooks.hpp"

#include "launcher/Loading.hpp"
#include "launcher/Outreach.hpp"

namespace larkmoor {

void Analytics::analyticsTracking(std::string_view mark) {
    Loading::getInstance()->lastAchievement = mark;
}

void PushNotificationsLK::requestAuthorisation() {
    openLink("links/newsletter");
}

} // namespace larkmoor
