#pragma once

#include "platform/display/Container.hpp"

namespace larkmoor::glimmerbox {

/// Covers the view. The puzzle queues it, and passes frames and touches to the head of the queue.
class Popup : public Container {
public:
    virtual void Update() = 0;
    virtual void OnMouseDown() {}
    virtual void OnMouseMove() {}
    virtual void OnMouseUp() {}

    virtual bool IsEnd() const = 0;
    /// It needs no frames until it is touched.
    virtual bool isStill() const { return false; }
};

} // namespace larkmoor::glimmerbox
