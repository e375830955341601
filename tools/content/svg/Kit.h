#pragma once

#include <list>
#include <memory>

#include <pugixml.hpp>

#include "content/core/Plan.h"
#include "content/svg/Value.h"

namespace plimble::content {

/// The macros, constants and definitions that art sources share. It owns every XML file that is read through it.
class Kit {
public:
    /// Starts with the shared kit, content/art/kit/.
    explicit Kit(const Plan& plan);

    /// Adds the <define>, <let> and <defs> elements of every XML file in and below a folder.
    void addFolder(const fs::path& folder);

    /// Parses a file and gives its root element. Throws an Error if it is not well formed.
    pugi::xml_node read(const fs::path& file);

    /// Where an element of a file that was read stands: "content/art/ui.xml:12".
    std::string locate(pugi::xml_node element) const;

    /// The <define> of a name, or an empty node.
    pugi::xml_node macro(const std::string& name) const;

    const Scope& constants() const { return constants_; }
    const Definitions& definitions() const { return definitions_; }

private:
    struct File {
        std::string name;
        std::vector<std::ptrdiff_t> lineStarts;
        pugi::xml_document xml;

        std::string locate(std::ptrdiff_t offset) const;
    };

    const Plan& plan_;
    std::list<File> files_;
    std::map<std::string, pugi::xml_node> macros_;
    Scope constants_;
    Definitions definitions_;
};

}  // namespace plimble::content
