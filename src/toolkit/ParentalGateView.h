#pragma once

#include <array>
#include <vector>

#include "engine/display/Group.h"

namespace plimble {

class App;
class Text;
struct AppState;
enum class ParentalGate;

/// The gate that guards the ways out of the app: the setting, unless an experiment on the gate says otherwise.
ParentalGate gateInForce(const AppState& state);

/// The number lock: three digits to type, named only in words, so that a child who cannot read cannot pass. Every
/// opening draws a new code. Gated buttons open it by themselves. It closes when the scene changes.
class ParentalGateView : public Group {
public:
    /// Without a parent it stands above everything. `onFail` runs after each wrong code; cancelling calls neither.
    static Ref<ParentalGateView> create(App& app, const Ref<Group>& parent, Callback onSuccess, Callback onFail = {});
    /// Runs `then` once a grown-up has typed the code, or at once where no gate is in force. For a way out that is not
    /// a button, such as an alert's answer, which cannot be held: there the hold gate asks for the code too.
    static void pass(App& app, Callback then);

    ParentalGateView() = default;
    ParentalGateView(Group& parent, App& app, Callback onSuccess, Callback onFail);

private:
    static constexpr int kDigits = 3;
    /// Keys count from 1 to 10; the tenth is the zero.
    using Code = std::vector<int>;

    void addSlots(App& app, const Ref<Group>& board);
    void addKeypad(App& app, const Ref<Group>& board);
    void enter(int key);
    void check();
    void dismiss();
    void onRemove() override { onSuccess_ = onFail_ = {}; }

    Callback onSuccess_, onFail_;
    Code code_, entered_;
    std::array<Ref<Text>, kDigits> digits_;
    bool closing_ = false;
};

}  // namespace plimble
