/*
 * Runs the cube puzzle from the loading of its picture sheet to the goal of the last stage.
 * Pointer events set a roll request, press the pause button or go to the front popup, and then
 * wake the frame loop. Update moves either the game or that popup, and stops the loop once nothing
 * is in motion. Popup entries carry Reset or nextStage as callbacks, and both work from a stage
 * index kept in the run's state, which outlasts this object.
 */
#include "extra/first/cube/TovaniGlimmerbox.hpp"

#include "extra/first/LevelContainerExtra.hpp"
#include "extra/first/cube/Popup_Scroll.hpp"
#include "extra/first/cube/Popup_StageName.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/display/Stage.hpp"
#include "platform/services/Services.hpp"
#include "platform/time/Clock.hpp"
#include "story/TextTable.hpp"

#include <utility>

namespace larkmoor {

using namespace glimmerbox;

namespace {

constexpr double CELL = ImageManager::CELL;

/// The lines of texts/cube-puzzle/. Only Japanese has the last, and with it that choice.
enum class Text { Menu, Continue, Restart, Clear, NextStage, FirstStage, PlayAgain };

std::string textOf(Text text) {
    // The enumerator's value is the line's index, so Text must keep the order of the lines in the
    // table.
    return TextTable("cube-puzzle", run().services().device.language)[int(text)];
}

struct Progress {
    std::size_t stage = 0;
};

/// It lasts for the run, and is not saved.
std::size_t& currentStage() {
    return run().state<Progress>().stage;
}

} // namespace

TovaniGlimmerbox::TovaniGlimmerbox() {
    setScale(0.75);
    listen(events::JOINED_STAGE, {this, &TovaniGlimmerbox::loadSheet});
    listen(events::LEFT_STAGE, {this, &TovaniGlimmerbox::Finish});
}

void TovaniGlimmerbox::loadSheet() {
    loadPicture("../GameAssets/gameGUI.png", {this, &TovaniGlimmerbox::Init});
}

void TovaniGlimmerbox::Init(const std::shared_ptr<Bitmap>& sheet) {
    // The sheet may fail to load, or arrive after the puzzle has left the stage. Nothing is set up
    // then.
    if (!sheet || !onStage()) {
        return;
    }
    // Clears what an earlier Init left behind, as addButtons appends to the list of roll buttons
    // and would otherwise double it.
    Finish();
    images_ = std::make_unique<ImageManager>(*sheet);
    // The buttons must exist before Reset, which repaints them through Update_RotButton.
    addButtons();
    Reset();

    LevelContainerExtra::getInstance()->listen(events::PRESS,
                                               {this, &TovaniGlimmerbox::OnMouseDown});
    // On the stage, so that a finger lifted outside the container does not leave the cube rolling.
    run().stage().listen(events::MOVE, {this, &TovaniGlimmerbox::OnMouseMove});
    run().stage().listen(events::RELEASE, {this, &TovaniGlimmerbox::OnMouseUp});
}

void TovaniGlimmerbox::addButtons() {
    const double strip = VIEW.width / ROLLS.size();
    for (std::size_t roll = 0; roll < ROLLS.size(); ++roll) {
        rollButtons_.push_back(std::make_shared<Bitmap>(images_->rollButton(roll, true)));
        // Half a CELL is taken off so that a picture one CELL wide sits in the middle of its
        // strip: the first around 0.5 strips, the second around 1.5.
        addChild(rollButtons_.back())
            .moveTo({(double(roll) + 0.5) * strip - CELL / 2, VIEW.height - CELL});
    }
    pauseButton_ = std::make_shared<glimmerbox::Button>(CELL, CELL);
    pauseButton_->name = "pauseButton";
    pauseButton_->addPart(std::make_shared<Bitmap>(images_->pause()));
    addChild(pauseButton_).moveTo({VIEW.width - CELL / 2, CELL / 2});
}

void TovaniGlimmerbox::Finish() {
    stopEveryFrame({this, &TovaniGlimmerbox::Update});
    if (auto* container = LevelContainerExtra::getInstance()) {
        container->stopListening(events::PRESS, {this, &TovaniGlimmerbox::OnMouseDown});
    }
    run().stage().stopListening(events::MOVE, {this, &TovaniGlimmerbox::OnMouseMove});
    run().stage().stopListening(events::RELEASE, {this, &TovaniGlimmerbox::OnMouseUp});

    removeChildren();
    popups_.clear();
    rollButtons_.clear();
    // Without a player isReady is false again, until the next Init.
    player_.reset();
}

/// Lays out the current stage, with the cube at rest on its start.
void TovaniGlimmerbox::Reset() {
    const StageRecord& record = stages()[currentStage()];
    surfaces_ = std::make_unique<Surfaces>(record);
    // The old player still refers to a face of the graph just replaced, so a new one has to follow
    // before anything asks for its node.
    player_ = std::make_unique<Player>(surfaces_->start());

    if (stageView_) {
        removeChild(*stageView_);
    }
    stageView_ = std::make_shared<StageView>(*surfaces_, record.goal.plane);
    // Index 0 keeps the stage beneath the buttons and popups, and the CELL taken off the height
    // leaves the bottom row to the roll buttons.
    addChildAt(stageView_, 0).setMatrix(record.fitInto(VIEW.width, VIEW.height - CELL));
    stageView_->showCube(*player_);
    Update_RotButton();
}

void TovaniGlimmerbox::OnMouseDown() {
    const Point at = pointer();
    if (!shown() || !VIEW.grown(0.01).contains(at)) { // the far edges count too
        return;
    }
    if (!popups_.empty()) {
        popups_.front()->OnMouseDown();
    } else if (pauseButton_->IsRectIn()) {
        pauseButton_->pressed = true;
    } else {
        // The factor just under 6 keeps the far edge in range: at x = VIEW.width it gives 5.999,
        // which truncates to 5, the last roll. Halfway across gives 2.9995, and so 2.
        player_->request = &ROLLS[std::size_t(5.999 * at.x / VIEW.width)];
    }
    wake();
}

void TovaniGlimmerbox::OnMouseMove() {
    if (!popups_.empty()) {
        popups_.front()->OnMouseMove();
    }
    // Sliding off the button cancels the press for good, since coming back over it cannot set the
    // flag again.
    pauseButton_->pressed &= pauseButton_->IsRectIn();
    wake();
}

void TovaniGlimmerbox::OnMouseUp() {
    // The press is cleared on every release, even under a popup, and pausing still needs the
    // pointer to be over the button.
    const bool asksForPause = std::exchange(pauseButton_->pressed, false);
    player_->request = nullptr;
    if (!popups_.empty()) {
        popups_.front()->OnMouseUp();
    } else if (asksForPause && pauseButton_->IsRectIn()) {
        pause();
    }
    wake();
}

void TovaniGlimmerbox::wake() {
    if (!isStill()) {
        everyFrame({this, &TovaniGlimmerbox::Update});
    }
}

bool TovaniGlimmerbox::isStill() const {
    // While a popup is open only its own stillness counts, because the game beneath it is not
    // updated.
    return popups_.empty()
               ? player_->request == nullptr && !player_->isRolling() && pauseButton_->isStill()
               : popups_.front()->isStill();
}

/// The puzzle counts frames, not time.
void TovaniGlimmerbox::Update() {
    if (popups_.empty()) {
        Update_Game();
    } else {
        popups_.front()->Update();
        if (popups_.front()->IsEnd()) {
            Pop();
        }
    }
    // Reaching the last goal can take the puzzle off the stage in the middle of this call. Finish
    // has then dropped the player and stopped the loop, so isReady is asked before isStill.
    if (isReady() && isStill()) {
        stopEveryFrame({this, &TovaniGlimmerbox::Update});
    }
}

void TovaniGlimmerbox::Update_Game() {
    pauseButton_->Update();
    // The earlier value is needed for the frame in which the cube comes to rest: isRolling is
    // false by then, and the final position would not be drawn.
    const bool wasRolling = player_->isRolling();
    player_->Update();
    if (wasRolling || player_->isRolling()) {
        stageView_->showCube(*player_);
    }
    if (!player_->isRolling()) {
        Update_RotButton();
        // Faces are compared by address, which works because the player's node and the goal both
        // lie in the graph of surfaces_.
        if (&player_->node() == &surfaces_->goal()) {
            OnGoal();
        }
    }
}

void TovaniGlimmerbox::Update_RotButton() {
    for (std::size_t roll = 0; roll < ROLLS.size(); ++roll) {
        const bool leadsOn = Player::GetNextConnection(player_->node(), ROLLS[roll]) != nullptr;
        rollButtons_[roll]->data = images_->rollButton(roll, leadsOn);
    }
}

void TovaniGlimmerbox::Push(const std::shared_ptr<Popup>& popup) {
    // New popups join at the back, so a callback that pushes one, as nextStage does, leaves the
    // front popup in place for Update to finish and pop.
    popups_.push_back(popup);
    addChild(popup);
}

void TovaniGlimmerbox::Pop() {
    removeChild(*popups_.front());
    popups_.pop_front();
}

void TovaniGlimmerbox::pause() {
    // Continue needs no callback, as the game goes on by itself once the popup is gone.
    Push(std::make_shared<Popup_Scroll>(
        *images_, textOf(Text::Menu),
        std::vector<Popup_Scroll::Entry>{
            {textOf(Text::Continue)}, {textOf(Text::Restart), {this, &TovaniGlimmerbox::Reset}}}));
}

void TovaniGlimmerbox::OnGoal() {
    const bool isLast = currentStage() + 1 == stages().size();
    std::vector<Popup_Scroll::Entry> entries{{textOf(isLast ? Text::FirstStage : Text::NextStage),
                                              {this, &TovaniGlimmerbox::nextStage}}};
    if (const std::string again = textOf(Text::PlayAgain); !isLast && !again.empty()) {
        entries.push_back({again, {this, &TovaniGlimmerbox::Reset}});
    }
    auto result = std::make_shared<Popup_Scroll>(*images_, textOf(Text::Clear), std::move(entries));
    // The room shuts the window at once, so the last result is never seen.
    if (isLast) {
        LevelContainerExtra::getInstance()->dispatch(PUZZLE_PERSPECTIVE_COMPLETED);
    }
    Push(result);
}

void TovaniGlimmerbox::nextStage() {
    // The index changes before Reset, which reads it. After the last stage it wraps: with fifteen
    // stages, (14 + 1) % 15 = 0.
    currentStage() = (currentStage() + 1) % stages().size();
    Reset();
    Push(std::make_shared<Popup_StageName>(stages()[currentStage()].name));
}

} // namespace larkmoor
