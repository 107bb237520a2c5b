#pragma once

#include "extra/Cellarwick/CutScene.hpp"

namespace larkmoor::episodes::cellarwick {

/// A close-up of an object over a blurred still. The object has a view on each frame, and dragging
/// it sideways turns it. The story closes it by taking it off the overlay.
class ObjectInteraction : public CutScene {
public:
    explicit ObjectInteraction(Main& main) : CutScene(main) {}

    /// Does nothing while it is loading or open.
    void startInteraction(std::string_view key);

private:
    void objInteractAssetLoaded(const std::shared_ptr<Clip>& movie);
    void beginTurning(Event& press);
    void removeInteractivity();
    void turnTable(Event& move);

    Clip* object_ = nullptr;
    double startingPointX_ = 0;
    int moves_ = 0; ///< towards the next view, in either direction
};

} // namespace larkmoor::episodes::cellarwick
