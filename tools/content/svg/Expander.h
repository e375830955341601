#pragma once

#include "content/svg/Kit.h"

namespace plimble::content {

/// Copies XML while it works out macros, {expressions}, <let>, <if>, <repeat> and <defs>. Used through ArtFile.
class Expander {
public:
    Expander(const Kit& kit, Definitions& definitions) : kit_(kit), definitions_(definitions) {}

    /// Appends what the children of `from` come to. Their <let>s go into `scope`. Throws an Error that names the line.
    void expandChildren(pugi::xml_node from, pugi::xml_node into, Scope& scope);

    /// Appends what one element comes to.
    void expand(pugi::xml_node node, pugi::xml_node into, Scope& scope);

private:
    /// A macro that is being expanded: what its <children/> stands for.
    struct Call {
        pugi::xml_node element;
        const Scope& scope;
        const Call* caller;
    };

    void expandElement(pugi::xml_node element, pugi::xml_node into, Scope& scope);
    void expandBlock(pugi::xml_node from, pugi::xml_node into, const Scope& outer);
    void expandRepeat(pugi::xml_node repeat, pugi::xml_node into, const Scope& scope);
    void expandDefs(pugi::xml_node defs, const Scope& scope);
    void expandMacro(pugi::xml_node macro, pugi::xml_node element, pugi::xml_node into, const Scope& scope);
    void expandCallersChildren(pugi::xml_node into);
    void copyElement(pugi::xml_node element, pugi::xml_node into, const Scope& scope);

    pugi::xml_node macroFor(pugi::xml_node element) const;
    pugi::xml_node placedGroup(pugi::xml_node macro, pugi::xml_node element, pugi::xml_node into, const Scope& scope);
    Value valueOf(pugi::xml_attribute attribute, const Scope& scope);

    const Kit& kit_;
    Definitions& definitions_;
    const Call* call_ = nullptr;
    int depth_ = 0;
    int pictureDepth_ = 0;
    int callsInPicture_ = 0;
};

/// A node and all below it as compact XML.
std::string toXml(pugi::xml_node node);

}  // namespace plimble::content
