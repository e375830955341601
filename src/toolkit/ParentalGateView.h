#pragma once

#include <array>
#include <vector>

#include "engine/display/Group.h"

namespace plimble {

class App;
class Text;

/// The number lock: three digits to type, named only in words, so that a child who cannot read cannot pass. Every
/// opening draws a new code. Gated buttons open it by themselves. It closes when the scene changes.
class ParentalGateView : public Group {
public:
    /// Without a parent it stands above everything. `onFail` runs after each wrong code; cancelling calls neither.
    static Ref<ParentalGateView> create(App& app, const Ref<Group>& parent, Callback onSuccess, Callback onFail = {});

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
