#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Group.h"
#include "engine/widgets/KeyboardLayouts.h"

namespace plimble {

class Composer;

/// The keyboard of a touch screen, drawn in the window: it slides up from the window's bottom edge when a field is
/// focused by a finger, and lifts the layer that holds the field so that the field stays in sight above it. Its keys
/// type through `Input`, as the physical keys and the desktop's input method do. Owned by the engine.
class Keyboard {
public:
    explicit Keyboard(Engine& engine);
    ~Keyboard();

    /// The language whose letters the keys show, by its id; see `keyboardLayoutFor`.
    void setLanguage(std::string_view language);
    /// Keeps `field` in sight. It is the field's to call when it gets the focus from a finger.
    void show(const Node& field);
    void hide();
    bool shown() const { return shown_; }
    /// Whether a point on the screen lies on the keyboard.
    bool covers(Vec2 point) const;
    /// Commits what the keyboard has been composing, if anything, to the field that has the keys.
    void commit();

private:
    enum class Page { Letters, Shifted, Digits };

    void build();
    double keyHeight(int rows) const;
    void addRow(Group& keys, const std::vector<std::string>& row, double y, Size key, double labelScale);
    void addBottomRow(Group& keys, double y, Size key);
    void press(const std::string& letter);
    void erase();
    void enter();
    void switchTo(Page page);
    void lift(const Node& field);
    void settle();
    void moveLayer(double y, Callback onComplete);

    Engine& engine_;
    const KeyboardLayout* layout_;
    std::unique_ptr<Composer> composer_;
    Page page_ = Page::Letters;
    bool shown_ = false;
    Ref<Group> view_;
    Task slide_;
    double height_ = 0;
    Ref<> lifted_;  ///< The layer that holds the field, until it is back, and its height before the keyboard moved it.
    double liftedFrom_ = 0;
    Task liftTween_;
};

}  // namespace plimble
