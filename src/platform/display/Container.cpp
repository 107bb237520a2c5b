/*
 * Keeps an ordered list of shared children and, in step with it, each child's raw pointer back to
 * its parent. Adding takes two steps, insert and then the announcement, so several children can be
 * placed before the first hears of joining. Removing updates both sides first and announces last.
 */
#include "platform/display/Container.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace larkmoor {

Container::~Container() {
    // A child that is also held elsewhere outlives the container and must not point back at it.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Container::insert(const std::shared_ptr<DisplayObject>& child, std::size_t depth) {
    if (isInside(*child)) {
        throw std::logic_error(fmt::format("\"{}\" cannot be put inside itself", child->name));
    }
    // Leaving runs handlers, which may put the child into yet another container, so this repeats
    // until it is free or already here.
    while (child->parent_ != nullptr && child->parent_ != this) {
        child->removeFromParent();
    }
    std::erase(children_, child);
    // The depth counts without the child itself: moving the lowest of three to depth 3 leaves two
    // in the list, so it lands at 2, on top.
    children_.insert(children_.begin() + std::ptrdiff_t(std::min(depth, children_.size())), child);
    child->parent_ = this;
}

void Container::removeChild(DisplayObject& child) {
    if (child.parent_ == this) {
        const auto kept = shared(child);
        std::erase(children_, kept);
        // Cleared before the announcement, because announceLeaving does nothing while the parent
        // is on the stage.
        child.parent_ = nullptr;
        child.announceLeaving();
    }
}

void Container::removeChildren() {
    for (const auto& child : Children(children_)) {
        removeChild(*child);
    }
}

Rect Container::bounds() const {
    Rect all;
    for (const auto& child : children_) {
        all = all.united(child->boundsInParent());
    }
    return window ? all.intersected(*window) : all;
}

std::optional<std::size_t> Container::depthOf(const DisplayObject* child) const {
    const auto found = std::ranges::find(children_, child, &Children::value_type::get);
    return found == children_.end() ? std::nullopt
                                    : std::optional<std::size_t>(found - children_.begin());
}

DisplayObject* Container::childNamed(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &DisplayObject::name);
    return found == children_.end() ? nullptr : found->get();
}

void Container::failForLackOf(std::string_view childName) const {
    throw std::logic_error(
        fmt::format("\"{}\" has no child \"{}\" of the kind that is wanted", name, childName));
}

} // namespace larkmoor
