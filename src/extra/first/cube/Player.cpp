/*
 * Rolls the cube from node to node over the surface graph. At rest, Update() looks up a link for
 * the requested roll, and SetNextConnection() then sets both ends of the move and the two drawn
 * copies. centre() blends the ends by the frame count.
 */
#include "extra/first/cube/Player.hpp"

#include "extra/first/cube/HexBlock.hpp"

#include <cmath>

namespace larkmoor::glimmerbox {

const Connection* Player::GetNextConnection(const Connection& node, const Roll& roll) {
    for (std::size_t i = 0; i < roll.size(); ++i) {
        if (const Connection* next = node.links[roll[(i + 1) % roll.size()]][roll[i]]) {
            return next;
        }
    }
    return nullptr;
}

void Player::Update() {
    // A request is read only at rest. A roll takes four updates, and the next can start on the
    // very next one.
    if (isRolling()) {
        ++frame_;
    } else if (const Connection* next = request ? GetNextConnection(*to_, *request) : nullptr) {
        roll_ = request;
        frame_ = 1;
        SetNextConnection(*next);
    }
}

void Player::SetNextConnection(const Connection& node) {
    from_ = to_;
    to_ = &node;
    leaving_.layer = from_->layer;
    // Without an outward way, both copies keep the cells they last left out.
    if (!node.outward) {
        return;
    }
    // The cube juts into the next cell before its centre gets there.
    const Connection* ahead = &node;
    // Within one cell, the neighbour is found over the border link; otherwise the node is already
    // in it.
    if (node.cell == from_->cell) {
        const Connection* edge = node.cell->edge(*node.outward);
        ahead = edge != nullptr ? edge->links[node.outward->dir][node.outward->plane] : nullptr;
    }
    if (ahead != nullptr) {
        leaving_.leftOut = ahead->cell;
        entering_ = {ahead->layer, from_->cell};
    }
}

Point Player::centre() const {
    const Point exact = from_->centre * (1 - progress()) + to_->centre * progress();
    return entering_ ? Point{std::trunc(exact.x), std::trunc(exact.y)} : to_->centre;
}

} // namespace larkmoor::glimmerbox
