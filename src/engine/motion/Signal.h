#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Owner.h"

namespace plimble {

/// An event with any number of listeners, each of which lasts until its owner cancels it or is gone.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Task connect(Owner& owner, Listener listener) {
        std::erase_if(connections_, [](const auto& connection) { return connection->ended(); });
        return owner.adopt(connections_.emplace_back(std::make_shared<Connection>(std::move(listener))));
    }

    void emit(Arguments... arguments) const {
        // A copy, as a listener may connect others or destroy the signal.
        const auto connections = connections_;
        for (const auto& connection : connections) {
            if (connection->running()) connection->listener(arguments...);
        }
    }

private:
    struct Connection : Job {
        explicit Connection(Listener function) : Job(Kind::Listener), listener(std::move(function)) {}
        Listener listener;
    };

    std::vector<std::shared_ptr<Connection>> connections_;
};

}  // namespace plimble
