#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace larkmoor {

/// Something that listeners, timers, tweens and loads can be bound to. They die with it.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    virtual ~Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

private:
    template <class T>
    friend class Watched;
    // Not weak_from_this(): constructors bind callbacks too, and not every owner is shared.
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A pointer that turns null when its owner is gone, and does not keep it alive.
template <class T>
class Watched {
public:
    Watched() = default;
    Watched(T* owner) : owner_(owner) {
        if (owner != nullptr) {
            life_ = static_cast<const Owner*>(owner)->life_;
        }
    }

    T* get() const { return life_.expired() ? nullptr : owner_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* owner_ = nullptr;
    std::weak_ptr<const void> life_;
};

/// Another share in an object that a shared_ptr already holds.
template <std::derived_from<Owner> T>
std::shared_ptr<T> shared(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

/// A function bound to an owner: `{this, &Scene::open}` or `{this, [this] { ... }}`. The function
/// may leave out the arguments. Calling it does nothing once the owner is gone, and a shared owner
/// stays alive until the call returns. A lambda must not capture a shared_ptr to its owner.
template <class... Args>
class Bound {
public:
    Bound() = default;

    template <std::derived_from<Owner> O, class Function>
    Bound(O* owner, Function function)
        : owner_(owner), call_(std::make_shared<Call<O, Function>>(owner, std::move(function))) {}

    explicit operator bool() const { return bool(owner_); }

    void operator()(Args... args) const {
        if (Owner* owner = owner_.get()) {
            const auto keptOwner = owner->weak_from_this().lock();
            const auto keptCall = call_; // the call may overwrite or destroy this very object
            keptCall->invoke(std::forward<Args>(args)...);
        }
    }

    /// The same owner, and the same member function or the same lambda in the source.
    friend bool operator==(const Bound& a, const Bound& b) {
        return a && a.owner_.get() == b.owner_.get() && a.call_->equals(*b.call_);
    }

private:
    struct AnyCall {
        virtual ~AnyCall() = default;
        virtual void invoke(Args... args) const = 0;
        virtual bool equals(const AnyCall& other) const = 0;
    };

    template <class O, class Function>
    struct Call final : AnyCall {
        static constexpr bool IS_MEMBER = std::is_member_function_pointer_v<Function>;

        Call(O* self, Function body) : owner(self), function(std::move(body)) {}

        void invoke([[maybe_unused]] Args... args) const override {
            if constexpr (IS_MEMBER && std::is_invocable_v<Function, O*, Args...>) {
                std::invoke(function, owner, std::forward<Args>(args)...);
            } else if constexpr (IS_MEMBER) {
                std::invoke(function, owner);
            } else if constexpr (std::is_invocable_v<Function, Args...>) {
                function(std::forward<Args>(args)...);
            } else {
                function();
            }
        }

        bool equals(const AnyCall& other) const override {
            const auto* same = dynamic_cast<const Call*>(&other);
            if constexpr (IS_MEMBER) {
                return same != nullptr && same->function == function;
            }
            return same != nullptr;
        }

        O* owner;
        Function function;
    };

    Watched<Owner> owner_;
    std::shared_ptr<const AnyCall> call_;
};

using Callback = Bound<>;

} // namespace larkmoor
