#pragma once

#include "platform/display/Container.hpp"

namespace larkmoor {

enum class Look { Up = 1, Over, Down };

/// A push button: it shows one of three looks by what the pointer does, and takes taps as a whole.
class Button : public Container {
public:
    Button();

    /// Adds a child that shows only in those looks.
    void addLook(const std::shared_ptr<DisplayObject>& art, std::vector<Look> looks);

    Look look() const { return look_; }

private:
    struct Part {
        Watched<DisplayObject> art;
        double alpha;
        std::vector<Look> looks;
    };

    void show(Look look);

    std::vector<Part> parts_;
    Look look_ = Look::Up;
};

} // namespace larkmoor
