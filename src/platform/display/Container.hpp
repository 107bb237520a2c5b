#pragma once

#include "platform/display/DisplayObject.hpp"

namespace larkmoor {

class Clip;

/// Bottom first.
using Children = std::vector<std::shared_ptr<DisplayObject>>;

/// Holds other objects. Only a container can be the target of a tap; the art, bitmaps and texts in
/// it take taps on its behalf.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// If not, it takes the taps on them itself, as a whole.
    bool childrenTakeTaps = true;

    /// Switches taps on or off for it and all inside it.
    void setTakesTaps(bool takes) { takesTaps = childrenTakeTaps = takes; }

    const Children& children() const { return children_; }

    /// On top. A child that has another parent leaves it; one of its own only changes its depth.
    template <class T>
    T& addChild(const std::shared_ptr<T>& child) {
        return addChildAt(child, children_.size());
    }

    template <class T>
    T& addChildAt(const std::shared_ptr<T>& child, std::size_t depth) {
        const std::shared_ptr<T> kept = child; // NOLINT(performance-*): it may be a list's entry
        insert(kept, depth);
        announceJoiningOf(*kept);
        return *kept;
    }

    /// Does nothing if it is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    /// The lowest child of that name, if there is one and it is a T.
    template <class T = DisplayObject>
    T* findChild(std::string_view childName) const {
        return dynamic_cast<T*>(childNamed(childName));
    }

    /// A child that the art is bound to have. Throws if it has not.
    template <class T = Clip>
    T& child(std::string_view childName) const {
        T* found = findChild<T>(childName);
        if (found == nullptr) {
            failForLackOf(childName);
        }
        return *found;
    }

    Rect bounds() const override;
    const Container* asContainer() const final { return this; }

protected:
    /// The two halves of adding a child, for those that add several before any hears of it.
    void insert(const std::shared_ptr<DisplayObject>& child, std::size_t depth);
    static void announceJoiningOf(DisplayObject& child) { child.announceJoining(); }

    std::optional<std::size_t> depthOf(const DisplayObject* child) const;
    void becomeStage() { joined_ = true; }

private:
    DisplayObject* childNamed(std::string_view childName) const;
    [[noreturn]] void failForLackOf(std::string_view childName) const;

    Children children_;
};

} // namespace larkmoor
