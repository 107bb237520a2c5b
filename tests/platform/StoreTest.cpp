/*
 * Checks a store of named values that is kept in a JSON file, with a `.good` copy to fall back on
 * and `.damaged-N` files for what was set aside. The tests write damaged files by hand, open a
 * store on them, and compare the values, the log and the files left behind. Later ones make the
 * saving itself fail or kill the process in the middle of it. Where a test reads the file while
 * the store that flushed it still lives, `waitForWrites` comes first. The file also replaces
 * `fsync` for the whole test program.
 */
#include "platform/services/Store.hpp"

#include "support/Support.hpp"

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

/// What a file held each time that a folder was synced, while a test watches.
struct FolderSyncs {
    // Guards the fields below, since a sync may come from a thread other than the test's.
    std::mutex mutex;
    // Empty while no test is watching.
    std::filesystem::path file;
    // The folder's inode number, with the file's contents at that moment or an empty text if there
    // was no file.
    std::vector<std::pair<ino_t, std::string>> seen;
} folderSyncs;

} // namespace

/// Stands in for the system's, to see what is synced: nothing else shows it short of a power cut.
extern "C" int fsync(int descriptor) {
    // Finds the next definition after this one, which is the system's. Calling `fsync` by name
    // here would call this function again without end.
    static const auto systems = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    // Syncs of plain files are passed on without being recorded.
    if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        const std::scoped_lock lock(folderSyncs.mutex);
        if (!folderSyncs.file.empty()) {
            std::error_code none;
            const bool there = std::filesystem::exists(folderSyncs.file, none);
            folderSyncs.seen.emplace_back(status.st_ino,
                                          there ? larkmoor::readFile(folderSyncs.file) : "");
        }
    }
    return systems(descriptor);
}

namespace larkmoor {
namespace {

struct Stores : testing::Test {
    void save(std::int32_t score) const {
        Store store(file);
        store.set("SCORE", score);
        store.flush();
    }

    // Has to stay above `file`, whose initial value is made from it.
    TempFolder folder;
    std::filesystem::path file = Store::fileFor(folder / "made/on/demand", "Progress");
};

TEST_F(Stores, KeepFourKindsOfValueAndKeysThatTheyDoNotKnow) {
    replaceFile(file, R"({"FUTURE": {"deep": [1.5]}, "HUGE": 99999999999})");
    {
        Store store(file);
        store.set("FLAG", true);
        store.set("SCORE", -50);
        store.set("ROOM", "Level01");
        store.set("ITEMS", Store::List{"tazza", "leva"});
        store.flush();
        // Set after the flush and lost with the store at the end of this block: going out of scope
        // does not save it.
        store.set("UNFLUSHED", true);
    }
    Store store(file);
    EXPECT_EQ(store.boolean("FLAG"), true);
    EXPECT_EQ(store.integer("SCORE"), -50);
    EXPECT_EQ(store.text("ROOM"), "Level01");
    EXPECT_EQ(store.list("ITEMS"), (Store::List{"tazza", "leva"}));
    EXPECT_FALSE(store.has("UNFLUSHED"));
    // Asking for the wrong kind gives no value. `HUGE` is a number, but does not fit into 32 bits.
    EXPECT_FALSE(store.integer("ROOM") || store.integer("HUGE") || store.list("FLAG") ||
                 store.text("ITEMS"));
    // The key that the store does not know has survived a flush, with its nested value.
    EXPECT_THAT(readFile(file), HasSubstr("1.5"));

    store.clear();
    EXPECT_TRUE(Store(file).empty());
}

TEST_F(Stores, NameAValueOfAnotherKindOnceAndKeepTheFileBeforeReplacingIt) {
    const std::string before =
        R"({"ITEMS": ["tazza", 5], "ROOM": 3, "SCORE": "25600", "HUGE": 99999999999})";
    replaceFile(file, before);
    Store store(file);
    const auto read = [&] {
        // A list with a stray entry keeps the entries that are strings.
        EXPECT_EQ(store.list("ITEMS"), Store::List{"tazza"});
        EXPECT_FALSE(store.text("ROOM") || store.integer("SCORE") || store.integer("HUGE"));
    };
    const std::string log = logOf(read);
    for (const std::string key : {"ITEMS", "ROOM", "SCORE", "HUGE"}) {
        EXPECT_THAT(log, HasSubstr(file.string() + ": " + key + " holds ")) << key;
    }
    EXPECT_EQ(logOf(read), "") << "one line for each key is enough";

    // `ROOM` held a number, so writing a text over it would lose something. That is what makes the
    // flush keep the old file under another name first.
    store.set("ROOM", std::string("Level02"));
    store.set("SCORE", 7);
    const auto flush = [&] {
        store.flush();
        Store::waitForWrites();
    };
    EXPECT_THAT(logOf(flush), HasSubstr(file.string() + ".damaged-1"));
    EXPECT_EQ(readFile(file.string() + ".damaged-1"), before);
    EXPECT_EQ(Store(file).text("ROOM"), "Level02");

    store.set("SCORE", 8);
    EXPECT_EQ(logOf(flush), "") << "replacing a value of its own kind is usual";
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-2"));
}

TEST_F(Stores, SetAGarbledFileAsideAndGoOnWithTheLastGoodCopy) {
    save(7);
    int count = 0;
    for (const std::string garbage : {"{\"SCORE\": 8", "", "[1, 2]", "\xff\xfe"}) {
        replaceFile(file, garbage);
        // Opening the store is enough to set the file aside; no flush is needed. The 7 comes from
        // the copy that `save` left.
        EXPECT_THAT(logOf([&] { EXPECT_EQ(Store(file).integer("SCORE"), 7); }),
                    HasSubstr(file.string()));
        EXPECT_EQ(readFile(file.string() + ".damaged-" + std::to_string(++count)), garbage);
    }
}

TEST_F(Stores, SetAsideAFileNestedDeeperOrFarLargerThanAnyThatTheGameWrites) {
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    const auto repeated = [](const std::string& part, int times) {
        // Each part is followed by a comma, the last one too, which is why the caller below adds a
        // final 0 before it closes the list.
        std::string whole;
        for (int time = 0; time < times; ++time) {
            whole += part + ',';
        }
        return whole;
    };
    // What a later version might add is kept, up to sixteen levels with the object around it.
    const std::string kept = nested(15);
    // The first makes 17 levels with the object around it, one too many. The second is a string of
    // 3145728 characters. The third reaches only 16 levels, so it must be refused for its size
    // when printed.
    const std::vector<std::string> damaged{
        nested(16),
        '"' + std::string(std::size_t(3) << 20, 'x') + '"',
        // A tenth of a megabyte, and two spaces a level would make megabytes of it at every flush.
        '[' + repeated(nested(14), 4000) + "0]",
        // Printing it would need more stack than there is.
        nested(100'000),
    };
    int count = 0;
    for (const std::string& future : damaged) {
        SCOPED_TRACE(future.substr(0, 40));
        // Renews the good copy, since the round before ended with a score of 9.
        save(7);
        const std::string contents = R"({"FUTURE": )" + future + R"(, "SCORE": 8})";
        replaceFile(file, contents);
        const auto playOn = [&] {
            Store store(file);
            EXPECT_EQ(store.integer("SCORE"), 7);
            store.set("SCORE", 9);
            store.flush();
            Store::waitForWrites();
        };
        EXPECT_THAT(logOf(playOn), HasSubstr("Cannot read " + file.string()));
        const std::string aside = file.string() + ".damaged-" + std::to_string(++count);
        // Comparing inside a plain condition keeps megabytes of text out of a failure message.
        EXPECT_TRUE(std::filesystem::exists(aside) && readFile(aside) == contents);
        EXPECT_EQ(Store(file).integer("SCORE"), 9);
        // So short a file shows that the refused value was not carried over.
        EXPECT_LT(std::filesystem::file_size(file), 100);
    }

    replaceFile(file, R"({"FUTURE": )" + kept + R"(, "SCORE": 8})");
    EXPECT_EQ(logOf([&] { save(9); }), "");
    EXPECT_EQ(nlohmann::json::parse(readFile(file))["FUTURE"].dump(), kept);
}

TEST_F(Stores, TakeAValueOfTheKindAskedForFromTheLastGoodCopy) {
    save(7);
    const std::string damaged = R"({"FLAG": 1, "FUTURE": 1, "ITEMS": 5, "MIXED": ["tazza", 5],
        "NUMBERS": [1, 2], "ROOM": ["Level02"], "SCORE": "7", "SET": 5, "STILL": 3, "GONE": 3})";
    replaceFile(file, damaged);
    replaceFile(file.string() + ".good", R"({"FLAG": true, "FUTURE": 2, "ITEMS": ["tazza", "leva"],
        "MIXED": ["tazza", "leva"], "NUMBERS": ["leva"], "ROOM": "Level02", "SCORE": 7,
        "SET": "Level03", "STILL": 4})");
    Store store(file);
    // A value set in this run is newer than both files, so the text under `SET` in the copy must
    // not come back.
    store.set("SET", 6);
    const auto read = [&] {
        EXPECT_EQ(store.boolean("FLAG"), true);
        EXPECT_EQ(store.list("ITEMS"), (Store::List{"tazza", "leva"}));
        // A list that is only partly readable gives way to the whole list in the copy.
        EXPECT_EQ(store.list("MIXED"), (Store::List{"tazza", "leva"}));
        EXPECT_EQ(store.list("NUMBERS"), Store::List{"leva"});
        EXPECT_EQ(store.text("ROOM"), "Level02");
        EXPECT_EQ(store.integer("SCORE"), 7);
        // `SET` is now a number, `STILL` is of the wrong kind in the copy too, and `GONE` is
        // missing from it.
        EXPECT_FALSE(store.text("SET") || store.text("STILL") || store.list("GONE"));
    };
    std::istringstream log(logOf(read));
    std::map<std::string, std::string> lines;
    for (std::string line; std::getline(log, line);) {
        // Files each line under the path and key before " holds ", so the lines may come in any
        // order.
        lines[line.substr(0, line.find(" holds "))] = line;
    }
    for (const std::string key : {"FLAG", "ITEMS", "MIXED", "NUMBERS", "ROOM", "SCORE"}) {
        EXPECT_THAT(lines[file.string() + ": " + key], HasSubstr(file.string() + ".good holds "));
    }
    for (const std::string key : {"SET", "STILL", "GONE"}) {
        EXPECT_THAT(lines[file.string() + ": " + key], HasSubstr("counts as unset"));
    }
    // Six keys taken from the copy and three unset. `FUTURE` was not asked for, so it has no line.
    EXPECT_EQ(lines.size(), 9);

    store.flush();
    Store::waitForWrites();
    EXPECT_EQ(readFile(file.string() + ".damaged-1"), damaged);
    const auto reopened = [&] {
        const Store again(file);
        EXPECT_EQ(again.list("ITEMS"), (Store::List{"tazza", "leva"}));
        EXPECT_EQ(again.integer("SCORE"), 7);
        EXPECT_EQ(again.integer("SET"), 6);
    };
    // The flush wrote the list taken from the copy into the file, so reading it again needs no
    // help.
    EXPECT_THAT(logOf(reopened), Not(HasSubstr("ITEMS")));
    EXPECT_THAT(readFile(file), HasSubstr(R"("FUTURE": 1,)")) << "a key that is not read stays";
}

TEST_F(Stores, SyncTheFolderOnceTheFileHasItsNewName) {
    // Saved before the watch begins, so that a sync made before the file is replaced would record
    // the old score.
    save(7);
    {
        // The lock must be released before the next save, because `fsync` above takes the same
        // mutex.
        const std::scoped_lock lock(folderSyncs.mutex);
        folderSyncs.file = file;
    }
    save(8);
    const std::scoped_lock lock(folderSyncs.mutex);
    folderSyncs.file.clear();
    struct stat folder {};
    ASSERT_EQ(stat(file.parent_path().c_str(), &folder), 0);
    EXPECT_THAT(folderSyncs.seen, Contains(std::pair(folder.st_ino, readFile(file))));
}

TEST_F(Stores, NameTheFileThatCouldNotBeSaved) {
    save(7);
    std::filesystem::remove(file.string() + ".good");
    // A folder under the copy's name cannot be replaced by a file, so the copy fails while the
    // main file is still saved.
    std::filesystem::create_directory(file.string() + ".good");
    const std::string log = logOf([&] { save(8); });
    EXPECT_THAT(log, HasSubstr("Cannot save " + file.string() + ".good: "));
    EXPECT_THAT(log, Not(HasSubstr("Cannot save " + file.string() + ": ")));
    EXPECT_EQ(Store(file).integer("SCORE"), 8);
}

TEST_F(Stores, LeaveTheOldFileWholeWhenTheDiskIsFull) {
    save(7);
    // Runs in a child process, where the limit and the ignored signal cannot affect the other
    // tests.
    const auto saveOnFullDisk = [&] {
        Store store(file);
        store.set("LONG", std::string(100'000, 'x'));
        // By default this signal ends the process. When it is ignored, a write beyond the limit
        // fails with an error that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{10'000, 10'000};
        setrlimit(RLIMIT_FSIZE, &limit);
        store.flush();
        // Needed because `_exit` runs no destructors and would cut off a write still under way.
        Store::waitForWrites();
        _exit(store.has("LONG") ? 0 : 1);
    };
    EXPECT_EXIT(saveOnFullDisk(), testing::ExitedWithCode(0), "Cannot save .*Progress.json");
    EXPECT_EQ(readFile(file), "{\n  \"SCORE\": 7\n}\n");
}

TEST_F(Stores, AreOldOrNewWheneverTheProcessIsKilled) {
    // Long enough to make a write take time, and tied to the score: 27 gives the letter b. A file
    // mixed from two saves would not match.
    const auto ballastFor = [](int score) { return std::string(50'000, char('a' + score % 26)); };
    int lastScore = 0;
    int killsWhileWriting = 0;
    for (int round = 0; round < 60 || lastScore < 60; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            Store store(file);
            // The child does not leave this loop; only the kill ends it.
            for (int score = lastScore + 1;; ++score) {
                store.set("SCORE", score);
                store.set("BALLAST", ballastFor(score));
                store.flush();
            }
        }
        // Moves the kill from 8000 microseconds in the first round to 31423 in the sixtieth, so
        // that it falls at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(8000 + round * 397));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone before its files are looked at.
        waitpid(writer, nullptr, 0);
        // A half-written temporary file shows that the kill came in the middle of a flush.
        for (const std::string& copy : {file.string(), file.string() + ".good"}) {
            // Removing also clears the leftovers, so that each is counted for one round only.
            killsWhileWriting += int(std::filesystem::remove(copy + ".tmp"));
        }

        const auto check = [&] {
            const Store store(file);
            const int score = store.integer("SCORE").value_or(0);
            // The score may stand still if the kill came before the first new save, but it must
            // not go back.
            EXPECT_GE(score, lastScore);
            EXPECT_TRUE(score == 0 || store.text("BALLAST") == ballastFor(score));
            lastScore = score;
        };
        ASSERT_EQ(logOf(check), "") << "the file itself must be whole, with no help from the copy";
    }
    EXPECT_GE(killsWhileWriting, 5) << "too few kills came while a file was being written";
}

} // namespace
} // namespace larkmoor
