#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Group.h"

namespace plimble {

struct Alert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons{"OK"};
};

/// Shows alerts above everything, one at a time, in the order asked for. An open alert takes all touches and keys:
/// Enter presses its first button and Back its last. The app runs on beneath it. Owned by the engine.
class Alerts {
public:
    /// Is given the number of the button, from 1.
    using OnAnswer = std::function<void(int button)>;

    explicit Alerts(Engine& engine) : engine_(engine) {}

    void show(Alert alert);
    /// The alert stays when its owner goes, but the answer is then dropped.
    void show(Owner& owner, Alert alert, OnAnswer onAnswer);

    /// The open alert, or null.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front().alert; }
    /// Presses a button, from 1, of the open alert. False where there is no such button.
    bool answer(int button);

private:
    struct Entry {
        Alert alert;
        OnAnswer onAnswer;
    };

    void enqueue(Entry entry);
    void present();

    Engine& engine_;
    std::deque<Entry> queue_;
    Ref<Group> view_;
};

}  // namespace plimble
