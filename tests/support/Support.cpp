/*
 * Gives the tests their throwaway folders, their damaged assets and the means to drive and measure
 * a running game. The fixtures own a data folder and an asset folder, and start the game on these;
 * play and the walk methods then hand it script commands, from a string or from a walkthrough
 * file. Between restarts of the game the data folder is what carries progress over.
 */
#include "support/Support.hpp"

#include "platform/assets/Loader.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "playtest/Script.hpp"
#include "story/TextTable.hpp"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>

namespace larkmoor {

namespace fs = std::filesystem;

namespace {

fs::path walkthroughFile(const std::string& script) {
    return PROJECT_FOLDER "/tests/walkthroughs/" + script + ".txt";
}

} // namespace

TempFolder::TempFolder() {
    // mkdtemp writes the name it has chosen over the X's, so it needs a string that it may change.
    std::string name = (fs::temp_directory_path() / "larkmoor-test-XXXXXX").string();
    path_ = mkdtemp(name.data());
}

TempFolder::~TempFolder() {
    fs::remove_all(path_);
}

// The iterator gives a folder before what is in it, so each file finds its folder already made.
ScratchAssets::ScratchAssets(const fs::path& original) {
    // Hard links, as the game follows no link out of its asset folder; a copy where they cannot be.
    for (const auto& entry : fs::recursive_directory_iterator(original)) {
        const fs::path copy = *this / entry.path().lexically_relative(original);
        std::error_code elsewhere;
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else if (fs::create_hard_link(entry, copy, elsewhere); elsewhere) {
            fs::copy_file(entry, copy);
        }
    }
}

void ScratchAssets::remove(const std::string& file) const {
    ASSERT_TRUE(fs::remove(*this / file)) << file;
}

// The file may be a hard link, and bytes written into it in place would reach the original too, so
// the new content goes through replaceFile.
void ScratchAssets::cutOff(const std::string& file) const {
    const std::string whole = readFile(*this / file);
    replaceFile(*this / file, whole.substr(0, whole.size() / 2));
}

// Only the middle half is overwritten, bytes 25 to 74 of 100, so the length and the first quarter
// stay as they were.
void ScratchAssets::garble(const std::string& file) const {
    std::string bytes = readFile(*this / file);
    for (std::size_t i = bytes.size() / 4; i < bytes.size() * 3 / 4; ++i) {
        bytes[i] = char(i * 37);
    }
    replaceFile(*this / file, bytes);
}

// The capture has to end on every way out, as googletest allows only one at a time. If a step
// throws, what was logged so far goes to the real stderr before the exception travels on.
std::string logOf(const std::function<void()>& steps) {
    testing::internal::CaptureStderr();
    try {
        steps();
    } catch (...) {
        std::cerr << testing::internal::GetCapturedStderr();
        throw;
    }
    return testing::internal::GetCapturedStderr();
}

// The callback writes to a local variable, so it is tied to an Owner that lives only as long as
// this call. The result is null if the movie has not arrived within LOAD_SECONDS.
std::shared_ptr<Clip> loadNow(playtest::Playtest& game, const std::string& path) {
    Owner waiting;
    std::shared_ptr<Clip> root;
    loadMovie(path, {&waiting, [&](std::shared_ptr<Clip> arrived) { root = std::move(arrived); }});
    game.wait(LOAD_SECONDS);
    return root;
}

// Averages over the three low bytes of each pixel and leaves the top byte out. One channel that is
// off by 30 in an area of 10 pixels gives 30 / (3 * 10) = 1. An empty rectangle gives 0 / 0, which
// passes no comparison.
double difference(const Surface& a, const Surface& b, const Rect& within) {
    const Surface first = a.cropped(within);
    const Surface second = b.cropped(within);
    const auto others = second.pixels();
    double sum = 0;
    std::size_t i = 0;
    for (const Pixel pixel : first.pixels()) {
        for (const int shift : {0, 8, 16}) {
            sum += std::abs(int(pixel >> shift & 0xff) - int(others[i] >> shift & 0xff));
        }
        ++i;
    }
    return sum / double(3 * i);
}

void expectTableFits(std::string_view table, int languages, std::size_t texts, TextField& field,
                     std::size_t onlyInEnglish) {
    constexpr std::size_t LONGEST_SHARED_TEXT = 12; // a name or a cry may be the same anywhere
    EXPECT_EQ(std::ranges::count(textFiles(), table, &TextFile::table), languages);
    const TextTable english(table, "en");
    for (const TextFile& file : textFiles()) {
        if (file.table != table) {
            continue;
        }
        const TextTable rows(table, file.language);
        EXPECT_EQ(rows.size(), texts + (file.language == "en" ? onlyInEnglish : 0))
            << table << ' ' << file.language;
        for (int i = 0; i < int(rows.size()); ++i) {
            field.setText(rows[i]);
            // A text of 12 or fewer may equal the English one; from 13 on, equality counts as
            // untranslated.
            const bool isLeftInEnglish = file.language != "en" && rows[i] == english[i] &&
                                         rows[i].size() > LONGEST_SHARED_TEXT;
            EXPECT_TRUE(!rows[i].empty() && !isLeftInEnglish && field.fits())
                << table << ' ' << file.language << ' ' << i << ": " << rows[i];
        }
    }
}

// googletest finds these by overload and uses them to show the values in its failure messages.
void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " by " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

void GameTest::restartWith(const std::string& progress) {
    replaceFile(data / "Larkmoor_Avanzamenti.json", progress);
    game.restart();
}

void GameTest::play(const std::string& commands) {
    playtest::Script script(game);
    std::istringstream lines(commands);
    // std::ws drops the indentation and any blank lines, so commands can be laid out freely in a
    // raw string.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        script.execute(line);
    }
}

void GameTest::walk(const std::string& script, playtest::Solvers solvers) {
    playtest::Script(game, std::move(solvers)).play(walkthroughFile(script));
}

int GameTest::walkSkipping(const std::string& script, std::initializer_list<const char*> puzzles) {
    int skips = 0;
    const auto skip = [&](playtest::Playtest& played) {
        while (played.shows("_Unlock")) {
            played.wait(10);
            if (played.reaches("_Unlock")) {
                played.tap("_Unlock");
                played.wait(1.5);
                ++skips;
                if (played.shows("_clickArea")) { // praise, or an opponent giving in
                    played.tapThroughDialog();
                }
            }
            // Ends the loop if the button shows but can never be tapped. ASSERT_LT returns from
            // this lambda alone, and the walk then goes on.
            ASSERT_LT(toSeconds(run().clock().now()), 30'000);
        }
    };
    playtest::Solvers solvers = playtest::gameSolvers();
    for (const char* puzzle : puzzles) {
        solvers[puzzle] = skip;
    }
    walk(script, solvers);
    return skips;
}

bool GameTest::walkSteps(const std::string& script, int steps) {
    return playtest::Script(game).playSteps(walkthroughFile(script), steps);
}

// Only saved progress outlives a round, so a step that is not saved is played again each time
// until the limit stops the loop.
void GameTest::walkWithRestarts(const std::string& script) {
    constexpr int MOST_STEPS = 200;
    for (int step = 0; !walkSteps(script, 1); ++step) {
        ASSERT_LT(step, MOST_STEPS) << "a step comes undone at every restart";
        game.restart();
    }
}

// The game takes the paths of data and assets, which are declared before it and so exist by then.
PlatformTest::PlatformTest()
    : game({.dataFolder = data.path(),
            .assetFolder = assets.path(),
            .width = 800,
            .height = 450,
            .workerThreads = 2,
            .start = [] {}}) {}

// The rectangle's position goes to the container and its size to the shape, so moving the
// container takes the fill along: {10, 20, 30, 40} puts the box at 10, 20 and its fill at 0, 0.
Container& PlatformTest::addBox(Container& parent, const std::string& name, const Rect& rect,
                                Colour colour) {
    const auto box = std::make_shared<Container>();
    box->name = name;
    box->moveTo(rect.origin());
    box->addChild(std::make_shared<Shape>(Rect{0, 0, rect.width, rect.height}, colour));
    return parent.addChild(box);
}

} // namespace larkmoor
