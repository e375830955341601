#include "home/browser/ButtonCard.h"

#include "app/App.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "toolkit/Buttons.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kStretch = 0.15;
constexpr double kAgeBadgeRadius = 26;
constexpr std::int64_t kMegabyte = 1'000'000;

double buttonScale(App& app) { return 0.5 * app.consts().screenRatio; }

}  // namespace

ButtonCard::ButtonCard(Group& parent, CardParams params) : PackCard(parent, std::move(params), kStretch) {
    const Size button = Size{consts::buttonWidth, consts::buttonHeight} * buttonScale(app());
    progressBox_ = Bounds::around({0, faceBottom_ - button.height / 2}, button);
    addName(progressBox_.top);
    addAgeBadge(kAgeBadgeRadius);
    refresh();
}

Ref<> ButtonCard::addControl(PackOffer offer) {
    if (offer == PackOffer::Nothing) return {};
    if (offer == PackOffer::ComingSoon || offer == PackOffer::Updating) {
        return ui::newText(
                   app(), face_, textOf(offer),
                   {.size = consts::textFontSize, .color = consts::getMenuColor(7), .maxWidth = progressBox_.width()})
            .at(progressBox_.center());
    }
    return ui::newTextButton(app(), face_, {}, params_.onChosen,
                             {.text = textOf(offer),
                              .scale = buttonScale(app()),
                              .size = consts::buttonFontSize,
                              .wrapText = false,
                              .id = packName() + "Button"})
        .at(progressBox_.center());
}

std::string ButtonCard::textOf(PackOffer offer) const {
    const I10l& i10l = app().i10l();
    switch (offer) {
        case PackOffer::ComingSoon: return i10l.getString("comingSoon");
        case PackOffer::Download: return i10l.getString("download");
        case PackOffer::Updating: return i10l.getString("updating");
        case PackOffer::Play: return i10l.getString("play");
        case PackOffer::Nothing: return {};
        case PackOffer::Delete: break;
    }
    const std::optional<std::int64_t> bytes = entry().sizeOnDisk;
    return i10l.getString("delete") + (bytes ? " " + std::to_string(*bytes / kMegabyte) + "MB" : "");
}

Color ButtonCard::levelBadgeColor() const { return consts::headerColor; }

}  // namespace plimble
