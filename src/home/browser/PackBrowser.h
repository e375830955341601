#pragma once

#include <string>

#include "home/HomeScene.h"
#include "home/browser/PackCard.h"

namespace plimble {

/// What the two pack browsers share: who is browsing, the way back, and downloading and deleting with their notices.
class PackBrowser : public HomeScene {
public:
    using HomeScene::HomeScene;

    void onDeviceSizeChange() override;

protected:
    /// Builds the whole scene around what `fill` makes. Back leads to `fromScene`, or without one to `backTarget`.
    void build(const std::string& backTarget);
    /// The background and the cards, for the screen's present shape.
    virtual void fill(const Ref<Group>& page) = 0;
    /// Empty when the pack has no card.
    virtual Ref<PackCard> cardOf(const std::string& pack) const = 0;
    virtual void onDownloaded(const std::string& /*pack*/) {}

    BrowserMode mode() const;
    PackOffer offerFor(const std::string& pack, BrowserMode mode) const;

    /// A browser downloads one pack at a time. While it does, this says so and is true.
    bool refuseSecondDownload();
    /// A failure is announced on whatever screen is current, for as long as `announcer` lasts.
    void download(const std::string& pack, Owner& announcer);
    void remove(const std::string& pack);
    /// Unless another notice of this scene is up.
    void askToWait(std::string text);

private:
    void follow(const std::string& pack, const PackEvent& event);

    Ref<Group> page_;
    int downloadsInProgress_ = 0;
};

}  // namespace plimble
