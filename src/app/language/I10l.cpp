/*
 * Looks up the app's texts in JSON tables, one for each language, and settles which language is in
 * force. Lookups try the wanted language and then the default one. A choice by the user or from
 * the settings goes through `choose`, which loads the table from storage or else downloads it, and
 * switches only when the table is there. Downloads are first written to the documents folder and
 * then loaded from it like other tables. Language indices count from 1 into the list of supported
 * languages.
 */
#include "app/language/I10l.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/App.h"
#include "app/consts/Consts.h"
#include "app/json/Fields.h"
#include "app/language/Languages.h"
#include "app/language/StringsXml.h"
#include "app/saves/UtilBase.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/net/Network.h"
#include "engine/storage/Storage.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Keyboard.h"

namespace plimble {
namespace {

/// In the documents folder, and on the server.
constexpr const char* kDownloadFolder = "languages";
constexpr const char* kListKey = "supportLangs";
constexpr const char* kChoiceKey = "langIndex";

std::string fileNameOf(const std::string& id) { return id + ".json"; }

}  // namespace

/// An object with each loaded language's table under its id.
struct I10l::Tables : Json {
    Tables() : Json(object()) {}
};

I10l& App::i10l() { return module<I10l>(); }

I10l::I10l(App& app)
    : app_(app),
      tables_(std::make_unique<Tables>()),
      supportLangs_(builtInLanguages()),
      downloadBase_(app.consts().remoteBasePath) {
    // Lookups fall back on this table whatever language is in force.
    loadTable(defaultLanguage);
}

I10l::~I10l() = default;

std::string I10l::getString(std::string_view key, std::string_view language) const {
    // The key itself is returned both for a missing entry and for one that is not a text.
    return decoded(require(key, language), std::string{key});
}

I10l::Texts I10l::getList(std::string_view key, std::string_view language) const {
    return decoded<Texts>(require(key, language));
}

std::vector<I10l::Texts> I10l::getRows(std::string_view key, std::string_view language) const {
    return decoded<std::vector<Texts>>(require(key, language));
}

std::string I10l::getListItem(std::string_view key, int position) const {
    // `lookUp` turns to the default language only when the whole list is missing. This loop also
    // does so when the current language's list is too short or holds something other than a text
    // at that position.
    for (const std::string_view language : {std::string_view{}, std::string_view{defaultLanguage}}) {
        // Positions count from 1. A position of 0 turns into the largest index, which `at` finds
        // absent.
        if (std::string text; decode(lookUp(key, language).at(position - 1), text)) return text;
    }
    app_.engine().reportMissing(fmt::format("string {}[{}]", key, position));
    return std::string{key};
}

// Falls back item by item, as `getListItem` does, but ends with the name instead of the key.
std::string I10l::getMapItem(std::string_view key, std::string_view name) const {
    for (const std::string_view language : {std::string_view{}, std::string_view{defaultLanguage}}) {
        if (std::string text; decode(lookUp(key, language)[name], text)) return text;
    }
    app_.engine().reportMissing(fmt::format("string {}[{}]", key, name));
    return std::string{name};
}

// Also true when only the default language has the key. Nothing is reported when it is missing.
bool I10l::hasString(std::string_view key) const { return static_cast<bool>(lookUp(key, {})); }

int I10l::len(std::string_view text) {
    // In UTF-8 every byte of a character after its first has the form 10xxxxxx. The two bytes c3
    // a9 of "é" therefore count as one, while a letter followed by a combining accent counts as
    // two.
    const auto beginsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text, beginsCharacter));
}

void I10l::userSetLanguage(std::optional<int> index) { choose(index, {}); }

void I10l::userSetLanguage(std::optional<int> index, Owner& owner, std::function<void(bool)> onDone) {
    // `choose` tests whether there is a callback, so an empty function is passed on as an empty
    // `Done` instead of being wrapped.
    choose(index, onDone ? Done{owner.guard(std::move(onDone))} : Done{});
}

// Only switches, and ignores an index outside the list. The table has to be loaded beforehand, or
// lookups will end at the default language.
void I10l::setCurrentLanguage(int index) {
    const LanguageEntry* entry = entryAt(index);
    if (!entry) return;
    currentLanguageIndex_ = index;
    currentLanguage_ = entry->id;
    app_.engine().fonts().setLanguage(currentLanguage_);
    app_.engine().keyboard().setLanguage(currentLanguage_);
}

void I10l::updateAvailableLanguageFiles(std::vector<LanguageEntry> languages, std::string downloadBase) {
    // The list goes in first, because `fetchIfNewer` compares the loaded tables with the versions
    // in it.
    replaceList(std::move(languages));
    downloadBase_ = std::move(downloadBase);
    fetchIfNewer(currentLanguage_);
    if (currentLanguage_ != defaultLanguage) fetchIfNewer(defaultLanguage);
}

void I10l::Load(const Json& settings) {
    // The list comes before the choice, since the saved index counts into it. If no usable list
    // was saved, the present one stays.
    replaceList(decoded<std::vector<LanguageEntry>>(settings[kListKey]));
    userSetLanguage(decoded<std::optional<int>>(settings[kChoiceKey]));
}

void I10l::Save(Json& settings) const {
    settings.set(kListKey, encode(supportLangs_)).set(kChoiceKey, encode(userDefinedLanguageIndex_));
}

void I10l::exportLangData() const {
    saveFileContent(app_.engine().storage(), *tables_, File::document("strings.json"));
}

void I10l::transform() const {
    app_.engine().storage().write(File::document("strings.xml"), stringsToXml((*tables_)[defaultLanguage]));
}

void I10l::transformBack() const {
    const Storage& storage = app_.engine().storage();
    const File folder = File::document("translations");
    Json tables = Json::object();
    for (const std::string& name : getDirFiles(storage, folder)) {
        // The last extension is cut off, so "de.xml" is filed under "de"; a name without a dot is
        // used whole.
        tables.set(name.substr(0, name.rfind('.')), stringsFromXml(storage.read(folder / name).value_or("")));
    }
    saveFileContent(storage, tables, File::document("translations.json"));
}

// An empty `language` stands for the current one.
Json I10l::lookUp(std::string_view key, std::string_view language) const {
    for (const std::string_view id :
         {language.empty() ? std::string_view{currentLanguage_} : language, std::string_view{defaultLanguage}}) {
        Json value = (*tables_)[id][key];
        // Only a literal false decodes to false here. Texts, lists and numbers do not fit a bool,
        // so the fallback of true stands and they are returned.
        if (value && decoded(value, true)) return value;  // false counts as missing
    }
    return {};
}

Json I10l::require(std::string_view key, std::string_view language) const {
    Json value = lookUp(key, language);
    if (!value) app_.engine().reportMissing(fmt::format("string {}", key));
    return value;
}

// The pointer leads into `supportLangs_` and is good only until `replaceList` puts in another
// list.
const LanguageEntry* I10l::entryAt(int index) const {
    return index >= 1 && index <= std::ssize(supportLangs_) ? &supportLangs_[index - 1] : nullptr;
}

std::optional<int> I10l::indexOf(std::string_view id) const {
    const auto entry = std::ranges::find(supportLangs_, id, &LanguageEntry::id);
    if (entry == supportLangs_.end()) return std::nullopt;
    return static_cast<int>(entry - supportLangs_.begin()) + 1;
}

bool I10l::loadTable(const std::string& id) {
    // The documents folder is searched first, so a downloaded table wins over the one in the
    // resources. A file that is missing or holds no object leads on to the next folder.
    for (const File& folder : {File::document(kDownloadFolder), File::resource(consts::languagesDir)}) {
        const Json table = readFileContent(app_.engine().storage(), folder / fileNameOf(id));
        if (!table.isObject()) continue;
        tables_->set(id, table);
        return true;
    }
    return false;
}

// A choice is recorded, and saved, only once it is in force: a language that could not be had can be chosen again.
void I10l::choose(std::optional<int> index, const Done& onDone) {
    // Recorded before any loading, so that a download begun for an earlier choice sees a different
    // index when it ends and does not switch.
    pendingLanguageIndex_ = index;
    const LanguageEntry* entry = index ? entryAt(*index) : nullptr;
    if (!entry) {
        userDefinedLanguageIndex_.reset();
        return followDevice();
    }

    // A copy, because `onDone` may run code that replaces the list `entry` points into, and the id
    // is needed after that.
    const std::string id = entry->id;
    if (loadTable(id)) {
        userDefinedLanguageIndex_ = index;
        setCurrentLanguage(*index);
        if (!onDone) return;
        onDone(true);
        // The stored table is already in use while a newer one is looked for. Without a callback,
        // as in `Load`, this check is not made.
        return fetchIfNewer(id);
    }
    fetch(id, [this, index, onDone](bool loaded) {
        if (index != pendingLanguageIndex_) return;  // the user has chosen again meanwhile
        if (loaded) {
            userDefinedLanguageIndex_ = index;
            setCurrentLanguage(*index);
        }
        if (onDone) onDone(loaded);
    });
}

void I10l::followDevice() {
    app_.engine().storage().makeFolder(File::document(kDownloadFolder));
    const DeviceFacts& device = app_.engine().device().facts();
    const std::string id = languageIdOf(device.language, device.country);
    autoDetectLanguageIndex_ = indexOf(id);
    // The table is loaded last, so no file is read for a language that is not listed or is already
    // current. If there is no table in storage, the current language stays and nothing is
    // downloaded.
    if (autoDetectLanguageIndex_ && id != currentLanguage_ && loadTable(id))
        setCurrentLanguage(*autoDetectLanguageIndex_);
}

void I10l::replaceList(std::vector<LanguageEntry> languages) {
    // An id becomes a file name and a piece of the download address, so an entry whose id is not a
    // plain name is dropped.
    std::erase_if(languages, [](const LanguageEntry& entry) { return !isPlainName(entry.id); });
    if (languages.empty()) return;
    supportLangs_ = std::move(languages);
    // The new list may have another order, so the index is found again from the id. If the id is
    // no longer listed the index becomes 1, though the current language itself stays.
    currentLanguageIndex_ = indexOf(currentLanguage_).value_or(1);
}

void I10l::fetchIfNewer(const std::string& id) {
    const auto index = indexOf(id);
    // A table without a "fileVersion" counts as version 0. With 1.5 loaded, a listed 1.6 is
    // fetched and a listed 1.5 is not.
    if (index && decoded((*tables_)[id]["fileVersion"], 0.0) < entryAt(*index)->version) fetch(id);
}

void I10l::fetch(const std::string& id, Done onDone) {
    app_.after(1ms, [this, id, onDone = std::move(onDone)] {
        // Nothing is put between the base and the folder, so the base has to end in a slash.
        const std::string url = fmt::format("{}{}/{}", downloadBase_, kDownloadFolder, fileNameOf(id));
        app_.engine().network().request(app_, {url}, [this, id, onDone](const Response& response) {
            const bool loaded = response.ok() && keepDownload(id, response.body);
            if (onDone) onDone(loaded);
        });
    });
}

bool I10l::keepDownload(const std::string& id, const std::string& text) {
    const Storage& storage = app_.engine().storage();
    const File folder = File::document(kDownloadFolder);
    // The text is checked before it is written, so a broken download does not replace a good file.
    // `loadTable` comes last because it reads the file just written.
    return Json::parse(text).isObject() && storage.makeFolder(folder) && storage.write(folder / fileNameOf(id), text) &&
           loadTable(id);
}

}  // namespace plimble
