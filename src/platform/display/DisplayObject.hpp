#pragma once

#include "platform/display/Placement.hpp"
#include "platform/graphics/Colour.hpp"
#include "platform/input/Event.hpp"

namespace larkmoor {

class Container;
class Paintable;

enum class Blend { Normal, Add };

/// Anything that can stand on the stage. Always made with std::make_shared.
///
/// Its properties are plain members: the screen finds out by itself what has changed.
class DisplayObject : public Owner, public Placement {
public:
    std::string name;
    double alpha = 1;
    bool visible = true;
    /// If not, taps on its own art go to what lies beneath. Its children decide for themselves.
    bool takesTaps = true;
    bool handCursor = false;

    Blend blend = Blend::Normal;
    std::optional<Glow> glow;
    std::optional<ColourTransform> colourTransform;
    /// Only what lies in this rectangle, in its own units, shows and takes taps.
    std::optional<Rect> window;
    /// Only what lies under this object shows and takes taps. The mask has no parent, and is
    /// placed as a child of this object would be.
    std::shared_ptr<DisplayObject> mask;

    Container* parent() const { return parent_; }
    bool onStage() const;
    /// On the stage, and neither it nor anything around it hidden.
    bool shown() const;
    /// True for itself too.
    bool isInside(const DisplayObject& other) const;
    /// May destroy the object, unless one of its callbacks is running or someone else holds it.
    void removeFromParent();
    /// Puts it on top of its siblings.
    void raise();

    /// In its own units, hidden children included.
    virtual Rect bounds() const;
    /// In its parent's units.
    Rect boundsInParent() const { return matrix().map(bounds()); }
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    Rect boundsOnStage() const;
    /// Whether the two bounding boxes meet.
    bool overlaps(const DisplayObject& other) const;

    Matrix3D placementOnStage() const;
    /// From its own units to the stage's, perspective included.
    Projection toStage() const;
    Point fromStage(Point point) const { return toStage().unmap(point).value_or(Point{}); }
    /// Where the pointer last was, in its own units.
    Point pointer() const;

    /// Adding a handler that is already there adds nothing.
    void listen(std::string_view type, Handler handler, Phase phase = Phase::Bubble);
    void stopListening(std::string_view type, const Handler& handler, Phase phase = Phase::Bubble);
    /// For set-up. Runs when it next joins the stage, once; a base class's before its subclass's.
    void whenJoined(Handler handler);
    void dispatch(Event event);
    /// Sends a named event that does not bubble.
    void dispatch(std::string_view type) { dispatch(Event{.type = std::string(type)}); }

    /// What it draws by itself, if anything.
    virtual std::shared_ptr<const Paintable> content() const { return nullptr; }
    /// Whether its own content lies at this point, for a tap.
    virtual bool touches(Point point) const;
    virtual const Container* asContainer() const { return nullptr; }

protected:
    /// Runs after it and its children have heard that they joined the stage.
    virtual void afterJoining() {}

private:
    friend class Container;

    struct Listener {
        std::string type;
        Handler handler;
        Phase phase;
        bool once;
    };

    void addListener(Listener listener);
    void notify(Event& event, Phase phase);
    /// Tells it and its children, if it is news to them.
    void announceJoining();
    void announceLeaving();

    Container* parent_ = nullptr;
    bool joined_ = false;
    std::vector<Listener> listeners_;
};

} // namespace larkmoor
