/*
 * Loads movies and pictures and hands them to a callback after LOAD_SECONDS. A movie and its
 * imports are read and decoded by a worker, but its symbols are added and its objects built on
 * arrival, when finish runs. A picture's file is read at once, and its pixels are left to the
 * picture cache. On a FileError both ways log the path and pass null to the callback.
 */
#include "platform/assets/Loader.hpp"

#include "platform/assets/AssetFolder.hpp"
#include "platform/assets/Library.hpp"
#include "platform/assets/Movie.hpp"
#include "platform/core/Workers.hpp"
#include "platform/display/Stage.hpp"
#include "platform/graphics/Codecs.hpp"
#include "platform/graphics/PictureCache.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

using Movies = std::vector<std::shared_ptr<const Movie>>;

/// The movie first, then all that it brings along.
Movies readWithImports(const AssetFolder& assets, const std::string& path) {
    Movies movies;
    std::vector<std::string> paths{path};
    // Goes by index because paths grows during the loop, which could invalidate iterators. Each
    // import is listed once: if A imports B and C, and B imports C, the result is A, B, C. Movies
    // that import each other end the loop in the same way.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        try {
            movies.push_back(
                std::make_shared<Movie>(MovieFile::decode(assets.read(paths[i])), paths[i]));
        } catch (const FileError& error) {
            // The path of the first movie is logged by load(), so just an import has to bring its
            // own into the message.
            throw i == 0 ? error : FileError(paths[i] + ": " + error.what());
        }
        for (const std::string& name : movies.back()->file.imports) {
            const std::string import = assetPath(name).append(MOVIE_EXTENSION);
            if (std::ranges::count(paths, import) == 0) {
                paths.push_back(import);
            }
        }
    }
    return movies;
}

/// Runs `read` off the game thread, and on arrival hands its result through `finish` to `arrived`.
template <class Result, class Read, class Finish>
void load(const std::string& path, Read read, Finish finish, Arrival<Result> arrived) {
    // The task gets its own copy of the asset folder and path, and so need not reach into the run
    // from the worker.
    const auto pending =
        run().workers().start([read, path, assets = run().assets()] { return read(assets, path); });
    const auto arrive = [=] {
        // Asked before finish, so that a movie without a receiver adds nothing to the library.
        if (!arrived) {
            return;
        }
        std::shared_ptr<Result> result;
        try {
            // Inside the try, so that a movie the library turns away also ends as a logged failure
            // and a null result.
            result = finish(pending->get());
        } catch (const FileError& error) {
            logLoadFailure(path, error);
        }
        arrived(result);
    };
    delayedCall(LOAD_SECONDS, {&run().stage(), arrive});
}

} // namespace

void loadMovie(const std::string& path, Arrival<Clip> arrived) {
    const auto finish = [](const Movies& movies) {
        Library& library = run().library();
        // Has to precede the build, which looks symbols up by name. The front movie is the one
        // that was asked for; the others are its imports.
        library.addMovies(movies);
        auto root = std::dynamic_pointer_cast<Clip>(
            library.build(movies.front(), movies.front()->file.root));
        if (!root) {
            throw FileError("its root is not a clip");
        }
        return root;
    };
    load<Clip>(path + std::string(MOVIE_EXTENSION), readWithImports, finish, std::move(arrived));
}

void loadPicture(const std::string& path, Arrival<Bitmap> arrived) {
    // Read and checked at once, so that its decoding is under way by the time it arrives: a
    // whole-stage portrait takes longer to decode than a load waits.
    std::shared_ptr<Bitmap> bitmap;
    try {
        auto file = std::make_shared<const std::string>(run().assets().read(path));
        const PngPage layout = pageOfPng(*file);
        // Counts the placed part and not the page around it: 100 by 50 placed pixels make 5,000
        // times sizeof(Pixel), however large the page is.
        const auto bytes = std::size_t(layout.placed.width * layout.placed.height) * sizeof(Pixel);
        const auto pixels = std::make_shared<Pixels>(std::move(file), path, bytes);
        run().pictures().prefetch(pixels, Workers::Order::First);
        bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(
            layout.page, std::make_shared<Picture>(pixels, layout.placed, false),
            BitmapData::COARSE));
    } catch (const FileError& error) {
        logLoadFailure(path, error);
    }
    // A failure takes the same delay, with a null bitmap.
    delayedCall(LOAD_SECONDS, {&run().stage(), [arrived, bitmap] {
                                   if (arrived) {
                                       arrived(bitmap);
                                   }
                               }});
}

} // namespace larkmoor
