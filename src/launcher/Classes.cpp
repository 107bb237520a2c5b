/*
 * Registers the two promotion window classes with the library, each under a name that matches its
 * C++ class.
 */
#include "launcher/Classes.hpp"

#include "launcher/QuillmoorCrossProm.hpp"
#include "launcher/SubscriptionWinPromoLK.hpp"
#include "platform/assets/Library.hpp"

namespace larkmoor {

void addLauncherClasses(Library& library) {
    library.addClass<QuillmoorCrossProm>("QuillmoorCrossProm");
    library.addClass<SubscriptionWinPromoLK>("SubscriptionWinPromoLK");
}

} // namespace larkmoor
