#pragma once

#include "home/browser/PackBrowser.h"
#include "home/browser/PackGrid.h"

namespace plimble {

/// The packs of one section of the fun park, in front of its attraction. A tap on a card plays the pack, downloading it
/// first if need be. Opened with no section, it shows the one that it showed last.
class SectionBrowser : public PackBrowser {
public:
    using PackBrowser::PackBrowser;

private:
    void create() override;
    void enter() override;

    void fill(const Ref<Group>& page) override;
    Ref<PackCard> cardOf(const std::string& pack) const override { return grid_->cardOf(pack); }
    void onDownloaded(const std::string& pack) override { play(pack); }

    void addBackdrop(const Ref<Group>& page);
    void takeUp(const std::string& pack, PackOffer offer);
    void requestDownload(const std::string& pack);
    void play(const std::string& pack);
    void sayName(const std::string& pack);

    std::string section_;
    Ref<PackGrid> grid_;
};

}  // namespace plimble
