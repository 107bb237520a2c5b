#include "app/App.hpp"

namespace larkmoor {

void startApp() {}

} // namespace larkmoor
