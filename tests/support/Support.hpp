#pragma once

#include "platform/assets/AssetFolder.hpp"
#include "platform/display/Stage.hpp"
#include "playtest/Solvers.hpp"

#include <gmock/gmock.h>

#include <initializer_list>
#include <ostream>

namespace larkmoor {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A folder that goes with the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& inside) const {
        return path_ / inside;
    }

private:
    std::filesystem::path path_;
};

/// An asset folder that a test may damage: the files of a real one, which it leaves whole.
class ScratchAssets : public TempFolder {
public:
    explicit ScratchAssets(const std::filesystem::path& original);

    void remove(const std::string& file) const;
    void cutOff(const std::string& file) const;
    void garble(const std::string& file) const;
};

/// What the game logs while `steps` run.
std::string logOf(const std::function<void()>& steps);

/// Loads a movie and waits for it.
std::shared_ptr<Clip> loadNow(playtest::Playtest& game, const std::string& path);

/// The mean difference of two pictures of one size within a rectangle, in levels of 255.
double difference(const Surface& a, const Surface& b, const Rect& within);

/// Expects so many languages in a table of texts/, each with so many texts (and English with a few
/// more of its own, if so told), none of them left in English and all fitting the field.
void expectTableFits(std::string_view table, int languages, std::size_t texts, TextField& field,
                     std::size_t onlyInEnglish = 0);

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

/// The whole game, on assets that the test may damage. It has just been started on an empty store.
class GameTest : public testing::Test, public Owner {
protected:
    /// Starts the game again, as one that has saved this JSON object in the main store.
    void restartWith(const std::string& progress);
    /// Plays script commands, and fails the test at the first that fails.
    void play(const std::string& commands);
    /// Plays a script of tests/walkthroughs/.
    void walk(const std::string& script, playtest::Solvers solvers = playtest::gameSolvers());
    /// Plays it with these puzzles left to their skip buttons, each tapped once its countdown lets
    /// it, and the dialog that may follow tapped away. Gives how many skips it took.
    int walkSkipping(const std::string& script, std::initializer_list<const char*> puzzles);
    /// Plays so many more of its steps. Gives true if it came to its end before that.
    bool walkSteps(const std::string& script, int steps);
    /// Plays it to its end, killing the game the moment that a step is done. The last one must be
    /// done for good: what shows only until the next start goes after it.
    void walkWithRestarts(const std::string& script);

    TempFolder data;
    ScratchAssets assets{defaultAssetFolder()};
    playtest::Playtest game{{.dataFolder = data.path(), .assetFolder = assets.path()}};
    RecordingServices& device = game.device();
};

/// A run with an empty stage, a screen pixel to the stage unit, and the fixtures as its assets.
class PlatformTest : public testing::Test, public Owner {
protected:
    PlatformTest();

    /// A named container with a filled rectangle in it.
    static Container& addBox(Container& parent, const std::string& name, const Rect& rect,
                             Colour colour = WHITE);
    static Stage& stage() { return run().stage(); }

    /// 0xRRGGBB on the screen.
    std::uint32_t colourAt(int x, int y) {
        return game.screenshot().row(y)[std::size_t(x)] & 0xffffff;
    }
    /// A callback that adds the word to `story`.
    template <class Call = Callback>
    Call telling(const std::string& word) {
        const auto& teller = tellers_.emplace_back(std::make_unique<Owner>());
        return {teller.get(), [this, word] { story.push_back(word); }};
    }

    TempFolder data;
    ScratchAssets assets{FIXTURE_ASSETS};
    playtest::Playtest game;
    Record story;

private:
    std::vector<std::unique_ptr<Owner>> tellers_;
};

} // namespace larkmoor
