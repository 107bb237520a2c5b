#pragma once

#include "episodes/Main.hpp"

namespace larkmoor::episodes::cellarwick {

/// Something that plays over the whole episode. It takes every tap from the moment that it starts
/// to load: a save slipped in there would hold neither the item just used nor the step that it led
/// to.
class CutScene : public Container {
protected:
    explicit CutScene(Main& main) : main_(main) {
        addChild(std::make_shared<Bitmap>(STAGE_WIDTH, STAGE_HEIGHT));
    }

    /// Joins the overlay. False if it is there already.
    bool cover() {
        if (parent() != nullptr) {
            return false;
        }
        main_.animations->addChild(shared(*this));
        return true;
    }

    Main& main() const { return main_; }

private:
    Main& main_;
};

} // namespace larkmoor::episodes::cellarwick
