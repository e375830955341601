#pragma once

#include "content/packs/pictures/Scene.h"
#include "content/svg/Kit.h"

namespace plimble::content {

/// The things, looks, settings and skies of content/packs/stock/, which scenes name by a word. The words are explained
/// in content/packs/README.md. Everything here throws for a word that the stock does not know.
class Stock {
public:
    explicit Stock(const Plan& plan);

    /// The figure of a word such as "cow", "dog.beagle.lying" or "roadster.red+fox-face+cap".
    SharedFigure figure(const std::string& word);

    /// The scene of a description such as "meadow.autumn dusk: deer rabbit owl". Throws as well if the setting has no
    /// place for one of the cast.
    Scene scene(const std::string& description);

private:
    using Traits = std::map<std::string, Value, std::less<>>;
    using Shelf = std::map<std::string, pugi::xml_node>;

    /// An element of the stock with its attributes, as the looks of a word have changed them.
    struct Entry {
        pugi::xml_node element;
        Traits traits;

        std::string trait(const std::string& name, const std::string& unsaid = {}) const;
    };

    void shelve(const std::string& kind, const std::string& name, pugi::xml_node element);
    void shelveClips(pugi::xml_node clips);
    pugi::xml_node find(const std::string& kind, const std::string& name) const;
    Entry entryOf(const std::string& kind, const std::string& word) const;
    std::string svgOf(const std::string& word) const;
    Layer layerOf(Entry entry, double seed);

    Kit kit_;
    pugi::xml_document clipThings_;
    std::map<std::string, Shelf> shelves_;  ///< by the name of their elements
    std::map<std::string, SharedFigure> figures_;
};

}  // namespace plimble::content
