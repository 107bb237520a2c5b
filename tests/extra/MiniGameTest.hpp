#pragma once

#include "extra/first/LevelContainerExtra.hpp"
#include "platform/assets/Library.hpp"
#include "platform/input/Input.hpp"
#include "playtest/solvers/MiniGames.hpp"
#include "support/Support.hpp"

namespace larkmoor {

/// A mini-game's window by itself, in an empty container on top of the games menu.
class MiniGameTest : public GameTest {
protected:
    void SetUp() override { addContainer(); }

    void addContainer() {
        game.wait(2);
        container = std::make_shared<LevelContainerExtra>();
        logOf([this] { run().stage().addChild(container); }); // it has no frame "Menu"
    }

    template <class T = Clip>
    T& open(const std::string& source, const std::string& symbol) {
        loadNow(game, assetPath("library/extra/" + source));
        T& opened = container->addChild(makeSymbol<T>(symbol));
        game.wait(0.1);
        return opened;
    }

    /// Counts an event of the container in `heard`.
    void count(std::string_view event) {
        container->listen(event, {this, [this] { ++heard; }});
    }

    static Input& input() { return run().input(); }

    std::shared_ptr<LevelContainerExtra> container;
    int heard = 0;
};

} // namespace larkmoor
