#include "scenes/Level04_frame02.hpp"

namespace larkmoor {

Level04_frame02::Level04_frame02()
    : Scene("Level04", AssetKey::LEVEL_04_FRAME02, {{"_bg"}, {"cassetto"}, {"cacciavite"}}) {}

void Level04_frame02::applyProgress() {
    hear("cassetto_move", {this, &Level04_frame02::cassettoAperto});
    hear("cacciavite_pick", {this, [this] { reach(Flag::CACCIAVITE); }});
}

/// The drawer is pulled out. That is not saved, so in a later run it may open on nothing.
void Level04_frame02::cassettoAperto() const {
    if (!Achievements::has(Flag::CACCIAVITE)) {
        child("cacciavite_pick").moveTo(child("cassetto_move").position());
        show("cacciavite_pick");
        show("cacciavite");
        hide("cassetto_move");
        playSound(Sound::APRI_CASSETTO);
    }
}

} // namespace larkmoor
