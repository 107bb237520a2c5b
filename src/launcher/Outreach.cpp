/*
 * Reads the links and store pages from the settings and hands them to the platform's services,
 * which also take the requests for a rating.
 */
#include "launcher/Outreach.hpp"

#include "platform/Run.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/services/Services.hpp"

namespace larkmoor {

void openLink(const std::string& setting) {
    run().services().browser.open(run().settings()[setting]);
}

void shareThisGame() {
    // Every device not made by "iOS" is offered the Android page.
    const bool isIos = run().services().device.isMadeBy("iOS");
    run().services().shareSheet.share(
        "Larkmoor", run().settings()[isIos ? "storePage/ios" : "storePage/android"]);
}

void showReview() {
    StoreRating& rating = run().services().rating;
    rating.supportsInAppReview() ? rating.requestInAppReview() : rating.showRateDialog();
}

void askReview() {
    if (run().services().rating.state() == RatingState::Unasked) {
        showReview();
    }
}

} // namespace larkmoor
