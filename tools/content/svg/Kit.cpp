/*
 * Reads XML art sources and gathers their macros, constants and definitions. For each file the
 * <define> elements are registered first, then an Expander goes through the root with the shared
 * definitions and constants. The parsed documents stay in files_ as long as the Kit lives, because
 * the nodes handed out and kept in macros_ are only handles into them.
 */
#include "content/svg/Kit.h"

#include <algorithm>

#include "content/svg/Expander.h"

namespace plimble::content {

Kit::Kit(const Plan& plan) : plan_(plan) { addFolder(plan.folders().sources / "art/kit"); }

void Kit::addFolder(const fs::path& folder) {
    for (const fs::path& file : filesUnder(folder, ".xml")) {
        const pugi::xml_node root = read(file);
        for (const pugi::xml_node define : root.children("define")) {
            const auto [known, isNew] = macros_.emplace(define.attribute("name").value(), define);
            // For a repeated name emplace keeps the earlier entry and returns it, which lets the
            // error name both places.
            if (!isNew)
                throw Error(locate(define), "<" + known->first + "> is also defined at " + locate(known->second));
        }
        pugi::xml_document unused;
        Expander(*this, definitions_).expandChildren(root, unused, constants_);
    }
}

pugi::xml_node Kit::read(const fs::path& path) {
    const std::string text = readFile(path);
    // A list never moves its elements, so this reference and the nodes of earlier files stay valid
    // as more files are read.
    File& file = files_.emplace_back();
    file.name = plan_.nameOf(path);
    file.lineStarts.push_back(0);
    for (std::ptrdiff_t offset = 0; offset < std::ssize(text); ++offset) {
        if (text[offset] == '\n') file.lineStarts.push_back(offset + 1);
    }

    const pugi::xml_parse_result parsed = file.xml.load_buffer(text.data(), text.size());
    if (!parsed) throw Error(file.locate(parsed.offset), parsed.description());
    return file.xml.document_element();
}

std::string Kit::locate(pugi::xml_node element) const {
    const auto file = std::ranges::find(files_, element.root(), [](const File& each) { return each.xml.root(); });
    return file == files_.end() ? element.name() : file->locate(element.offset_debug());
}

pugi::xml_node Kit::macro(const std::string& name) const {
    const auto found = macros_.find(name);
    return found == macros_.end() ? pugi::xml_node() : found->second;
}

std::string Kit::File::locate(std::ptrdiff_t offset) const {
    return name + ":" + std::to_string(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
}

}  // namespace plimble::content
