#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plimble {

class App;
class Json;
class Owner;

struct LanguageEntry {
    std::string id;   ///< Names its file.
    int version = 1;  ///< A file that is older than this is fetched again.
    std::string englishName;
    std::string displayName;  ///< In the language itself.

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("version", self.version);
        field("englishName", self.englishName);
        field("displayName", self.displayName);
    }
};

/// Every text that the app shows, in the user's language. A key that the language lacks is looked up in English; one
/// that English lacks too is reported missing. Language indexes count from 1. The app owns it.
class I10l {
public:
    using Texts = std::vector<std::string>;
    static constexpr const char* defaultLanguage = "en";

    explicit I10l(App& app);
    ~I10l();

    // Each takes the id of a language that has been loaded, and uses the current one without.
    /// The key itself where there is no such text.
    std::string getString(std::string_view key, std::string_view language = {}) const;
    Texts getList(std::string_view key, std::string_view language = {}) const;
    /// A list of lists.
    std::vector<Texts> getRows(std::string_view key, std::string_view language = {}) const;
    /// One text of a list, counted from 1.
    std::string getListItem(std::string_view key, int position) const;
    /// One text of a map; `name` itself where there is none.
    std::string getMapItem(std::string_view key, std::string_view name) const;
    /// For a key that may well be absent, which is then not reported.
    bool hasString(std::string_view key) const;

    /// The number of characters in UTF-8 text.
    static int len(std::string_view text);
    /// The position, from 1, of the byte that follows the last character.
    static std::size_t utf8find(std::string_view text) { return text.size() + 1; }

    const std::vector<LanguageEntry>& supportLangs() const { return supportLangs_; }
    const std::string& currentLanguage() const { return currentLanguage_; }
    int currentLanguageIndex() const { return currentLanguageIndex_; }
    /// The user's choice that is in force; absent while the language follows the device.
    std::optional<int> userDefinedLanguageIndex() const { return userDefinedLanguageIndex_; }
    std::optional<int> autoDetectLanguageIndex() const { return autoDetectLanguageIndex_; }

    /// The user's choice. A language without a file is downloaded first, so `onDone` may come at once or later; it
    /// tells whether the language is now in use. An index outside the list follows the device, and calls nothing.
    void userSetLanguage(std::optional<int> index);
    void userSetLanguage(std::optional<int> index, Owner& owner, std::function<void(bool)> onDone);
    void setCurrentLanguage(int index);
    /// Takes a new list from the server, and fetches the files in use if it has newer ones.
    void updateAvailableLanguageFiles(std::vector<LanguageEntry> languages, std::string downloadBase);

    /// From and into the object of the settings file.
    void Load(const Json& settings);
    void Save(Json& settings) const;

    // Aids for translators, which work in the documents folder.
    /// Writes every loaded table to "strings.json".
    void exportLangData() const;
    /// Writes the English table to "strings.xml".
    void transform() const;
    /// Gathers the translated copies of that file, "translations/<id>.xml", into "translations.json".
    void transformBack() const;

private:
    using Done = std::function<void(bool)>;

    Json lookUp(std::string_view key, std::string_view language) const;
    Json require(std::string_view key, std::string_view language) const;
    const LanguageEntry* entryAt(int index) const;
    std::optional<int> indexOf(std::string_view id) const;
    bool loadTable(const std::string& id);
    void choose(std::optional<int> index, const Done& onDone);
    void followDevice();
    void replaceList(std::vector<LanguageEntry> languages);
    void fetchIfNewer(const std::string& id);
    void fetch(const std::string& id, Done onDone = {});
    bool keepDownload(const std::string& id, const std::string& text);

    struct Tables;

    App& app_;
    std::unique_ptr<Tables> tables_;
    std::vector<LanguageEntry> supportLangs_;
    std::string downloadBase_;
    std::string currentLanguage_ = defaultLanguage;
    int currentLanguageIndex_ = 1;
    std::optional<int> userDefinedLanguageIndex_;  ///< In force.
    std::optional<int> pendingLanguageIndex_;      ///< Chosen last, and perhaps still on its way.
    std::optional<int> autoDetectLanguageIndex_;
};

}  // namespace plimble
