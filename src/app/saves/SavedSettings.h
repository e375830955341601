#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/consts/Numbers.h"
#include "app/json/Scalar.h"
#include "app/packs/DailyData.h"
#include "app/packs/PackEntry.h"

namespace plimble {

/// Another app of the maker's, as the remote settings announce it.
struct PromoRecord {
    std::int64_t id = 0;
    std::string im;  ///< Its picture: a path on the data server, and in the documents folder.
    std::optional<std::string> android;
    std::optional<std::int64_t> ios;
    std::optional<std::string> url;  ///< Replaces the store link.

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("im", self.im);
        field("android", self.android);
        field("ios", self.ios);
        field("url", self.url);
    }
};

/// Names a promotion that is for merchandise.
struct MerchRecord {
    std::int64_t id = 0;

    static void fields(auto& self, auto&& field) { field("id", self.id); }
};

/// The part of the shared state that is kept in the settings file, each value at what a first start has.
struct SavedSettings {
    double MusicVolume = 0.2;
    double SFXVolume = 0.4;
    double VoiceVolume = 0.8;
    bool voiceOver = consts::DefaultVoiceOver;  ///< Questions and praise are spoken.
    bool useDyslexicFont = false;
    bool packDownloadByKid = true;  ///< Otherwise packs are downloaded only in the parents' area.
    bool showOldStyleMain = false;
    bool showPacks = true;
    PlayState currentGameType = PlayState::Manual;

    bool showPuzzleOverlay = true;  ///< The jigsaw shows its picture faintly under the pieces.
    int difficultyLevel = consts::DefaultDifficultyLevel;
    bool showNextHint = consts::DefaultShowNextHint;
    bool showMask = consts::DefaultShowMask;
    SeqMode seqMode = consts::DefaultSeqMode;
    ConnectDotMethod connectDotsMethod = consts::DefaultConnectDotMethod;
    SizeOption dotsNumSize = consts::DefaultDotsNumSize;
    SizeOption mazeSize = consts::DefaultMazeSize;
    ABCOption abcOption = consts::DefaultABCOption;
    double storyEditorTextSize = consts::headerFontSize + 16;
    int storyEditorColorIndex = 1;  ///< In `penColors`, from 1.
    int bonusWheelItemsNum = 8;

    bool isFirstTime = true;  ///< No level has ever been started.
    bool roomTutorialViewed = false;
    int activitiesPlayedInSession = 0;  ///< Every standalone scene ever built, whatever its name says.

    std::map<std::string, PackEntry, std::less<>> packs;  ///< The catalogue, by pack name.
    int packversion = 0;
    std::optional<DailyData> dailyData;

    ReviewResponse askReviewResponse = ReviewResponse::None;
    int reviewVersion = 0;  ///< The build that was last rated.
    bool openReviewWithoutTimer = true;
    bool openPromoWithoutTimer = true;
    std::map<std::int64_t, PromoRecord> promos;  ///< By id.
    std::set<std::int64_t> promoShown;
    /// The promotion that the promotion button shows; false for any stored one.
    Scalar fixedPromoId = std::int64_t{1};
    std::optional<std::vector<MerchRecord>> merch;
    std::optional<std::string> merchTitle, wall, publisherID, publisherURL;
    std::string menuPromoButtonType = "wall";

    static void fields(auto& self, auto&& field) {
        constexpr int kPenColors = 16;
        constexpr int kPrizes = 92;
        constexpr int kLargeCount = 1'000'000'000;

        field("musicVolume", self.MusicVolume, 0.0, 1.0);
        field("SFXVolume", self.SFXVolume, 0.0, 1.0);
        field("VoiceVolume", self.VoiceVolume, 0.0, 1.0);
        field("showPuzzleOverlay", self.showPuzzleOverlay);
        field("difficultyLevel", self.difficultyLevel);
        field("showNextHint", self.showNextHint);
        field("showMask", self.showMask);
        field("voiceOver", self.voiceOver);
        field("seqMode", self.seqMode, SeqMode::Numbers, SeqMode::EnABC);
        field("connectDotsMethod", self.connectDotsMethod, ConnectDotMethod::Draw, ConnectDotMethod::Tap);
        field("dotsNumSize", self.dotsNumSize, SizeOption::Starter, SizeOption::Expert);
        field("mazeSize", self.mazeSize, SizeOption::Starter, SizeOption::Expert);
        field("abcOption", self.abcOption, ABCOption::Capitals, ABCOption::SmallLetters);
        field("useDyslexicFont", self.useDyslexicFont);
        field("roomTutorialViewed", self.roomTutorialViewed);
        field("isFirstTime", self.isFirstTime);
        field("promos", self.promos);
        field("promoShown", self.promoShown);
        field("fixedPromoId", self.fixedPromoId);
        field("askReviewResponse", self.askReviewResponse, ReviewResponse::None, ReviewResponse::Decline);
        field("reviewVersion", self.reviewVersion);
        field("publisherID", self.publisherID);
        field("publisherURL", self.publisherURL);
        field("revnotimer", self.openReviewWithoutTimer);
        field("promonotimer", self.openPromoWithoutTimer);
        field("actplayedsession", self.activitiesPlayedInSession, 0, kLargeCount);
        field("bonuswheelitemnum", self.bonusWheelItemsNum, 2, kPrizes);
        field("merch", self.merch);
        field("merchtitle", self.merchTitle);
        field("wall", self.wall);
        field("menupromobuttontype", self.menuPromoButtonType);
        field("packversion", self.packversion);
        field("packs", self.packs);
        field("showPacks", self.showPacks);
        field("dailyData", self.dailyData);
        field("storyeditortextsize", self.storyEditorTextSize);
        field("storyeditorcolorindex", self.storyEditorColorIndex, 1, kPenColors);
        field("showOldStyleMain", self.showOldStyleMain);
        field("packDownloadByKid", self.packDownloadByKid);
        field("currentGameType", self.currentGameType, PlayState::AutoSingleAct, PlayState::Auto);
    }
};

}  // namespace plimble
