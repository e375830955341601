#pragma once

#include <string>

#include "app/packs/PackEvent.h"
#include "engine/display/Group.h"
#include "home/browser/PackOffer.h"

namespace plimble {

class App;
class ProgressBar;

struct CardParams {
    std::string packName;
    BrowserMode mode = BrowserMode::Kids;
    double unit = 0;  ///< The width of the pack's picture, which the rest follows.
    Callback onChosen;
};

/// One pack in a browser: its picture, name and badges, the progress of its download, and a control that tells what a
/// tap will do. It is placed by its centre, and its id is the pack's name.
class PackCard : public Group {
public:
    PackCard() = default;

    const std::string& packName() const { return params_.packName; }

    /// Brings the control and the level badge up to date with the catalogue.
    void refresh();
    /// A card that offers a pack still to come shows no control, and downloads it all the same.
    void hideControl() {
        if (control_) control_->remove();
    }
    void showDownload(const PackEvent& event);

protected:
    /// `stretch` is added to the vertical scale of the card's own picture. The kinds of card go on to call `addName`
    /// and `refresh`.
    PackCard(Group& parent, CardParams params, double stretch);

    App& app() const;
    const PackEntry& entry() const;

    /// Between the picture and `bottom`.
    void addName(double bottom);
    void addAgeBadge(double radius);

    virtual Ref<> addControl(PackOffer /*offer*/) { return {}; }
    virtual Color levelBadgeColor() const { return {}; }

    CardParams params_;
    Ref<Group> face_;        ///< Holds everything, and may be moved about.
    Bounds box_;             ///< Of the card's own picture.
    double faceBottom_ = 0;  ///< Where its lip begins.
    Bounds pictureBox_;      ///< Of the pack's.
    Bounds progressBox_;     ///< Where a download's bar goes.

private:
    Ref<> addLevelBadge();

    Ref<> control_;
    Ref<> levelBadge_;
    Ref<ProgressBar> progressBar_;
};

}  // namespace plimble
