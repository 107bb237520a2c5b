#pragma once

#include "adventure/Achievements.hpp"
#include "adventure/Dialogs.hpp"
#include "adventure/Inventario.hpp"
#include "adventure/LKGameCenter.hpp"
#include "adventure/Levels.hpp"
#include "adventure/Sounds.hpp"
#include "launcher/AssetKeys.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor {

/// A room of the main adventure's story. On the first visit it loads its pictures and draws them
/// into its holders; on that and every later visit it sets itself up from the saved flags.
class Scene : public Levels {
public:
    void giaInStage() override;

protected:
    /// Takes the next pictures of the movie.
    struct Holder {
        std::string_view name;
        int pictures = 1;
        /// In a pile, the first picture usually lies on top.
        bool lastOnTop = false;
    };

    Scene(std::string_view area, std::string_view assetKey, const std::vector<Holder>& holders);

    /// For each step of the room's story: shows it as done if its flag is saved, and else listens
    /// for the event that does it.
    virtual void applyProgress() = 0;
    /// Shows and hides whatever follows from the flags alone.
    virtual void showProgress() const {}

    /// Listens for the event that does a step, unless the step is saved as done.
    void awaitStep(ProgressFlag step, std::string_view event, Handler handler) const;
    /// Saves a step, and shows what comes of it.
    void reach(ProgressFlag step) const;
    void showIf(bool shown, std::initializer_list<std::string_view> childNames) const;

    void enterArea() const { currentLevel() = area_; }

    static void callDialog(Dialog what, double delay);
    /// To the game center; it also raises the score.
    static void report(std::string_view achievement);
    static void showProgressWindow();
    /// A milestone: the progress window, and a report.
    static void celebrate(std::string_view achievement);

private:
    void inseritoInStage();
    void addBitmaps2Scene(int num, const DisplayObject& picture);

    std::string_view area_;
    std::string_view assetKey_;
    std::vector<Holder> holderOf_; ///< by picture
};

} // namespace larkmoor
