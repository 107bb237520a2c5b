#pragma once

#include <string_view>

namespace larkmoor {

struct SoundEffect {
    std::string_view file; ///< in sounds/, without ".mp3"
};

namespace Sound {
constexpr SoundEffect OBJECT_PICK{"PickSound"};
constexpr SoundEffect SOLVED{"achievement"};
constexpr SoundEffect CLICK{"ClickSound"};
constexpr SoundEffect KEYCODE_SOLVED{"access_granted"};
constexpr SoundEffect MUG_ON_BARS{"mugs"};
constexpr SoundEffect GUARD_ANIM{"WalkingOpenCell"};
constexpr SoundEffect MAZZATA_GUARD{"ColpoBarra"}; ///< a blow
constexpr SoundEffect OPEN_MANHOLE{"ManholeCover"};
constexpr SoundEffect COMPUTER_OK{"ComputerOK"};
constexpr SoundEffect POWER_DOWN{"PowerDown"};
constexpr SoundEffect JAIL_OPEN{"JailDoor"};
constexpr SoundEffect HEY_SOUND{"HeySound"};
constexpr SoundEffect NO_SOUND{"NoSOUND"};
constexpr SoundEffect TEARING_PAPER{"TearingPaper"};
constexpr SoundEffect PAPER_SOUND{"PaperSound"};
constexpr SoundEffect APRI_CASSETTO{"OpenDrawer"}; ///< a drawer opens
constexpr SoundEffect CARDBOARD_SOUND{"CardboardSound"};
constexpr SoundEffect TOILETTE_SOUND{"ColpoSordo"};
constexpr SoundEffect LADDER_SOUND{"LadderSound"};
constexpr SoundEffect RUSTY_DOOR{"RustyDoor"};
constexpr SoundEffect WRAPPA_CAM{"CassetteTape"}; ///< the camera is taped over
constexpr SoundEffect USE_WELDER{"WeldingTorch"};
constexpr SoundEffect GAME_COMPLETED{"achievement"};
constexpr SoundEffect ACHIEVEMENT_WINDOW{"achievementWindowSound"};
} // namespace Sound

/// Plays an effect through the sound panel, if a section is running and its effects are on.
void playSound(SoundEffect effect);

} // namespace larkmoor
