/*
 * Gathers marks in drawing order and makes one VectorArt of them when art() is first asked. Each
 * edit must drop art_, or content() and touches() would go on using the old drawing.
 */
#include "platform/display/Shape.hpp"

namespace larkmoor {

void Shape::fill(const Path& path, Paint paint) {
    marks_.push_back({.path = path, .paint = std::move(paint)});
    art_.reset();
}

void Shape::stroke(const Path& path, Paint paint, double lineWidth, Cap cap) {
    marks_.push_back({.path = path, .paint = std::move(paint), .lineWidth = lineWidth, .cap = cap});
    art_.reset();
}

void Shape::cutTo(const Path& region) {
    region_ = region;
    art_.reset();
}

// Lifts the cut as well, so later marks show in full.
void Shape::clear() {
    region_.reset();
    marks_.clear();
    art_.reset();
}

std::shared_ptr<const VectorArt> Shape::art() const {
    if (!art_) {
        art_ = std::make_shared<VectorArt>(marks_, region_);
    }
    return art_;
}

} // namespace larkmoor
