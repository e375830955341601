#pragma once

#include <vector>

#include "home/parents/ParentsScene.h"

namespace plimble {

/// The entrance of the parents' area, behind the gate: a word of welcome, and a button for each thing to do there.
class ParentsHub : public ParentsScene {
public:
    using ParentsScene::ParentsScene;

private:
    struct Entry {
        const char* textKey;
        const char* icon;
        bool shown;
        Callback action;
    };

    void create() override;

    void addIntroduction();
    void addButtons();
    void addTerms();
    /// Another of the maker's things for sale, when the remote settings name one whose picture is here.
    void addMerchPromotion();
    /// Those that are shown, from the top.
    std::vector<Entry> entries();
    void open(std::string_view page);
};

}  // namespace plimble
