#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

class Inventario;
class Shape;

/// What the main adventure's scenes and the extra chapters' rooms have in common: the hotspot
/// protocol, and the fade to black.
///
/// A tapped clip's name is the name of a thing, then a suffix that says what the tap does:
///
///     _info       the hero remarks on it
///     _custom     just an event, by the whole name; _look likewise
///     _ArrowOut   an exit; the thing is the id of the place that it leads to
///     _arrow      turns to another view of this room
///     _move       shows the child of that name, and hides the hotspot if that was shown already
///     _use        takes the item of that name if it is selected: "_use", else "_try2use"
///     _code       opens the keypad; _computing the computer, _riddle the cable riddle
///     _pick       takes the item, if the child of that name is shown. "a_b_pick" gives a and then
///                 b; "a_pick_alt" is refused until `alt_unlocked` is set
///
/// Most end in an event, the thing's name and the suffix, which is how the room's story hears of
/// it.
class Room : public Clip {
public:
    /// Allows one "_pick_alt".
    bool alt_unlocked = false;

protected:
    Room();

    void show(std::string_view childName) const { child<DisplayObject>(childName).visible = true; }
    void hide(std::string_view childName) const { child<DisplayObject>(childName).visible = false; }

    /// Listens for an event of the protocol, a keypad or a riddle. Asking again adds nothing.
    void hear(std::string_view event, Handler handler) const {
        bus().listen(event, std::move(handler));
    }

    /// Fades to black ("assolvenza"), calls `arrive` with the destination, and clears again.
    void assolvenza(std::string destination);

    static Inventario& inventory();
    /// A child that a tap leads to. Null, and a line in the log, if this view has none.
    DisplayObject* partner(std::string_view childName) const;
    /// Moves the item column aside, shows the child, and sends the event unless that is empty.
    void openWindow(const std::string& window, const std::string& event);

    /// Where its events are sent.
    virtual DisplayObject& bus() const = 0;
    /// For the names that are controls rather than hotspots. False if it is not one.
    virtual bool onControl(DisplayObject& tapped) = 0;
    virtual void arrive(const std::string& destination) = 0;
    virtual void lookAt(std::string_view /*thing*/) {}
    virtual void turnTo(const std::string& /*view*/) {}
    virtual void openRiddle(const std::string& thing);
    /// What is heard when a "_pick_alt" is refused.
    virtual void protest();

private:
    void inseritoInStage();
    void _hitClickedProcess(Event& tap);

    void moveThing(const std::string& thing, DisplayObject& hotspot);
    void useItem(const std::string& item);
    void makeRoomForWindow() const;
    void pickItem(const std::string& items);
    void pickGuardedItem(const std::string& item);
    void take(const std::string& item);
    bool isShown(std::string_view childName) const;
    void hideActors() const;

    std::shared_ptr<Shape> square_;
    Watched<DisplayObject> lastWindow_;
};

} // namespace larkmoor
