#pragma once

#include "platform/display/Container.hpp"

namespace larkmoor {

/// All that takes taps at one moment, and where. It is good until the tree next changes.
class HitMap {
public:
    struct Spot {
        const DisplayObject* art;
        Container* target; ///< who gets a tap on it
        Projection toStage;
        Rect box; ///< on the stage
        /// The objects around it, itself too, whose window or mask may cut it.
        std::vector<const DisplayObject*> cutBy;
    };

    explicit HitMap(Container& stage);

    /// The innermost container that takes a tap there, topmost first; the stage if none does.
    Container& targetAt(Point point) const;
    /// The spot that decides it; null if there is none.
    const Spot* spotAt(Point point) const;

    /// Topmost first.
    const std::vector<Spot>& spots() const { return spots_; }

private:
    void collect(DisplayObject& object, const Matrix3D& placement, Container* target, bool isWhole);

    Container& stage_;
    std::vector<Spot> spots_;
    std::vector<const DisplayObject*> cutters_;
};

} // namespace larkmoor
