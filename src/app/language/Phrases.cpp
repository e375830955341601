/*
 * Words the questions that ask for a figure, by filling a translated opening with a description of
 * that figure. The description comes from the language's own phrase list if `phraseFor` finds a
 * usable one, and otherwise from the colour and shape names strung together. Colours and shapes
 * count from 1, so each lookup subtracts one.
 */
#include "app/language/Phrases.h"

#include "app/consts/Names.h"
#include "app/language/I10l.h"

namespace plimble {
namespace {

constexpr std::string_view kPlaceholder = "%s";
constexpr size_t kSlotLength = std::string_view("{1}").size();

std::string spaced(const std::string& left, const std::string& right) {
    return left.empty() || right.empty() ? left + right : left + " " + right;
}

std::string colorName(const I10l& i10l, Figure figure) {
    return figure.color ? i10l.getString(consts::colorNames.at(*figure.color - 1)) : "";
}

std::string shapeName(const I10l& i10l, Figure figure) {
    return figure.shape ? i10l.getString(consts::shapeNames.at(*figure.shape - 1)) : "";
}

/// A colour that has no such form goes by its plain name.
std::string colorForm(const I10l& i10l, Figure figure, size_t form) {
    const std::vector<I10l::Texts> forms = i10l.getRows("colorForms");
    const size_t row = *figure.color - 1;
    return row < forms.size() && form < forms[row].size() ? forms[row][form] : colorName(i10l, figure);
}

/// Absent in a language that needs no phrases.
std::optional<std::string> phraseFor(const I10l& i10l, std::string_view listKey, Figure figure) {
    const I10l::Texts phrases = i10l.getList(listKey);
    // A usable list has one phrase for each shape, in the order of `shapeNames`, and a last one
    // for a figure without a shape. A list of another length counts as absent.
    if (phrases.size() != consts::shapeNames.size() + 1) return std::nullopt;

    std::string phrase = figure.shape ? phrases.at(*figure.shape - 1) : phrases.back();
    const size_t slot = phrase.find('{');
    if (slot == std::string::npos) return phrase;
    // The digit picks the colour's form, counted from 1: "{2}" gives '2' - '1' = 1, the second
    // text of the colour's row.
    if (figure.color) return phrase.replace(slot, kSlotLength, colorForm(i10l, figure, phrase[slot + 1] - '1'));

    // Without a colour the slot goes, and the space that set it apart.
    phrase.erase(slot, kSlotLength);
    // "the {1} ball" has become "the  ball" and loses one of its two spaces; "{1} ball" has become
    // " ball" and loses its first.
    if (slot > 0 && phrase[slot - 1] == ' ') return phrase.erase(slot - 1, 1);
    return phrase.starts_with(' ') ? phrase.substr(1) : phrase;
}

}  // namespace

std::string fillIn(std::string text, std::string_view value) {
    // The search goes on behind the inserted value, so a value that itself holds "%s" is not
    // filled again, which would never end.
    for (size_t at = 0; (at = text.find(kPlaceholder, at)) != std::string::npos; at += value.size()) {
        text.replace(at, kPlaceholder.size(), value);
    }
    return text;
}

std::string fillIn(std::string text, int value) { return fillIn(std::move(text), std::to_string(value)); }

std::string askForOne(const I10l& i10l, std::string_view openingKey, Figure figure) {
    const std::string shape = figure.shape ? shapeName(i10l, figure) : i10l.getString("shape");
    const std::string names = spaced(colorName(i10l, figure), shape);
    return fillIn(i10l.getString(openingKey), phraseFor(i10l, "oneFigure", figure).value_or(names));
}

std::string askForAll(const I10l& i10l, Figure figure) {
    const std::string names =
        spaced(spaced(colorName(i10l, figure), shapeName(i10l, figure)), i10l.getString("shapes"));
    // The plural phrase comes first, then the singular one, then the strung names, such as "red
    // triangle shapes".
    const std::string singular = phraseFor(i10l, "oneFigure", figure).value_or(names);
    return fillIn(i10l.getString("questionTouchAllThe"), phraseFor(i10l, "allFigures", figure).value_or(singular));
}

}  // namespace plimble
