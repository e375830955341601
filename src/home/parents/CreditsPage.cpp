/*
 * Builds a page of two sheets, a scrolling list of roles and names above and two centred lines of
 * rights below. Rows are stacked by handing a running top edge along: each helper places its text
 * at the edge it is given and returns where that text ends, so a wrapped line pushes the later
 * ones down. The list is filled before its roll is scheduled, and the first of the rights lines
 * also takes a tap handler.
 */
#include "home/parents/CreditsPage.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/saves/DBManager.h"
#include "engine/widgets/ScrollView.h"
#include "toolkit/Links.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr Bounds kListSheet{28, 98, 996, 534};
// Hangs from the list's sheet, whose bottom is at 534: this one runs from 548 to 630 and moves
// along if the list is resized.
constexpr Bounds kRightsSheet{kListSheet.left, kListSheet.bottom + 14, kListSheet.right, kListSheet.bottom + 96};
constexpr double kMargin = 10;
constexpr double kRowGap = 24;
constexpr Millis kRollDelay = 1s;
constexpr Millis kRollTime = 10s;

struct Column {
    double left;
    double width;
    Color color;
};

constexpr Column kRoles{32, 330, consts::getIntroGoColor()};
constexpr Column kNames{386, 540, consts::headerColor};

/// Returns where the text ends.
double addLine(App& app, const Ref<Group>& list, const std::string& text, const Column& column, double top) {
    // The dyslexic font is set two units smaller, except on Apple platforms.
    const bool runsLarge = app.state().useDyslexicFont && !app.consts().isApple;
    const auto line = ui::newText(app, list, text,
                                  {.size = consts::textFontSize - (runsLarge ? 2 : 0),
                                   .color = column.color,
                                   .maxWidth = column.width,
                                   .wrap = true,
                                   .align = Align::Left});
    return top + line.with({.anchor = anchor::kTopLeft}).at(column.left, top)->height();
}

/// A role, with its names one under the other beside it. Returns where the row ends.
double addRow(App& app, const Ref<Group>& list, const I10l::Texts& row, double top) {
    // front() needs at least one text, so a row without any takes no height of its own.
    if (row.empty()) return top;
    const double roleEnd = addLine(app, list, row.front(), kRoles, top);
    // The names move the top down while the role keeps its own end, and the taller side closes the
    // row: a role ending at 60 beside names ending at 40 gives 60.
    for (auto name = row.begin() + 1; name != row.end(); ++name) top = addLine(app, list, *name, kNames, top);
    return std::max(top, roleEnd);
}

}  // namespace

void CreditsPage::create() {
    addFrame({.titleKey = "aboutHeading", .titleSize = consts::headerFontSize, .loadingOnBack = true});
    addList();
    addSheet(kRightsSheet);
    mailOnDoubleTap(addRightsLine("copyright", 0));
    addRightsLine("rights", 1);
}

void CreditsPage::addList() {
    addSheet(kListSheet);
    const auto list = view()->add<ScrollView>(
        ScrollViewOptions{.size = kListSheet.grown(-kMargin).size(), .padding = kRowGap, .bounces = false});
    list.at(kListSheet.center())->setId("credits");
    for (double top = 0; const I10l::Texts& row : app().i10l().getRows("aboutDetails")) {
        top = addRow(app(), list->content(), row, top) + kRowGap;
    }
    // The furthest offset is read when the delay is over, not while the list is being built.
    after(kRollDelay, [list] { list->scrollTo(list->maxOffset(), kRollTime); });
}

Ref<> CreditsPage::addRightsLine(std::string_view key, int line) {
    const Bounds room = kRightsSheet.grown(-kMargin);
    const double height = room.height() / 2;
    return ui::newText(app(), view(), getString(key),
                       {.size = consts::textFontSize - 2,
                        .color = consts::headerColor,
                        .maxWidth = room.width(),
                        .maxHeight = height})
        .at(room.center().x, room.top + (line + 0.5) * height);
}

// Single taps are declined by returning false. The first double tap takes the handler off before
// the mail opens, so one visit opens one mail at most.
void CreditsPage::mailOnDoubleTap(const Ref<>& line) {
    line->onTap([this, node = line.get()](const Tap& tap) {
        if (tap.count != 2) return false;
        node->onTap(nullptr);
        utils::openMail(app(), app().dbManager().getAsAttachment());
        return true;
    });
}

}  // namespace plimble
