#pragma once

#include "adventure/Inventario.hpp"

namespace larkmoor {

/// What lies over a running section: the item column and the options panel.
class guiMC : public Clip {
public:
    Inventario& inventarioMC() const { return child<Inventario>("inventarioMC"); }
};

} // namespace larkmoor
