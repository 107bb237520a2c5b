#include "platform/render/Screen.hpp"

#include "platform/Run.hpp"
#include "platform/core/Workers.hpp"
#include "platform/display/Stage.hpp"
#include "platform/graphics/Paintable.hpp"
#include "platform/render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace larkmoor {

namespace {

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// The parts of `rect` that lie outside `other`: at most four bands.
std::vector<Rect> outside(const Rect& rect, const Rect& other) {
    const Rect common = rect.intersected(other);
    std::vector<Rect> pieces{
        {rect.x, rect.y, rect.width, common.y - rect.y},
        {rect.x, common.bottom(), rect.width, rect.bottom() - common.bottom()},
        {rect.x, common.y, common.x - rect.x, common.height},
        {common.right(), common.y, rect.right() - common.right(), common.height},
    };
    std::erase_if(pieces, [](const Rect& piece) { return piece.empty(); });
    return pieces;
}

/// The rectangles to paint again, none overlapping another.
class Damage {
public:
    explicit Damage(const Rect& within) : within_(within) {}

    void add(Rect rect) {
        rect = rect.intersected(within_);
        if (rect.empty()) {
            return;
        }
        for (auto other = rects.begin(); other != rects.end(); ++other) {
            const Rect united = rect.united(*other);
            if (areaOf(united) < 1.2 * (areaOf(rect) + areaOf(*other))) {
                rects.erase(other);
                add(united);
                return;
            }
        }
        // Two things far apart that overlap at a corner, such as a portrait coming in beside a
        // banner, would make one rectangle of almost the whole screen: cut around the others.
        addOutside(rect, 0);
    }

    /// Adds whatever is not in both lists, unchanged and in the same order.
    void addDifference(const DrawList& before, const DrawList& after) {
        auto unmatched = before.begin();
        for (const DrawItem& item : after) {
            const auto same = std::find(unmatched, before.end(), item);
            if (same == before.end()) {
                add(item.box);
                continue;
            }
            std::for_each(unmatched, same, [this](const DrawItem& gone) { add(gone.box); });
            unmatched = std::next(same);
        }
        std::for_each(unmatched, before.end(), [this](const DrawItem& gone) { add(gone.box); });
    }

    std::vector<Rect> rects;

private:
    void addOutside(const Rect& rect, std::size_t from) {
        for (std::size_t i = from; i < rects.size(); ++i) {
            if (rect.overlaps(rects[i])) {
                for (const Rect& piece : outside(rect, rects[i])) {
                    addOutside(piece, i + 1);
                }
                return;
            }
        }
        rects.push_back(rect);
    }

    Rect within_;
};

/// How many items at the bottom of both lists are the same.
std::size_t commonBottom(const DrawList& before, const DrawList& after) {
    return std::size_t(std::ranges::mismatch(before, after).in1 - before.begin());
}

/// Visits each picture or text that shows within `area`: not those under a cover of it, and those
/// inside groups and their masks.
void forEachShown(std::span<const DrawItem> items, const Rect& area,
                  const std::function<void(const DrawItem&)>& visit) {
    const auto from = Renderer::topmostCover(items, area).value_or(0);
    for (const DrawItem& item : items.subspan(from)) {
        if (!item.box.overlaps(area)) {
            continue;
        }
        if (item.content) {
            visit(item);
            continue;
        }
        forEachShown(item.items, area, visit);
        if (item.mask) {
            forEachShown(*item.mask, area, visit);
        }
    }
}

/// Whether drawing the items within `area` would wait for a picture to be decoded. It asks them
/// all, so that all that are wanted are being decoded at once.
bool isDecoding(std::span<const DrawItem> items, const Rect& area) {
    bool decoding = false;
    forEachShown(items, area,
                 [&](const DrawItem& item) { decoding |= item.content->isDecoding(); });
    return decoding;
}

/// Makes the pixels of the items within `area` that the cache is yet to keep, while `budget`, in
/// pixels, lasts. False if some are left.
bool prepare(std::span<const DrawItem> items, const Rect& area, const Renderer& renderer,
             RasterCache& cache, double& budget) {
    bool isLeft = false;
    forEachShown(items, area, [&](const DrawItem& item) {
        if (!renderer.keeps(item) || cache.holds(item)) {
            return;
        }
        if (budget <= 0) {
            isLeft = true;
            return;
        }
        budget -= item.box.width * item.box.height;
        cache.get(item);
    });
    return !isLeft;
}

/// Whether painting the items within `area` needs nothing that only the game thread may do, once
/// the cache holds all that it is to keep there.
bool paintsOffThread(std::span<const DrawItem> items, const Rect& area, const Renderer& renderer,
                     RasterCache& cache) {
    double budget = std::numeric_limits<double>::infinity();
    prepare(items, area, renderer, cache, budget);
    bool offThread = true;
    forEachShown(items, area, [&](const DrawItem& item) {
        offThread &=
            item.content->paintsOnAnyThread() || (renderer.keeps(item) && cache.holds(item));
    });
    return offThread;
}

/// Draws as Renderer::draw does. A large area is cut into bands of rows, which the workers paint
/// at the same time as this thread.
void drawInBands(std::span<const DrawItem> items, const Surface& target, const Rect& area,
                 const Renderer::Ground& ground, RasterCache& cache) {
    // Below it the workers would hardly have started before this thread was done.
    constexpr double LEAST_SHARED_AREA = 512.0 * 512;

    const Renderer renderer{.cache = &cache};
    Workers& workers = run().workers();
    if (workers.count() == 0 || areaOf(area) < LEAST_SHARED_AREA ||
        !paintsOffThread(items, area, renderer, cache)) {
        renderer.draw(items, target, area, ground);
        return;
    }
    struct Band {
        Surface rows;
        Rect area;
    };
    std::vector<Band> bands;
    const int count = workers.count() + 1;
    const int top = int(std::floor(area.y));
    const int height = int(std::ceil(area.bottom())) - top;
    // Cut at whole rows, so that no pixel is painted by two.
    const auto cut = [&](int band) -> int { return top + height * band / count; };
    for (int i = 0; i < count; ++i) {
        const double from = i == 0 ? area.y : cut(i);
        const double to = i == count - 1 ? area.bottom() : cut(i + 1);
        if (to > from) {
            const int first = int(std::floor(from));
            bands.push_back(
                {target.rows(first, int(std::ceil(to))), {area.x, from, area.width, to - from}});
        }
    }
    const auto paint = [&](const Band& band) {
        renderer.draw(items, band.rows, band.area, ground, {0, std::floor(band.area.y)});
    };
    // The bands paint from the list and into the target: each is waited for, come what may.
    struct Joined {
        std::vector<Pending<void>> jobs;
        Joined() = default;
        Joined(const Joined&) = delete;
        Joined& operator=(const Joined&) = delete;
        ~Joined() {
            for (const auto& job : jobs) {
                job->wait();
            }
        }
    } others;
    for (const Band& band : std::span(bands).subspan(1)) {
        others.jobs.push_back(
            workers.start([&paint, &band] { paint(band); }, Workers::Order::First));
    }
    paint(bands.front());
    for (const auto& job : others.jobs) {
        job->get();
    }
}

} // namespace

Screen::Screen(int width, int height) : surface_(width, height) {
    const Rect window = surface_.rect();
    const double scale = std::min(window.width / STAGE_WIDTH, window.height / STAGE_HEIGHT);
    const Rect size = Matrix::scaling(scale).map(STAGE_RECT).roundedOut();
    view_.area = size.moved(window.centre() - size.centre()).rounded();
    view_.toPixels = Matrix::fitting(STAGE_RECT, view_.area);
    view_.snapToPixels = true;
    Renderer().draw({}, surface_, window, BLACK);
}

std::vector<Rect> Screen::update(Decoding decoding) {
    // A picture is seldom wanted long before it shows, and its decoding takes a few frames.
    constexpr int MOST_FRAMES_PUT_OFF = 6;

    run().stage().pixelsPerUnit = view_.toPixels.a;
    DrawList list = flatten(run().stage(), view_);
    const bool isFirst = !drawn_;
    Damage damage(view_.area);
    if (isFirst) {
        damage.add(view_.area);
    } else {
        damage.addDifference(*drawn_, list);
        // What was painted in haste while it moved is painted properly once it rests.
        forEachShown(list, view_.area, [&](const DrawItem& item) {
            const auto rests = [&](const Sight& moved) {
                return moved.content == item.content && moved.projection == item.projection;
            };
            if (std::ranges::any_of(paintedMoving_, rests)) {
                damage.add(item.box);
            }
        });
    }
    const std::size_t unchanged = isFirst ? 0 : commonBottom(*drawn_, list);
    if (backdrop_ && unchanged < backdrop_->items) {
        backdrop_.reset();
    }

    const auto top = std::span<const DrawItem>(list).subspan(backdrop_ ? backdrop_->items : 0);
    const Renderer renderer{.cache = &cache_};
    if (decoding == Decoding::PutOff && framesPutOff_ < MOST_FRAMES_PUT_OFF) {
        // Pictures new to the screen are scaled to it about a screenful in a frame, so that a
        // room that comes in whole takes a few frames to show rather than one long one.
        double budget = areaOf(view_.area);
        const auto decodes = [&](const Rect& rect) { return isDecoding(top, rect); };
        const auto prepares = [&](const Rect& rect) {
            return prepare(top, rect, renderer, cache_, budget);
        };
        if (std::ranges::count_if(damage.rects, decodes) > 0 ||
            !std::ranges::all_of(damage.rects, prepares)) {
            ++framesPutOff_;
            return {};
        }
    }
    framesPutOff_ = 0;

    makeBackdrop(list, unchanged, damage.rects);
    for (const Rect& rect : damage.rects) {
        if (backdrop_) {
            drawInBands(std::span(list).subspan(backdrop_->items), surface_, rect,
                        backdrop_->surface, cache_);
        } else {
            drawInBands(list, surface_, rect, BLACK, cache_);
        }
    }
    paintedMoving_.clear();
    for (const Rect& rect : damage.rects) {
        forEachShown(list, rect, [&](const DrawItem& item) {
            if (renderer.paintsMoving(item)) {
                paintedMoving_.push_back({item.content, item.projection});
            }
        });
    }
    drawn_ = std::move(list);
    if (!damage.rects.empty()) {
        cache_.trim(*drawn_);
    }
    return isFirst ? std::vector{surface_.rect()} : damage.rects;
}

void Screen::makeBackdrop(const DrawList& list, std::size_t unchanged,
                          const std::vector<Rect>& damage) {
    // Worth it where most of the screen is painted again anyway, over more than one item.
    constexpr std::size_t FEWEST_ITEMS = 2;
    double damagedArea = 0;
    for (const Rect& rect : damage) {
        damagedArea += areaOf(rect);
    }
    if (backdrop_ || unchanged < FEWEST_ITEMS || damagedArea < areaOf(view_.area) / 2) {
        return;
    }
    Backdrop backdrop{.surface = Surface(surface_.width(), surface_.height()), .items = unchanged};
    drawInBands(std::span(list).first(unchanged), backdrop.surface, view_.area, BLACK, cache_);
    backdrop_ = std::move(backdrop);
}

} // namespace larkmoor
