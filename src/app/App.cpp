#include "app/App.hpp"

#include "launcher/StartMainGameClass.hpp"
#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"

namespace larkmoor {

void startApp() {
    run().stage().addChild(std::make_shared<StartMainGameClass>());
}

} // namespace larkmoor
