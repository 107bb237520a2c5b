/*
 * Moves values in stages: start stores a tween and begins it at once or books begin for later,
 * begin takes its values over and books finish, and update sets them at each frame tick in
 * between. A tween that is stopped or has lost its last track is only marked. It leaves tweens_ in
 * the next update, the one place where tweens are taken out.
 */
#include "platform/time/Tweens.hpp"

#include "platform/Run.hpp"
#include "platform/display/DisplayObject.hpp"

#include <algorithm>

namespace larkmoor {

struct Tweens::Tween : Owner {
    Watched<Owner> target;
    std::vector<Track> tracks;
    Motion motion;
    GameTime length{};
    std::optional<GameTime> begunAt;
    bool stopped = false;

    bool alive() const { return target && !stopped; }

    // The share may pass 1, as with backOut, and the value then goes beyond `to`. At exactly 1
    // std::lerp gives `to` itself, so a finished tween leaves no rounding error.
    void show(double share) const {
        for (const Track& track : tracks) {
            *track.value = std::lerp(track.from, track.to, share);
            if (track.visible != nullptr) {
                *track.visible = *track.value > 0;
            }
        }
        motion.onUpdate();
    }

    bool runsBackwards(std::int64_t pass) const { return motion.yoyo && pass % 2 == 1; }
};

Tweens::Tweens(Clock& clock) : clock_(clock) {}

void Tweens::start(Owner& target, double seconds, std::vector<Track> tracks, Motion motion) {
    // Tweens move before anything else that listens to the frame, and only while there are any:
    // a still screen then takes no ticks.
    clock_.addFrameListener({this, &Tweens::update}, true);
    // The callbacks below keep this reference. It holds while tweens_ grows, since each tween has
    // an allocation of its own.
    Tween& tween = *tweens_.emplace_back(std::make_shared<Tween>());
    tween.target = &target;
    tween.tracks = std::move(tracks);
    tween.motion = std::move(motion);
    // At least one tick, since update divides by the length.
    tween.length = std::max(fromSeconds(seconds), GameTime(1));
    if (tween.motion.delay > 0) {
        clock_.callAt(clock_.now() + fromSeconds(tween.motion.delay),
                      {&tween, [this, &tween] { begin(tween); }});
    } else {
        begin(tween);
    }
}

void Tweens::stop(const Owner& target) {
    for (const auto& tween : tweens_) {
        tween->stopped |= tween->target.get() == &target;
    }
}

bool Tweens::moves(const double& value) const {
    return std::ranges::any_of(tweens_, [&](const auto& tween) {
        return tween->alive() && tween->begunAt &&
               std::ranges::find(tween->tracks, &value, &Track::value) != tween->tracks.end();
    });
}

void Tweens::begin(Tween& tween) {
    if (!tween.alive()) {
        return;
    }
    const auto isTakenOver = [&](const Track& track) {
        return std::ranges::find(tween.tracks, track.value, &Track::value) != tween.tracks.end();
    };
    // This tween has no begunAt yet, so the loop passes over it and it keeps its own tracks. Those
    // still waiting out a delay keep theirs too.
    for (const auto& other : tweens_) {
        if (other->begunAt && std::erase_if(other->tracks, isTakenOver) > 0) {
            // One lost track is enough to lose `then`, though the remaining tracks move on.
            other->motion.then = {};
            other->stopped |= other->tracks.empty();
        }
    }
    for (Track& track : tween.tracks) {
        track.from = *track.value;
        // Shown at once, as the value may still be 0 until the next tick.
        if (track.visible != nullptr && track.to > 0) {
            *track.visible = true;
        }
    }
    tween.begunAt = clock_.now();
    if (tween.motion.repeat != Motion::ENDLESS) {
        // Two repeats of a 1 s tween make three passes, so it finishes after 3 s. An endless one
        // books no finish.
        clock_.callAt(clock_.now() + tween.length * (tween.motion.repeat + 1),
                      {&tween, [this, &tween] { finish(tween); }});
    }
}

void Tweens::update() {
    std::erase_if(tweens_, [](const auto& tween) { return !tween->alive(); });
    if (tweens_.empty()) {
        clock_.removeFrameListener({this, &Tweens::update});
    }
    // The copy keeps the tweens alive and the loop valid when an onUpdate starts another one.
    for (const auto& tween : std::vector(tweens_)) {
        if (tween->alive() && tween->begunAt) {
            const GameTime elapsed = clock_.now() - *tween->begunAt;
            // With a length of 1 s, 1.25 s after the beginning is pass 1 at t = 0.25. With yoyo
            // that pass runs backwards, and the ease gets 0.75.
            const double t = toSeconds(elapsed % tween->length) / toSeconds(tween->length);
            tween->show(
                tween->motion.ease(tween->runsBackwards(elapsed / tween->length) ? 1 - t : t));
        }
    }
}

void Tweens::finish(Tween& tween) {
    if (tween.alive()) {
        tween.stopped = true;
        // Copied before show, whose onUpdate may start a tween on the same values: begin would
        // then clear this `then`.
        const Callback then = tween.motion.then;
        // The last pass has the number `repeat`. With yoyo and one repeat that is pass 1, which
        // runs backwards and ends where the tween began.
        tween.show(tween.runsBackwards(tween.motion.repeat) ? 0 : 1);
        then();
    }
}

void tween(DisplayObject& object, double seconds, const Pose& to, Motion motion) {
    std::vector<Tweens::Track> tracks;
    const auto move = [&](double& value, std::optional<double> end, bool* visible = nullptr) {
        if (end) {
            tracks.push_back({&value, *end, visible});
        }
    };
    move(object.x, to.x);
    move(object.y, to.y);
    move(object.z, to.z);
    // The scale of one axis goes before the common one: scale 2 with scaleX 3 gives 3 across and 2
    // down.
    move(object.scaleX, to.scaleX ? to.scaleX : to.scale);
    move(object.scaleY, to.scaleY ? to.scaleY : to.scale);
    move(object.rotation, to.rotation);
    move(object.rotationY, to.rotationY);
    move(object.alpha, to.alpha);
    move(object.alpha, to.autoAlpha, &object.visible);
    if (to.matrix) {
        // The matrix is split into parts that each move on their own, so a turn runs through the
        // angles between.
        const Placement end = Placement::from(*to.matrix);
        for (const auto part : {&Placement::x, &Placement::y, &Placement::scaleX,
                                &Placement::scaleY, &Placement::rotation, &Placement::skew}) {
            move(object.*part, end.*part);
        }
    }
    run().tweens().start(object, seconds, std::move(tracks), std::move(motion));
}

void stopTweens(const Owner& target) {
    run().tweens().stop(target);
}

} // namespace larkmoor
