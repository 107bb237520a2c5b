#pragma once

#include "platform/Run.hpp"
#include "platform/display/Clip.hpp"

#include <map>

namespace larkmoor {

class Levels;

/// The main adventure's scene switcher. It shows one scene at a time, makes each on the first visit
/// and keeps it for the run, and has the box in which the hero's remarks appear.
class LevelContainer : public Clip, public SingleInstance<LevelContainer> {
public:
    LevelContainer();

    /// Opens the help pages.
    Callback showHelp;

    /// By the id that an exit's name begins with. An unknown one is logged, and the scene stays.
    void goToLevel(std::string_view frame = "Level01");

    /// Shows the hero's remark on a hotspot or an item, if he has one, for 200 frames.
    void lookAt(std::string_view frameSelected);

    Clip& infoBox() const { return child("infoBox"); }

private:
    void inseritoInStage();
    void showMessage(const std::string& message);
    void countDown();

    const std::shared_ptr<Container> holder_ = std::make_shared<Container>();
    std::map<std::string, std::shared_ptr<Levels>, std::less<>> scenes_;
    int framesLeft_ = 0;
};

} // namespace larkmoor
