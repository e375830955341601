#include "CoreTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Json, CopiesAndPartsAreIndependent) {
    const Json whole = Json::parse(R"({"inner": {"a": 1}})");
    Json part = whole["inner"];
    part.set("b", whole);
    EXPECT_THAT(whole, IsJson(R"({"inner": {"a": 1}})"));
    EXPECT_THAT(part, IsJson(R"({"a": 1, "b": {"inner": {"a": 1}}})"));
}

TEST(Json, OnlyAWholeNumberInRangeIsAnInt) {
    EXPECT_EQ(decoded(Json::parse("3.0"), -1), 3);
    for (const char* text : {"3.5", "\"3\"", "true", "null", "[3]", "1e10", "1e300", "18446744073709551615", "{"}) {
        EXPECT_EQ(decoded(Json::parse(text), -1), -1) << text;
    }
}

TEST(Json, MapsKeyedByNumbersKeepTheirKeys) {
    using Numbered = std::map<int, int>;
    EXPECT_THAT(encode(Numbered{{1, 10}, {3, 30}}), IsJson("[10, null, 30]"));
    EXPECT_THAT(encode(Numbered{{1'700'000'000, 5}}), IsJson(R"({"1700000000": 5})"));
    for (const char* text : {"[null, 20]", R"({"2": 20, "two": 1})"}) {
        EXPECT_THAT(decoded<Numbered>(Json::parse(text)), ElementsAre(Pair(2, 20))) << text;
    }
}

TEST(Json, HostileNestingAndBrokenTextAreSurvived) {
    const std::string deep = R"({"a": 1, "b": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    const std::string kept = Json::parse(Json::parse(deep).text()).text();
    EXPECT_EQ(decoded<int>(Json::parse(kept)["a"]), 1);
    EXPECT_EQ(std::ranges::count(kept, '['), 63);  // all but the object round them is left out
    EXPECT_EQ(Json::parse(std::string(63, '[') + "1" + std::string(63, ']')).text(),
              std::string(63, '[') + "1" + std::string(63, ']'));
    for (const char* broken : {"", "{", R"({"a": })", "[1,]", "nul"}) EXPECT_FALSE(Json::parse(broken)) << broken;
    EXPECT_EQ(encode(std::string{"Zo\xc3"}).text(), "\"Zo\uFFFD\"");
}

// Reading grows with the text, not with its square: a pack of small objects opens as soon as a large one.
TEST(Json, AMillionSmallObjectsAreReadInAboutASecond) {
    std::string text = "[";
    for (int i = 0; i < 1'000'000; ++i) text += i == 0 ? "{}" : ",{}";
    const std::string settings = R"({"objects": )" + text + "]}";
    const auto start = std::chrono::steady_clock::now();
    const Json read = Json::parse(settings);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(read["objects"].items().size(), 1'000'000u);
    EXPECT_LT(took, 10s) << "a quadratic reading takes minutes";
}

}  // namespace
}  // namespace plimble
