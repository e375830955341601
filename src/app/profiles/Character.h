#pragma once

#include <string_view>

#include "app/documents/CreationId.h"
#include "app/profiles/ProfilesFile.h"

namespace plimble {

class App;
struct FileType;

/// The activity that is being played, and at which of its levels.
struct CurrentActivity {
    std::string id;    ///< An activity's id, or a pack's name.
    std::string type;  ///< "Learn", "Games", or the pack's type.
    int level = 1;
};

/// The children, what each has done, and where play stands. There is always a current child. Positions, levels and
/// slots all count from 1, and one that names nothing changes nothing. The app owns it.
class Character {
public:
    explicit Character(App& app);

    /// From and to the object of the profiles file. Loading starts the current child's session.
    void Load(const Json& file);
    Json Save() const;

    // Profiles.
    /// Appends a profile, without making it current.
    CharacterProfile& New(std::optional<std::string> name = {}, std::optional<double> age = {},
                          std::optional<std::string> imageFile = {});
    /// Never the only one. The current child stays current; in place of a removed one, the child before it is.
    std::optional<CharacterProfile> Remove(int position);
    void UpdateName(int position, std::string name);
    void UpdateAge(int position, double age);
    void UpdateImage(int position, std::optional<std::string> imageFile);
    double CalculateCurrentAge(int position) const;
    void SetCurrent(int position);
    CharacterProfile& GetCurrent() { return saved_.list[saved_.currentId - 1]; }
    const CharacterProfile& GetCurrent() const { return saved_.list[saved_.currentId - 1]; }
    int GetCurrentId() const { return saved_.currentId; }
    const std::vector<CharacterProfile>& GetList() const { return saved_.list; }

    // The day's play.
    void StartSession();
    /// Counts the time played since the last call, and writes the session's file.
    void SaveSession();
    /// The app goes away: the time played so far is counted, and the clock stops until `ResumeSession`, for time
    /// away is no play.
    void PauseSession();
    void ResumeSession();

    // The current child's playroom.
    void AddToy(const std::string& name, Placement placement) { GetCurrent().toys[name] = placement; }
    void AddPlayer(const std::string& name, Placement placement) { GetCurrent().players[name] = placement; }
    void AddToPlayground(const std::string& id) { GetCurrent().playground.insert(id); }
    std::optional<Placement> RemoveToy(const std::string& name);
    std::optional<Placement> RemovePlayer(const std::string& name);
    void RemoveFromPlayground(const std::string& id) { GetCurrent().playground.erase(id); }
    std::map<std::string, Placement>& GetToys() { return GetCurrent().toys; }
    std::map<std::string, Placement>& GetPlayers() { return GetCurrent().players; }
    std::set<std::string>& GetPlayground() { return GetCurrent().playground; }
    void ClearToys() { GetToys().clear(); }
    void ClearPlayers() { GetPlayers().clear(); }
    void ClearPlayground() { GetPlayground().clear(); }
    int GetAvailableCoins() const { return GetCurrent().coins; }

    // The current child's progress.
    /// Makes an activity current, at the level that suits the child in that mode of play.
    void SetActivity(std::string_view id, std::string_view type, PlayState playState);
    const CurrentActivity& GetActivity() const { return activity_; }
    /// Notes that the current activity is being played at this level.
    void SetActivityLastLevel(int level);
    /// Null while the child has not played the current activity.
    const ActivityProgress* GetCurrActivitySavedData() const;
    int GetCurrActivityLevelAnsweredQuestions() const;
    int getCurrQuestions() const { return GetCurrent().questions; }
    /// Adds to the child's totals, to the level last started, and to today's session.
    void updateGameResults(int questions, int correct, int stars);
    /// Forgets the child's level records in every activity, and the completed levels and pictures, which all the
    /// children share. Stars, stickers and toys stay.
    void ResetActivity();

    // Completed levels and best scores.
    /// Marks the current level of the current pack.
    void SetCompletedItem();
    /// In the size or sub-pack that is current.
    bool IsCompletedItem(int level, std::string_view packName) const;
    /// Marks and best scores alike: of the whole pack, or of one part such as "pack2".
    int GetPackNumCompletedItems(std::string_view packName, std::string_view subKey = {}) const;
    int GetZoneNumCompletedItems(int zone) const;
    /// Keeps the highest, for the current pack or for one part of it.
    void ReportCurrentActivityScore(double score, std::string_view sub = {});
    void ReportCurrentActivityScore(double score, int sub) { ReportCurrentActivityScore(score, scoreKey(sub)); }
    double GetCurrentActivityBestScore(std::string_view sub = {}) const;
    double GetCurrentActivityBestScore(int sub) const { return GetCurrentActivityBestScore(scoreKey(sub)); }
    void ResetRankAndScores() { saved_.completedItems.clear(); }

    // The current level.
    void SetZone(Zone zone) { saved_.currGame.zone = zone; }
    Zone GetZone() const { return saved_.currGame.zone; }
    Zone currentGameZone() const { return GetZone(); }
    /// With a `customType`, the level is the user's creation at that position among its kind.
    void SetLevel(int level, std::optional<MyCreationType> customType = {});
    int GetLevelIndex() const { return saved_.currGame.level; }
    int currentGameLevel() const { return GetLevelIndex(); }
    std::optional<MyCreationType> currentGameCustomType() const { return saved_.currGame.customType; }
    bool IsCustomLevel() const { return saved_.currGame.isCustom; }
    /// The level's number, or the id of the creation.
    CreationId GetLevelID() const;
    /// The asset id of the level's picture, or the path of the creation's file. By default of the puzzle type.
    std::string GetLevelName() const;
    std::string GetLevelName(const FileType& type) const;
    /// Always a level that exists: after the last comes the first.
    LevelIds GetNextLevelIds() const;
    void LevelUp();

    // The user's creations. The lists are not saved: the documents store fills them at every start.
    /// Returns the new position.
    int AddCustomLevel(CreationId id, MyCreationType type);
    std::optional<CreationId> RemoveCustomLevel(int position, MyCreationType type);
    const std::vector<CreationId>& getCustomTypeLevels(MyCreationType type) const { return customLevels_.at(type); }
    /// The time in seconds, or later where that is needed to make it a new id.
    CreationId CreateCustomID();
    /// No title removes it.
    void SetStoryName(const CreationId& story, std::optional<std::string> title);
    std::optional<std::string> GetStoryName(const CreationId& story) const;

    // How pictures are cut, by the ids of `puzzleSizes`.
    void SetDiffType(DifficultyType type) { saved_.diffTypeId = type; }
    DifficultyType GetDiffType() const { return saved_.diffTypeId; }
    void SetDiffId(int sizeId) { SetDiffIds({sizeId}); }
    void SetDiffIds(std::vector<int> sizeIds);
    int GetDiffId() const { return saved_.setId.ids.front(); }
    const std::vector<int>& GetDiffIds() const { return saved_.setId.ids; }
    /// The size for the next picture: the exact one, or one drawn from the range.
    int drawDiffId() const;

    // The sticker book.
    const std::vector<WinItem>& GetWinItems() const { return saved_.winItems; }
    /// A slot past the end appends.
    void SetWinItem(int slot, WinItem item);
    void AddWinItem(WinItem item) { saved_.winItems.push_back(std::move(item)); }
    void removeWinItem(const WinItem& item);
    bool isItemWon(const WinItem& item) const;

    // Which of `standardPuzzleActivities` take turns.
    void SetActivityUserEnableState(int index, bool enabled);
    bool GetActivityUserEnableState(int index) const;
    /// Their scene names.
    std::vector<std::string> GetUserEnabledActivities() const;
    /// Never empty: with none enabled, it enables the first.
    std::vector<std::string> GetAvailableActivities();

private:
    static std::string scoreKey(int sub) { return "s" + std::to_string(sub); }

    CharacterProfile* profileAt(int position);
    std::int64_t now() const;
    void openSession();
    void countPlayTime();
    /// The part of the current pack in which levels are marked now; empty for the pack itself.
    std::string currentMarksKey() const;
    const Marks* findMarks(std::string_view packName, std::string_view key) const;

    App& app_;
    ProfilesFile saved_;
    std::optional<SessionRecord> session_;
    bool paused_ = false;  ///< The app is away, and its time counts for nothing.
    CurrentActivity activity_;
    std::map<MyCreationType, std::vector<CreationId>> customLevels_;
    std::int64_t lastCustomId_ = 0;
};

}  // namespace plimble
