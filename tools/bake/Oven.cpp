/*
 * Bakes a folder in three steps: it plans all sources, makes the pictures and writes the assets.
 * The order matters, since Batch keeps pointers into the planned movies and fills them from
 * several threads, so a movie can be encoded only once bake() has returned. A recipe's fingerprint
 * names its cache file, which both merges equal recipes and lets a later run do without drawing.
 */
#include "bake/Oven.hpp"

#include "bake/Plan.hpp"
#include "platform/core/Files.hpp"

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

namespace larkmoor::bake {

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& contents) {
    try {
        // A file that already has these contents is not touched, so its modification time stays as
        // it was.
        if (!fs::exists(file) || readFile(file) != contents) {
            replaceFile(file, contents);
        }
    } catch (const FileError& error) {
        throw BakeError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void removeOthers(const fs::path& folder, std::string_view extension,
                  const std::set<fs::path>& kept) {
    // Collected first, because deleting under a running directory iterator leaves open what it
    // visits next. Paths are compared as they are spelled, so those in kept must start with the
    // same folder.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension && !kept.contains(entry.path())) {
            stale.push_back(entry.path());
        }
    }
    for (const fs::path& file : stale) {
        fs::remove(file);
    }
}

/// The pictures to be made, each once however many places want it.
class Batch {
public:
    explicit Batch(fs::path cache) : cache_(std::move(cache)) {}

    // Takes over the contents of a recipe that is new. The place behind into must not move before
    // bake() is done, since its address is kept.
    void add(Recipe& recipe, BakedPicture& into) {
        // A fingerprint of 0x2a gives the name 000000000000002a.picture.
        const fs::path file = cache_ / fmt::format("{:016x}{}", recipe.fingerprint(), EXTENSION);
        const auto [entry, isNew] = jobByFile_.emplace(file, jobs_.size());
        if (isNew) {
            jobs_.push_back({std::move(recipe), file, {}});
        } else {
            // This copy will not be drawn, and its share in the light would keep the samples in
            // memory.
            recipe.light.reset();
        }
        jobs_[entry->second].wantedBy.push_back(&into);
    }

    BakeReport bake() {
        fs::create_directories(cache_);
        std::vector<std::future<void>> workers;
        // hardware_concurrency() may return 0 when it cannot tell, hence at least one worker.
        for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
            workers.push_back(std::async(std::launch::async, [this] { work(); }));
        }
        for (auto& worker : workers) {
            // Rethrows what the worker threw. The other futures then wait for their threads as
            // they are destroyed, so no thread outlives the batch.
            worker.get();
        }
        std::set<fs::path> inUse;
        for (const Job& job : jobs_) {
            inUse.insert(job.cached);
        }
        removeOthers(cache_, EXTENSION, inUse);
        return {.pictures = int(jobs_.size()), .drawn = drawn_};
    }

private:
    static constexpr std::string_view EXTENSION = ".picture";

    struct Job {
        Recipe recipe;
        fs::path cached;
        std::vector<BakedPicture*> wantedBy;
    };

    void work() {
        // The counter hands each index to a single worker. The list of jobs must not grow
        // meanwhile.
        for (std::size_t i = next_++; i < jobs_.size(); i = next_++) {
            Job& job = jobs_[i];
            const BakedPicture picture = pictureFor(job);
            for (BakedPicture* place : job.wantedBy) {
                *place = picture;
            }
            job.recipe.light.reset(); // a light's samples are large; the last picture frees them
        }
    }

    BakedPicture pictureFor(const Job& job) {
        try {
            // A cache file is a movie that holds one picture. A FileError here only means that the
            // picture has to be drawn and stored.
            return MovieFile::decode(readFile(job.cached)).pictures.at(0);
        } catch (const FileError&) {
            MovieFile wrapper;
            wrapper.pictures.push_back(job.recipe.bake());
            write(job.cached, wrapper.encode());
            ++drawn_;
            return wrapper.pictures[0];
        }
    }

    fs::path cache_;
    std::vector<Job> jobs_;
    std::map<fs::path, std::size_t> jobByFile_;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<int> drawn_ = 0;
};

} // namespace

BakeReport bakeFolder(const fs::path& art, const fs::path& assets, const fs::path& cache) {
    Sources sources(art);
    Plan plan;
    for (const fs::path& file : sources.files()) {
        plan.add(sources, sources.open(file));
    }

    // From here on no movie may gain pictures, because the batch points at their slots.
    Batch batch(cache);
    for (auto& [name, movie] : plan.movies) {
        for (std::size_t i = 0; i < movie.recipes.size(); ++i) {
            batch.add(movie.recipes[i], movie.file.pictures[i]);
        }
    }
    std::map<std::string, BakedPicture> pngs;
    for (auto& [name, recipe] : plan.pngs) {
        batch.add(recipe, pngs[name]);
    }
    const BakeReport report = batch.bake();

    fs::create_directories(assets);
    std::set<fs::path> movieFiles;
    for (const auto& [name, movie] : plan.movies) {
        const fs::path file = assets / (name + std::string(MOVIE_EXTENSION));
        write(file, movie.file.encode());
        movieFiles.insert(file);
    }
    for (const auto& [name, picture] : pngs) {
        write(assets / (name + ".png"), picture.encoded);
    }
    // Only files with the movie extension can go; whatever else lies in the asset folder stays.
    removeOthers(assets, MOVIE_EXTENSION, movieFiles);
    return report;
}

} // namespace larkmoor::bake
