#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A list of handlers, called in the order they subscribed. A subscription ends with its owner.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Tracked& owner, Handler handler) {
        std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->owner; });
        subscriptions.push_back(std::make_shared<Subscription>(&owner, std::move(handler)));
    }

    /// Ends all of `owner`'s subscriptions, also in the middle of a `Raise`.
    void Unsubscribe(const Tracked& owner) {
        for (const auto& subscription : subscriptions)
            if (subscription->owner == &owner) subscription->owner = nullptr;
    }

    /// A handler that subscribes meanwhile is first called by the next `Raise`.
    void Raise(Args... args) const {
        for (const auto& subscription : std::vector(subscriptions))
            if (subscription->owner) subscription->handler(args...);
    }

private:
    struct Subscription {
        Ref<const Tracked> owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace engine
