#pragma once

#include <map>

#include "home/browser/PackBrowser.h"
#include "home/browser/PackGrid.h"

namespace plimble {

/// The catalogue under four tabs, where parents download and delete packs. It opens on the tab that was chosen last.
class TabbedBrowser : public PackBrowser {
public:
    using PackBrowser::PackBrowser;

private:
    void create() override;

    void fill(const Ref<Group>& page) override;
    Ref<PackCard> cardOf(const std::string& pack) const override;

    void addTabBar(const Ref<Group>& page);
    void showTab(int tab);
    Ref<PackGrid> addGrid(const std::string& group);
    void takeUp(const std::string& pack);

    std::vector<std::string> groups_;  ///< Of the tabs, in their order.
    Ref<Group> gridLayer_;
    std::map<int, Ref<PackGrid>> views_;  ///< By tab; each is built when it is first shown.
};

}  // namespace plimble
