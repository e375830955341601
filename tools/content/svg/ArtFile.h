#pragma once

#include "content/raster/Drawing.h"
#include "content/svg/Kit.h"

namespace plimble::content {

/// An XML source with its macros, expressions and repeats worked out. Elements that it does not know are kept, so a
/// stage may give a file any structure and draw any element of it.
class ArtFile {
public:
    /// Throws an Error that names the file and the line. The file's expressions also see `variables`.
    ArtFile(Kit& kit, const fs::path& file, const std::map<std::string, Value, std::less<>>& variables = {});

    /// The same for one element of a file that the kit has read; that element is the root.
    ArtFile(const Kit& kit, pugi::xml_node source, const std::map<std::string, Value, std::less<>>& variables);

    pugi::xml_node root() const { return xml_.document_element(); }

    /// Where an element, or the nearest picture around it, was written.
    std::string sourceOf(pugi::xml_node element) const;

    /// The children of an element, with the definitions that they refer to.
    /// Throws an Error for a size that is not positive, an element that SVG lacks or an id that nothing defines.
    Drawing drawingOf(pugi::xml_node element, int width, int height) const;

private:
    void checkElements(pugi::xml_node element) const;

    std::string name_;
    Definitions definitions_;
    pugi::xml_document xml_;
};

}  // namespace plimble::content
