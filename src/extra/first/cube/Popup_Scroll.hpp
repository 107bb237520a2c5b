#pragma once

#include "extra/first/cube/Button.hpp"
#include "extra/first/cube/ImageManager.hpp"
#include "extra/first/cube/Popup.hpp"

namespace larkmoor::glimmerbox {

/// A title over a list of one or two entries: the pause menu, or a stage's result. Choosing an
/// entry ends it.
class Popup_Scroll : public Popup {
public:
    struct Entry {
        std::string text;
        Callback chosen{};
    };

    Popup_Scroll(ImageManager& images, const std::string& title, std::vector<Entry> entries);

    void Update() override;
    void OnMouseDown() override;
    void OnMouseMove() override;
    void OnMouseUp() override;

    bool IsEnd() const override { return isDone_; }
    bool isStill() const override;

private:
    void addEntry(ImageManager& images, std::size_t index);

    std::vector<Entry> entries_;
    std::vector<Button*> buttons_;
    double pressY_ = 0;
    double lastY_ = 0;
    bool isDone_ = false;
};

} // namespace larkmoor::glimmerbox
