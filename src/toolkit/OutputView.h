#pragma once

#include <string>

#include "app/consts/Colors.h"
#include "engine/display/Group.h"

namespace plimble {

class App;
class ScrollView;
class UiButton;

struct OutputViewOptions {
    Vec2 position;  ///< Of its bottom edge: the left end for a vertical console, else the middle.
    Size size;
    bool isVertical = false;  ///< Slides away to the left instead of down, and has buttons for that and to clear it.
};

/// A log on the screen for developers: a scrolling panel of time-stamped lines.
class OutputView : public Group {
public:
    OutputView() = default;
    OutputView(Group& parent, App& app, const OutputViewOptions& options);

    /// Also to standard error.
    void writeLine(const std::string& text, Color color = consts::ColorWhiteDim);
    void clear();
    void minimize();
    void expand();
    bool isMinimized() const { return isMinimized_; }
    /// Takes away the panel of lines.
    void onDestroy();

private:
    void addButtons();
    void slide(bool away);

    App* app_ = nullptr;
    OutputViewOptions options_;
    Ref<Group> panel_;
    Ref<ScrollView> area_;
    Ref<UiButton> minButton_;
    double currPos_ = 0;
    bool isMinimized_ = false;
    Task slide_;
};

/// Puts the frame-rate meter and a console above everything; unhandled errors go to the console from then on.
void showDebugTools(App& app);
/// Does nothing unless the debug tools are showing.
void DEBUG_writeToOutput(App& app, const std::string& text);

}  // namespace plimble
