#pragma once

#include "platform/services/Services.hpp"

#include <optional>

namespace larkmoor {
class Clip;
}

/// What a desktop offers in place of a phone's services.
namespace larkmoor::desktop {

class SystemBrowser : public Browser {
    void launch(const std::string& address) override;
};

/// Copies text and link to the clipboard, and says so on the stage.
class ClipboardSharing : public ShareSheet {
public:
    void share(const std::string& text, const std::string& link) override;
};

/// Asks in a small window on the stage, and remembers the answer in a store of its own.
class RatingWindow : public StoreRating, public Owner {
public:
    explicit RatingWindow(Browser& browser) : browser_(browser) {}

    void setApplicationIds(const std::string& /*android*/, const std::string& /*ios*/) override {}
    void countLaunch() override;
    RatingState state() const override;
    bool supportsInAppReview() const override { return false; }
    void requestInAppReview() override {}
    void showRateDialog() override;

private:
    void answer(RatingState state);

    Browser& browser_;
    Watched<Clip> dialog_;
};

class NoGameCenter : public GameCenter {
public:
    bool isSupported() const override { return false; }
    void signIn(Bound<bool> answered) override;
    bool isSignedIn() const override { return false; }
    void reportAchievement(const std::string& /*id*/, Callback /*confirmed*/) override {}
    void reportScore(const std::string& /*leaderboard*/, int /*score*/,
                     Callback /*confirmed*/) override {}
    void showAchievements() override {}
    void showLeaderboard(const std::string& /*leaderboard*/) override {}
};

struct Program : Application {
    void quit(int status) override { exitStatus = status; }

    std::optional<int> exitStatus;
};

} // namespace larkmoor::desktop
