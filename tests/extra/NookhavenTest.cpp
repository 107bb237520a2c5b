/*
 * Tests the texts and the sound player of the Nookhaven demo. The text tables are first checked
 * directly, for their languages and for fitting a field, and then through init, getDialog and
 * getMessage, whose answers are compared with the same table read by itself. The language is
 * settled once a run, so each language needs a restart. The sound player is judged by what the
 * device played, how often the callback came and whether anything was logged.
 */
#include "extra/Devedadizeri/LanguageManagerNookhaven.hpp"
#include "extra/Devedadizeri/Services.hpp"
#include "platform/display/TextField.hpp"
#include "story/TextTable.hpp"
#include "support/Support.hpp"

#include <set>

namespace larkmoor {
namespace {

namespace texts = Devedadizeri::LanguageManagerNookhaven;

const std::set<std::string_view> LANGUAGES{"en", "it", "fr", "de",    "ru",    "es",
                                           "pt", "ja", "ko", "zh-CN", "zh-TW", "tr"};

struct Nookhaven : GameTest {};

TEST_F(Nookhaven, BothTablesAreWholeInEveryLanguage) {
    for (const std::string_view table : {"nookhaven-messages", "nookhaven-dialogues"}) {
        std::set<std::string_view> languages;
        for (const TextFile& file : textFiles()) {
            if (file.table == table) {
                languages.insert(file.language);
            }
        }
        // Comparing whole sets catches a language too many as well as a missing one.
        EXPECT_EQ(languages, LANGUAGES) << table;
    }
    TextField field({.size = 18}, Rect{0, 0, 760, 200});
    expectTableFits("nookhaven-messages", 12, 42, field, 3);
    expectTableFits("nookhaven-dialogues", 12, 72, field);
}

TEST_F(Nookhaven, TextsComeOnlyAfterInitAndInOneLanguageForTheRun) {
    struct Case {
        std::string device;
        std::string texts;
        int messages;
    };
    // Codes must match exactly: "zh" and "IT" have no table of their own and get English. English
    // has 45 messages and the other tables here 42, so the last one is at 44 or at 41 and the next
    // index gives nothing.
    for (const auto& [language, file, messages] :
         {Case{"it", "it", 42}, Case{"ja", "ja", 42}, Case{"zh-CN", "zh-CN", 42},
          Case{"en", "en", 45}, Case{"zh", "en", 45}, Case{"IT", "en", 45}}) {
        device.device.language = language;
        game.restart();
        // Also shows that the restart dropped the texts of the case before.
        EXPECT_EQ(texts::getDialog(0), std::nullopt) << "no text before init";
        EXPECT_EQ(texts::getMessage(0), std::nullopt);

        texts::init();
        // The second init must keep the first language, though the device now says French.
        device.device.language = "fr"; // asked once a run
        texts::init();
        const TextTable lines("nookhaven-dialogues", file);
        const TextTable remarks("nookhaven-messages", file);
        EXPECT_EQ(texts::getDialog(0), lines[0]) << language;
        EXPECT_EQ(texts::getDialog(71), lines[71]) << language;
        EXPECT_EQ(texts::getMessage(messages - 1), remarks[messages - 1]) << language;
        // The dialogues run from 0 to 71; these are the indices just outside.
        for (const int beyond : {-1, 72}) {
            EXPECT_EQ(texts::getDialog(beyond), std::nullopt) << language << ' ' << beyond;
        }
        EXPECT_EQ(texts::getMessage(messages), std::nullopt) << language;
    }
}

TEST_F(Nookhaven, TheSoundPlayerPlaysOnlyTheDemosOwnFilesAndNeverHoldsUpItsCaller) {
    struct Case {
        std::string name;
        bool withCallBack;
        std::string plays; ///< empty for nothing
    };
    const std::string titleCard = "../GameAssets/Nookhaven/Sounds/titleCard.mp3";
    // Only a plain name of a file in the demo's own folder is played. Names that climb out of it,
    // start at the root or are empty play nothing and are logged. With a callback even the good
    // name stays silent, without a log.
    const std::vector<Case> cases{
        {"titleCard.mp3", false, titleCard},
        {"titleCard.mp3", true, ""},
        {"missing.mp3", false, ""},
        {"../../sounds/achievement.mp3", false, ""},
        {"../../sounds/achievement.mp3", true, ""},
        {"../Sounds/../../sounds/achievement.mp3", false, ""},
        {"/GameAssets/sounds/achievement.mp3", false, ""},
        {"..", false, ""},
        {"", false, ""},
    };
    const Devedadizeri::SoundPlayer player;
    for (const Case& one : cases) {
        const std::string& name = one.name;
        device.sound.played.clear();
        int calls = 0;
        const Callback callBack{this, [&] { ++calls; }};
        Devedadizeri::Sound sound;
        const std::string log =
            logOf([&] { player.playSound(sound, name, one.withCallBack ? callBack : Callback{}); });
        // No time passes after playSound, so the callback must have come before it returned, and
        // just once, even for a name that was refused.
        EXPECT_EQ(calls, one.withCallBack ? 1 : 0) << name;
        EXPECT_EQ(device.sound.played, one.plays.empty() ? Record{} : Record{one.plays}) << name;
        EXPECT_EQ(log.empty(), name.starts_with("titleCard")) << name << ": " << log;
    }
}

} // namespace
} // namespace larkmoor
