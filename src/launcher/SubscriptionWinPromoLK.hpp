#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// The window that leads to the store page of the studio's subscription app.
class SubscriptionWinPromoLK : public Clip {
public:
    SubscriptionWinPromoLK();

private:
    void onTap(Event& tap);
};

} // namespace larkmoor
