/*
 * Checks the sentences a child is asked, first the bare filling in of placeholders and then whole
 * questions about a figure in six languages. The table drives one running app, which in() switches
 * to the language of each row before the two phrases are compared.
 */
#include "app/App.h"
#include "app/language/I10l.h"
#include "app/language/Phrases.h"
#include "harness/AppTest.h"

namespace plimble {
namespace {

constexpr int kRed = 1, kGreen = 2;
constexpr int kCircle = 4, kStar = 12;

class Phrases : public AppTest {
protected:
    const I10l& in(std::string_view language) {
        I10l& i10l = app().i10l();
        const auto& languages = i10l.supportLangs();
        // A language is chosen by its position counted from one, so an id found at offset 2 is
        // passed as 3. The id has to be in the list, as a miss would pass a position one past the
        // end.
        i10l.userSetLanguage(std::ranges::find(languages, language, &LanguageEntry::id) - languages.begin() + 1);
        return i10l;
    }
};

TEST_F(Phrases, EveryPlaceholderIsFilledAndTheValueIsTakenAsItIs) {
    // The value holds a %s of its own, which must come out as text and not be filled again.
    EXPECT_EQ(fillIn("%s and %s", "100%s"), "100%s and 100%s");
    EXPECT_EQ(fillIn("Share %s sweets", 12), "Share 12 sweets");
}

TEST_F(Phrases, AFigureIsAskedForInTheGrammarOfTheLanguage) {
    const struct {
        const char* language;
        Figure figure;
        const char* one;
        const char* all;
    } cases[] = {
        {"en", {kRed, kStar}, "Find the red star", "Touch all the red star shapes"},
        {"en", {.color = kRed}, "Find the red shape", "Touch all the red shapes"},
        {"en", {.shape = kCircle}, "Find the circle", "Touch all the circle shapes"},
        {"de", {kRed, kCircle}, "Finde den roten Kreis", "Tippe auf alle roten Kreise"},
        {"de", {.shape = kCircle}, "Finde den Kreis", "Tippe auf alle Kreise"},
        {"fr", {kGreen, kStar}, "Trouve l'étoile verte", "Touche toutes les étoiles vertes"},
        {"es", {.color = kRed}, "Busca la figura roja", "Toca todas las figuras rojas"},
        {"es", {.shape = kStar}, "Busca la estrella", "Toca todas las estrellas"},
        {"ru", {.shape = kStar}, "Найди звезду", "Нажми на все звёзды"},
        {"zhCN", {kRed, kCircle}, "找出红色圆形", "点一点所有的红色圆形"},
    };
    for (const auto& [language, figure, one, all] : cases) {
        EXPECT_EQ(askForOne(in(language), "questionFindThe", figure), one);
        EXPECT_EQ(askForAll(in(language), figure), all);
    }
}

}  // namespace
}  // namespace plimble
