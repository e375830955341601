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
    EXPECT_EQ(decoded<int>(Json::parse(Json::parse(deep).text())["a"]), 1);
    EXPECT_EQ(encode(std::string{"Zo\xc3"}).text(), "\"Zo\uFFFD\"");
}

}  // namespace
}  // namespace plimble
