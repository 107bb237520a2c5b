/*
 * Builds a titled list of buttons and turns touches into one choice. A press marks the button
 * under the pointer, moves can only take the mark away, and a release runs the entry whose button
 * still has it. Entries and buttons share their indices, so both lists must keep the same order.
 */
#include "extra/first/cube/Popup_Scroll.hpp"

#include "platform/display/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace larkmoor::glimmerbox {

namespace {

constexpr double HEADER = 64;
constexpr double PLATE_W = 400;
constexpr double PLATE_H = 64;
constexpr double CONTENT_GAP = 122; ///< from one entry's centre to the next
constexpr double TEXT_X = 72;

std::shared_ptr<TextField> print(const std::string& text, Align align, const Rect& box) {
    auto field =
        std::make_shared<TextField>(TextStyle{.size = 32, .weight = 700, .align = align}, box);
    field->setText(text);
    return field;
}

} // namespace

Popup_Scroll::Popup_Scroll(ImageManager& images, const std::string& title,
                           std::vector<Entry> entries)
    : entries_(std::move(entries)) {
    addChild(std::make_shared<Bitmap>(images.plate(VIEW.width, VIEW.height)));
    addChild(std::make_shared<Bitmap>(images.plate(VIEW.width, HEADER)));
    addChild(print(title, Align::Centre, {0, 8, VIEW.width, HEADER}));
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        addEntry(images, index);
    }
}

// The entry icons number two, so `index` must be 0 or 1. The centres lie at heights 125 and 247.
void Popup_Scroll::addEntry(ImageManager& images, std::size_t index) {
    constexpr double ICON = ImageManager::CELL;
    Button& button = addChild(std::make_shared<Button>(PLATE_W, PLATE_H));
    button.name = index == 0 ? "firstEntry" : "secondEntry";
    button.moveTo({VIEW.centre().x, HEADER + (double(index) + 0.5) * CONTENT_GAP});
    button.addPart(std::make_shared<Bitmap>(images.entryIcon(index)));
    button.addPart(std::make_shared<Bitmap>(images.plate(PLATE_W - ICON, PLATE_H)), ICON);
    button.addPart(print(entries_[index].text, Align::Left, {0, 0, PLATE_W - TEXT_X, PLATE_H}),
                   TEXT_X);
    buttons_.push_back(&button);
}

void Popup_Scroll::Update() {
    std::ranges::for_each(buttons_, &Button::Update);
}

bool Popup_Scroll::isStill() const {
    // Once an entry is chosen the popup no longer counts as still, even with its buttons at rest.
    return !isDone_ && std::ranges::all_of(buttons_, &Button::isStill);
}

void Popup_Scroll::OnMouseDown() {
    pressY_ = lastY_ = pointer().y;
    for (Button* button : buttons_) {
        button->pressed = !isDone_ && button->IsRectIn();
    }
}

void Popup_Scroll::OnMouseMove() {
    // Below the title band the finger's height is counted in whole units.
    const double y = HEADER + std::trunc(pointer().y - HEADER);
    // The exchange hands back the height from the move before, so the distance tested runs one
    // move behind. After a press at 100, a move to 170 tests 0, and the next move tests 70, which
    // is over the limit of 61.
    const bool isSwipe = std::abs(std::exchange(lastY_, y) - pressY_) > CONTENT_GAP / 2;
    for (Button* button : buttons_) {
        // A mark once lost does not come back until the next press.
        button->pressed &= !isSwipe && button->IsRectIn();
    }
}

void Popup_Scroll::OnMouseUp() {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        if (std::exchange(buttons_[index]->pressed, false)) {
            // Set before the callback, which therefore finds the popup already ended. The loop
            // goes on afterwards, so the callback must not destroy the popup.
            isDone_ = true;
            entries_[index].chosen();
        }
    }
}

} // namespace larkmoor::glimmerbox
