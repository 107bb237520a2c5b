#pragma once

#include "extra/first/cube/Button.hpp"
#include "extra/first/cube/ImageManager.hpp"
#include "extra/first/cube/Popup.hpp"
#include "extra/first/cube/StageView.hpp"
#include "platform/display/Clip.hpp"

#include <deque>

namespace larkmoor {

/// Sent on the extra chapters' container when the cube reaches the last stage's goal.
constexpr std::string_view PUZZLE_PERSPECTIVE_COMPLETED = "Lev02Extra1PuzzlePerspective_completed";

/// The cube puzzle: fifteen stages of beams that join wherever they seem to. Each of the view's six
/// upright strips rolls the cube one way. It starts itself when it joins the stage, at the stage
/// that the run has got to.
class TovaniGlimmerbox : public Clip {
public:
    TovaniGlimmerbox();

    /// Its picture sheet has loaded.
    bool isReady() const { return player_ != nullptr; }
    const glimmerbox::Player& player() const { return *player_; }
    const glimmerbox::Surfaces& surfaces() const { return *surfaces_; }

private:
    void loadSheet();
    void Init(const std::shared_ptr<Bitmap>& sheet);
    void addButtons();
    void Finish();
    void Reset();

    void OnMouseDown();
    void OnMouseMove();
    void OnMouseUp();

    void wake();
    void Update();
    void Update_Game();
    void Update_RotButton();
    bool isStill() const;

    void Push(const std::shared_ptr<glimmerbox::Popup>& popup);
    void Pop();
    void pause();
    void OnGoal();
    void nextStage();

    std::unique_ptr<glimmerbox::ImageManager> images_;
    std::unique_ptr<glimmerbox::Surfaces> surfaces_;
    std::unique_ptr<glimmerbox::Player> player_;

    std::shared_ptr<glimmerbox::StageView> stageView_;
    std::vector<std::shared_ptr<Bitmap>> rollButtons_;
    std::shared_ptr<glimmerbox::Button> pauseButton_;
    /// Oldest first. The game stands still while there is one.
    std::deque<std::shared_ptr<glimmerbox::Popup>> popups_;
};

} // namespace larkmoor
