/*
 * Checks the JSON layer: parsing, writing, and conversion to and from C++ values through decoded()
 * and encode(). The tests pin down the edges, such as numbers that do not fit, keys that are not
 * numbers, broken or deeply nested text, and the time that a large text takes. A value that cannot
 * be converted yields the fallback rather than an error, so the tests use -1 to recognize a
 * refusal.
 */
#include "CoreTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Json, CopiesAndPartsAreIndependent) {
    const Json whole = Json::parse(R"({"inner": {"a": 1}})");
    Json part = whole["inner"];
    // The whole goes into a copy of its own part. If parts were shared, this would change the
    // whole as well and make it contain itself.
    part.set("b", whole);
    EXPECT_THAT(whole, IsJson(R"({"inner": {"a": 1}})"));
    EXPECT_THAT(part, IsJson(R"({"a": 1, "b": {"inner": {"a": 1}}})"));
}

TEST(Json, OnlyAWholeNumberInRangeIsAnInt) {
    // A fraction of zero is still a whole number. Below, 1e10 is whole too but exceeds an int, and
    // "{" does not even parse.
    EXPECT_EQ(decoded(Json::parse("3.0"), -1), 3);
    for (const char* text : {"3.5", "\"3\"", "true", "null", "[3]", "1e10", "1e300", "18446744073709551615", "{"}) {
        EXPECT_EQ(decoded(Json::parse(text), -1), -1) << text;
    }
}

/// An id of the kind that creations and servers hand out.
struct Named {
    // Doubles as the sign that a number was refused, because a field that cannot be read keeps its
    // initial value.
    std::int64_t id = -1;

    // Deduced types let this one list of fields serve both reading into an object and writing from
    // a constant one.
    static void fields(auto& self, auto&& field) { field("id", self.id); }
};

TEST(Json, AnIdKeepsEveryDigitAndIsWrittenWithoutAnExponent) {
    // 9007199254740993 is 2^53 + 1, which no double can hold: read through one, it would end in
    // 992. The last number is the lowest that 64 bits hold.
    const std::pair<const char*, const char*> kept[] = {
        {"9999999999", R"({"id":9999999999})"},
        {"9999999999.0", R"({"id":9999999999})"},
        {"1e10", R"({"id":10000000000})"},
        {"9007199254740992", R"({"id":9007199254740992})"},
        {"9007199254740992.0", R"({"id":9007199254740992})"},
        {"9007199254740993", R"({"id":9007199254740993})"},
        {"-9223372036854775808", R"({"id":-9223372036854775808})"},
    };
    for (const auto& [number, written] : kept) {
        const auto named = decoded<Named>(Json::parse(std::string(R"({"id": )") + number + "}"));
        EXPECT_EQ(encode(named).text(), written) << number;
        EXPECT_EQ(decoded<Named>(Json::parse(written)).id, named.id) << number;
    }
    // What no 64-bit number holds exactly falls back, rather than wrapping or rounding.
    for (const char* number : {"9223372036854775808", "18446744073709551615", "9007199254740994.5", "1e19", "1e300",
                               "9999999999.5", "\"9999999999\""}) {
        // 9223372036854775808 is 2^63, one too many. Near 9007199254740994.5 doubles lie 2 apart,
        // so reading it as a double would lose the half and make it look whole.
        EXPECT_EQ(decoded<Named>(Json::parse(std::string(R"({"id": )") + number + "}")).id, -1) << number;
    }
    // 2^31 is one more than the largest int, though an id field would take it.
    EXPECT_EQ(decoded(Json::parse("2147483648"), -1), -1);
}

TEST(Json, ScalarsCompareAsTheirText) {
    // Equality is that of the written text, not of the value: 12 differs from "012" and "12.0",
    // and 1 from true. A double with a whole value is written without a fraction, so 9999999999.0
    // matches the integer.
    const std::tuple<Scalar, Scalar, bool> cases[] = {
        {std::int64_t{9999999999}, std::string{"9999999999"}, true},
        {9999999999.0, std::string{"9999999999"}, true},
        {std::int64_t{9999999999}, 9999999999.0, true},
        {2.5, std::string{"2.5"}, true},
        {true, std::string{"true"}, true},
        {std::string{"woodBG"}, std::string{"woodBG"}, true},
        {std::int64_t{12}, std::string{"012"}, false},
        {std::int64_t{12}, std::string{"12.0"}, false},
        {std::int64_t{1}, true, false},
        {std::string{""}, std::int64_t{0}, false},
    };
    for (const auto& [one, other, same] : cases) {
        EXPECT_EQ(sameText(one, other), same) << textOf(one) << " and " << textOf(other);
        EXPECT_EQ(sameText(other, one), same) << textOf(other) << " and " << textOf(one);
    }
}

TEST(Json, MapsKeyedByNumbersKeepTheirKeys) {
    using Numbered = std::map<int, int>;
    // Close keys become an array whose first place is key 1, with null for the missing 2. A key
    // such as 1,700,000,000 would need an array of that length, so an object is written instead.
    EXPECT_THAT(encode(Numbered{{1, 10}, {3, 30}}), IsJson("[10, null, 30]"));
    EXPECT_THAT(encode(Numbered{{1'700'000'000, 5}}), IsJson(R"({"1700000000": 5})"));
    // Both forms can be read. The null, the key that is no number and the key too large for an int
    // are each skipped without losing the rest.
    for (const char* text : {"[null, 20]", R"({"2": 20, "two": 1, "9999999999": 3})"}) {
        EXPECT_THAT(decoded<Numbered>(Json::parse(text)), ElementsAre(Pair(2, 20))) << text;
    }
    using ById = std::map<std::int64_t, int>;
    EXPECT_THAT(encode(ById{{9'999'999'999, 5}}), IsJson(R"({"9999999999": 5})"));
    EXPECT_THAT(decoded<ById>(Json::parse(R"({"9999999999": 5})")), ElementsAre(Pair(9'999'999'999, 5)));
}

TEST(Json, HostileNestingAndBrokenTextAreSurvived) {
    // A reader or writer that calls itself for each level could exhaust the stack on 50,000 of
    // them.
    const std::string deep = R"({"a": 1, "b": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    const std::string kept = Json::parse(Json::parse(deep).text()).text();
    // The neighbor of the deep value is still there, so the excess costs only what is nested too
    // far.
    EXPECT_EQ(decoded<int>(Json::parse(kept)["a"]), 1);
    EXPECT_EQ(std::ranges::count(kept, '['), 63);  // all but the object round them is left out
    // On their own, 63 arrays come back complete with the number inside them.
    EXPECT_EQ(Json::parse(std::string(63, '[') + "1" + std::string(63, ']')).text(),
              std::string(63, '[') + "1" + std::string(63, ']'));
    for (const char* broken : {"", "{", R"({"a": })", "[1,]", "nul"}) EXPECT_FALSE(Json::parse(broken)) << broken;
    // 0xC3 opens a two-byte UTF-8 character whose second byte is missing, so the replacement
    // character is written in its place.
    EXPECT_EQ(encode(std::string{"Zo\xc3"}).text(), "\"Zo\uFFFD\"");
}

// Reading grows with the text, not with its square: a pack of small objects opens as soon as a large one.
TEST(Json, AMillionSmallObjectsAreReadInAboutASecond) {
    std::string text = "[";
    for (int i = 0; i < 1'000'000; ++i) text += i == 0 ? "{}" : ",{}";
    const std::string settings = R"({"objects": )" + text + "]}";
    // The steady clock is not moved by changes to the system time, which could otherwise spoil the
    // measurement.
    const auto start = std::chrono::steady_clock::now();
    const Json read = Json::parse(settings);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(read["objects"].items().size(), 1'000'000u);
    EXPECT_LT(took, 10s) << "a quadratic reading takes minutes";
}

}  // namespace
}  // namespace plimble
