#pragma once

#include "HomeTest.h"
#include "app/language/I10l.h"
#include "engine/text/Text.h"

namespace plimble {

class ParentsTest : public HomeTest {
protected:
    /// The keys of the digits that the open gate spells out. The zero is key 10.
    std::vector<int> readGate() {
        const auto names = app().i10l().getList("numberNames");
        std::vector<int> keys;
        for (const Ref<>& word : findAll({.id = "gateWord"})) {
            keys.push_back(static_cast<int>(std::ranges::find(names, word.as<Text>()->text()) - names.begin()) + 1);
        }
        return keys;
    }

    void pressKeys(const std::vector<int>& keys) {
        for (const int key : keys) tapOn({.id = std::to_string(key)});
        wait(1s);
    }

    /// From a launch, by touches alone.
    void walkToHub() {
        sitThroughIntro();
        tapOn({.id = "parents"});
        wait(600ms);
        pressKeys(readGate());
        ASSERT_EQ(sceneName(), consts::parentsScreenName);
    }

    /// What has happened since the last call, of one kind.
    template <class Kind>
    std::vector<Kind> take() {
        std::vector<Kind> found;
        for (const DriverEvent& event : driver().takeEvents()) {
            if (const auto* what = std::get_if<Kind>(&event.what)) found.push_back(*what);
        }
        return found;
    }

    bool shows(std::string_view textKey) { return static_cast<bool>(find({.text = app().i10l().getString(textKey)})); }
};

}  // namespace plimble
