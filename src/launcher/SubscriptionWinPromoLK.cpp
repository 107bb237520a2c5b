/*
 * Hides the window on a tap of its close or download clip, and for the latter also opens the
 * subscription page.
 */
#include "launcher/SubscriptionWinPromoLK.hpp"

#include "launcher/Outreach.hpp"
#include "platform/Run.hpp"
#include "platform/services/Services.hpp"

namespace larkmoor {

SubscriptionWinPromoLK::SubscriptionWinPromoLK() {
    listen(events::TAP, {this, &SubscriptionWinPromoLK::onTap});
}

void SubscriptionWinPromoLK::onTap(Event& tap) {
    if (tap.target->name == "_closeBTN") {
        visible = false;
    } else if (tap.target->name == "_downloadBTN") {
        visible = false;
        const bool isAndroid = run().services().device.isMadeBy("Android");
        // A device that is neither Android nor iOS gets the iOS page.
        openLink(isAndroid ? "subscriptionPage/android" : "subscriptionPage/ios");
    }
}

} // namespace larkmoor
