#pragma once

#include "platform/display/Clip.hpp"
#include "platform/time/Timer.hpp"

namespace larkmoor {

/// A riddle's skip button, locked behind a countdown that starts when it first joins the stage.
/// It only counts and locks: the riddle that holds it listens for the tap and solves itself.
///
/// Each use doubles the wait, for every button of the main adventure that starts counting later.
class SkipButton : public Clip {
public:
    SkipButton();

protected:
    virtual int firstWait() const;
    virtual int waitAfterUse();
    virtual bool mayUnlock() const { return true; }

private:
    void lockFor(int seconds);
    void tick();
    void setLocked(bool locked);
    Clip& cover() const { return child("_disabledSkipBtn"); }

    int countDown_ = 0;
    Timer timer_{1, {this, &SkipButton::tick}};
};

/// The extra chapters' kind. Its waits are shorter and do not grow.
class SkipButtonExtra : public SkipButton {
private:
    int firstWait() const override;
    int waitAfterUse() override { return 2 * firstWait(); }
    bool mayUnlock() const override { return onStage(); }
};

} // namespace larkmoor
