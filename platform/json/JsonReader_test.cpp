/*
 * Checks reading and writing of JSON records through two sample types, Badge and AvatarRecord, and
 * through readers and writers used directly. AvatarRecord has non-zero defaults, optional members,
 * an enum with a fallback and nested badges, so a missing, a null and a wrong value can be told
 * apart. Most record tests go through ReadAvatar or ToJsonText, which cover parsing and dumping as
 * well. FromJson keeps its reader local, so tests that check error messages build a JsonReader
 * themselves.
 */
#include "platform/json/JsonReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonWriter.h"

namespace {

enum class AvatarKind : int32_t { Unknown = 0, Robot = 1, Person = 2 };
}  // namespace

// A specialization has to be declared in a namespace enclosing the template, so the anonymous
// namespace is closed around it. The table is what lets the reader and writer use names for this
// enum.
template <>
struct platform::EnumNames<AvatarKind> {
    static constexpr platform::EnumEntry<AvatarKind> entries[] = {
        {AvatarKind::Unknown, "Unknown"}, {AvatarKind::Robot, "Robot"}, {AvatarKind::Person, "Person"}};
};

namespace {

// Points is left out on write when 0, and a missing Points reads as 0, so omission loses nothing.
struct Badge {
    std::string Name;
    int32_t Points = 0;

    static Badge FromJson(const platform::json::Json& j) {
        Badge b;
        platform::json::JsonReader r(j);
        r.Read("name", b.Name);
        r.Read("points", b.Points);
        return b;
    }
    platform::json::Json ToJson() const {
        platform::json::JsonWriter w;
        w.Write("name", Name);
        w.Write("points", Points, platform::json::Omit::IfDefault);
        return w.Take();
    }
    // Needed beyond the assertions: Omit::IfDefault on a list of badges compares the list with an
    // empty one, which uses this operator.
    friend bool operator==(const Badge&, const Badge&) = default;
};

// A record as the application writes them: defaults that are not zero, optional members, an enum by
// name with a fallback, nested records, and members in a fixed order on write.
struct AvatarRecord {
    std::string AvatarId;
    // The same 3 is repeated in ToJson and the two must stay equal, because a left-out Level is
    // read back as this default.
    int32_t Level = 3;
    float Height = 1.7f;
    std::optional<bool> IsPublic;
    std::optional<int32_t> Age;
    AvatarKind Kind = AvatarKind::Person;
    std::vector<std::string> Tags;
    std::vector<Badge> Badges;
    std::optional<Badge> Featured;

    static AvatarRecord FromJson(const platform::json::Json& j) {
        AvatarRecord a;
        platform::json::JsonReader r(j);
        r.Read("AvatarId", a.AvatarId);
        r.Read("Level", a.Level);
        r.Read("Height", a.Height);
        r.Read("IsPublic", a.IsPublic);
        r.Read("Age", a.Age);
        // Two different defaults apply: a missing or null Kind stays Person, while a present but
        // unusable one becomes Unknown.
        r.Read("Kind", a.Kind, AvatarKind::Unknown);
        r.Read("Tags", a.Tags);
        r.Read("Badges", a.Badges);
        r.Read("Featured", a.Featured);
        return a;
    }
    platform::json::OrderedJson ToJson() const {
        using platform::json::EnumAs;
        using platform::json::Omit;
        platform::json::OrderedJsonWriter w;
        w.Write("AvatarId", AvatarId);
        // Omit::IfDefault would compare with 0 instead, dropping a Level of 0 that would then read
        // back as 3.
        w.WriteUnlessEqual("Level", Level, 3);
        w.Write("Height", Height);
        w.Write("IsPublic", IsPublic, Omit::IfNull);
        // With no Omit given, an empty Age is written as null, unlike IsPublic above; both read
        // back as empty.
        w.Write("Age", Age);
        w.Write("Kind", Kind, EnumAs::Name);
        w.Write("Tags", Tags, Omit::IfDefault);
        w.Write("Badges", Badges, Omit::IfDefault);
        w.Write("Featured", Featured, Omit::IfNull);
        return w.Take();
    }
    friend bool operator==(const AvatarRecord&, const AvatarRecord&) = default;
};

}  // namespace

namespace platform::json {
namespace {

// Unparsable text is recorded as a failure together with the text, and a default record is
// returned so that the calling test can continue.
AvatarRecord ReadAvatar(std::string_view text) {
    auto parsed = FromJsonText<AvatarRecord>(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(AvatarRecord{});
}

TEST(JsonRecord, MembersByExactNameThenIgnoringCaseAndDefaultsWhenMissing) {
    AvatarRecord a = ReadAvatar(R"({"avatarid": "a1", "LEVEL": 7, "Unrelated": {"x": 1}})");
    EXPECT_EQ(a.AvatarId, "a1");
    EXPECT_EQ(a.Level, 7);
    EXPECT_FLOAT_EQ(a.Height, 1.7f);  // missing: the default, not zero
    EXPECT_EQ(a.Kind, AvatarKind::Person);

    EXPECT_EQ(ReadAvatar(R"({"level": 1, "Level": 2})").Level, 2);  // the exact name wins
    EXPECT_EQ(ReadAvatar("{}"), AvatarRecord{});
    EXPECT_EQ(ReadAvatar("[1, 2]"), AvatarRecord{});  // not an object: nothing to read
    // Null does not reset these fields to zero; they are not optional, so Read returns before
    // touching them.
    EXPECT_EQ(ReadAvatar(R"({"Level": null, "Height": null})"), AvatarRecord{});
}

TEST(JsonRecord, OptionalMembersAreTriState) {
    AvatarRecord a = ReadAvatar(R"({"IsPublic": false, "Age": null})");
    // Compares the optional itself, so an empty one would fail here: absent and false are
    // different states.
    EXPECT_EQ(a.IsPublic, false);
    EXPECT_FALSE(a.Age.has_value());
    EXPECT_FALSE(ReadAvatar("{}").IsPublic.has_value());

    Json j = {{"Flag", nullptr}, {"Count", 4}};
    std::optional<bool> flag = true;
    std::optional<int32_t> count;
    JsonReader r(j);
    // Clearing counts as an assignment, so Read returns true for a null member of an optional
    // field.
    EXPECT_TRUE(r.Read("Flag", flag));
    EXPECT_FALSE(flag.has_value());  // null clears a value that was there
    EXPECT_TRUE(r.Read("Count", count));
    EXPECT_EQ(count, 4);
}

TEST(JsonRecord, EnumsByNumberOrNameWithTheRecordsFallback) {
    struct Case {
        const char* json;
        AvatarKind kind;
    };
    // The fallback covers three kinds of failure: "Alien" matches no name, 99 converts but is not
    // a defined value, and [1] is neither name nor number. The empty object never reaches the
    // fallback, so the record's own default Person remains.
    for (const Case& c :
         {Case{R"({"Kind": 1})", AvatarKind::Robot}, Case{R"({"Kind": "Robot"})", AvatarKind::Robot},
          Case{R"({"Kind": "robot"})", AvatarKind::Robot}, Case{R"({"Kind": "2"})", AvatarKind::Person},
          Case{R"({"Kind": "Alien"})", AvatarKind::Unknown}, Case{R"({"Kind": 99})", AvatarKind::Unknown},
          Case{R"({"Kind": [1]})", AvatarKind::Unknown}, Case{R"({})", AvatarKind::Person}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(ReadAvatar(c.json).Kind, c.kind);
    }

    // Without a fallback an unknown name is an error and the field keeps its value; numbers pass as is.
    AvatarKind kind = AvatarKind::Person;
    Json j = {{"a", "Alien"}, {"b", 99}};
    JsonReader r(j);
    EXPECT_FALSE(r.Read("a", kind));
    EXPECT_EQ(kind, AvatarKind::Person);
    ASSERT_EQ(r.Errors().size(), 1u);
    EXPECT_EQ(r.Errors()[0], "a: unknown name \"Alien\"");
    // 99 fits the int32_t underlying type, and only the overload with a fallback checks that a
    // value is defined.
    EXPECT_TRUE(r.Read("b", kind));
    EXPECT_EQ(static_cast<int32_t>(kind), 99);
}

TEST(JsonReader, LenientNumbersAndClearErrorsForWrongShapes) {
    Json j = Json::parse(R"({
        "text": "12", "whole": 5.0, "fraction": 5.5, "big": 3000000000, "negative": -1,
        "floatText": "1,234.5", "boolText": "True", "boolNumber": 0, "object": {}, "number": 2.5, "flag": true
    })");
    JsonReader r(j);
    int32_t i = 0;
    EXPECT_TRUE(r.Read("text", i));
    EXPECT_EQ(i, 12);
    EXPECT_TRUE(r.Read("whole", i));
    EXPECT_EQ(i, 5);
    EXPECT_FALSE(r.Read("fraction", i));
    // 3000000000 is above the int32_t maximum of 2147483647; the same member is read into an
    // int64_t further down.
    EXPECT_FALSE(r.Read("big", i));
    EXPECT_FALSE(r.Read("object", i));
    // Still the value from "whole": the three failed reads left it alone.
    EXPECT_EQ(i, 5);
    int64_t wide = 0;
    EXPECT_TRUE(r.Read("big", wide));
    EXPECT_EQ(wide, 3000000000);
    uint32_t u = 7;
    EXPECT_FALSE(r.Read("negative", u));
    EXPECT_EQ(u, 7u);
    double d = 0;
    EXPECT_TRUE(r.Read("floatText", d));
    // The comma is accepted as a group separator in numeric text.
    EXPECT_EQ(d, 1234.5);
    bool b = false;
    EXPECT_TRUE(r.Read("boolText", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(r.Read("boolNumber", b));
    EXPECT_FALSE(b);
    std::string s;
    EXPECT_TRUE(r.Read("number", s));
    EXPECT_EQ(s, "2.5");
    EXPECT_TRUE(r.Read("flag", s));
    EXPECT_EQ(s, "True");

    // One line for each failed read, in call order; the successful reads between them add nothing.
    EXPECT_EQ(r.Errors(), (std::vector<std::string>{
                              "fraction: expected an integer, got 5.5",
                              "big: number 3000000000 is out of range",
                              "object: expected an integer, got object",
                              "negative: number -1 is out of range",
                          }));
}

TEST(JsonReader, ListsMapsAndNestedRecords) {
    // 5 becomes the string "5", but an object has no string form. The second badge is found
    // through "NAME" and lacks points, so it keeps 0.
    AvatarRecord a = ReadAvatar(R"({
        "Tags": ["a", 5, {}],
        "Badges": [{"name": "Gold", "points": 30}, {"NAME": "Tin"}],
        "Featured": {"name": "Star"}
    })");
    EXPECT_EQ(a.Tags, (std::vector<std::string>{"a", "5"}));  // the unreadable item is dropped
    EXPECT_EQ(a.Badges, (std::vector<Badge>{{"Gold", 30}, {"Tin", 0}}));
    ASSERT_TRUE(a.Featured.has_value());
    EXPECT_EQ(a.Featured->Name, "Star");

    Json j = Json::parse(R"({"scores": {"x": 1, "y": "2"}, "tags": "not a list"})");
    JsonReader r(j);
    std::map<std::string, int32_t> scores;
    // Map values follow the same lenient rules as single fields, so the text "2" becomes 2.
    EXPECT_TRUE(r.Read("scores", scores));
    EXPECT_EQ(scores, (std::map<std::string, int32_t>{{"x", 1}, {"y", 2}}));
    std::vector<std::string> tags{"kept"};
    // A value that is not an array is rejected before the field is assigned, so the old list
    // stays. A failed item inside a real array would instead replace the list with the readable
    // items.
    EXPECT_FALSE(r.Read("tags", tags));
    EXPECT_EQ(tags, std::vector<std::string>{"kept"});
    EXPECT_EQ(r.Errors(), std::vector<std::string>{"tags: expected an array, got string"});
}

TEST(JsonWriter, KeepsMemberOrderAndLeavesOutWhatTheRecordAsks) {
    AvatarRecord a;
    a.AvatarId = "a1";
    // Level equals its default 3, IsPublic and Featured are empty and both lists are empty, so
    // four members remain, with Age as an explicit null.
    EXPECT_EQ(ToJsonText(a), R"({"AvatarId":"a1","Height":1.7,"Age":null,"Kind":"Person"})");

    a.Level = 4;
    a.Height = 0.1f;
    a.IsPublic = false;
    a.Age = 70;
    // 7 has no entry in the name table, so it is written as a number even though the record asks
    // for names.
    a.Kind = static_cast<AvatarKind>(7);
    a.Tags = {"x"};
    a.Badges = {{"Gold", 0}};
    a.Featured = Badge{"Star", 2};
    EXPECT_EQ(ToJsonText(a),
              R"({"AvatarId":"a1","Level":4,"Height":0.1,"IsPublic":false,"Age":70,"Kind":7,)"
              R"("Tags":["x"],"Badges":[{"name":"Gold"}],"Featured":{"name":"Star","points":2}})");

    // Here names are the writer's own setting rather than a member option, and Json sorts its
    // keys, so "a" comes out before "b" despite the call order.
    JsonWriter sorted(EnumAs::Name);
    sorted.Write("b", 1).Write("a", AvatarKind::Robot).Write("c", std::optional<int>{}, Omit::IfDefault);
    EXPECT_EQ(Dump(sorted.Get()), R"({"a":"Robot","b":1})");
}

TEST(JsonRecord, RoundTripsThroughText) {
    AvatarRecord a;
    a.AvatarId = "ü-42";
    // Zero differs from the default 3, so it has to appear in the text to survive.
    a.Level = 0;
    a.Height = 1.83f;
    a.IsPublic = true;
    a.Kind = AvatarKind::Robot;
    a.Tags = {"one", "two"};
    a.Badges = {{"Gold", 30}};
    a.Featured = Badge{"Star", 0};
    // Age is empty and travels as null, and Featured's zero Points is left out; both must come
    // back equal. Height is written as 1.83 and narrows to the same float.
    EXPECT_EQ(ReadAvatar(ToJsonText(a, 2)), a);
}

TEST(JsonReader, ExactMatchAndSharedRecords) {
    Json j = {{"ID", 7}, {"badge", {{"name", "Gold"}, {"points", 3}}}, {"gone", nullptr}};
    int32_t id = 1;
    // The only key is "ID", so exact matching finds no member and reports no assignment, while the
    // default matching below falls back to ignoring case.
    EXPECT_FALSE(JsonReader(j, NameMatch::Exact).Read("id", id));
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(JsonReader(j).Read("id", id));
    EXPECT_EQ(id, 7);

    std::shared_ptr<Badge> badge;
    std::shared_ptr<Badge> gone = std::make_shared<Badge>();
    JsonReader r(j);
    EXPECT_TRUE(r.Read("badge", badge));
    // Null releases the existing Badge and still counts as an assignment.
    EXPECT_TRUE(r.Read("gone", gone));
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->Points, 3);
    EXPECT_FALSE(gone);

    OrderedJsonWriter w;
    // By now gone is an empty pointer: IfNull leaves the member out, while the default option
    // writes null.
    w.Write("badge", badge).Write("gone", gone, Omit::IfNull).Write("none", gone);
    EXPECT_EQ(Dump(w.Get()), R"({"badge":{"name":"Gold","points":3},"none":null})");
}

TEST(Json, ParseAndDumpNeverThrow) {
    std::string error;
    EXPECT_FALSE(Parse("{\"a\": ", &error).has_value());
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    EXPECT_FALSE(FromJsonText<AvatarRecord>("[1, 2").has_value());
    // Empty text is not a JSON value, so it is malformed rather than null.
    EXPECT_FALSE(Parse("").has_value());

    auto ordered = ParseOrdered(R"({"z": 1, "a": 2})");
    ASSERT_TRUE(ordered.has_value());
    EXPECT_EQ(Dump(*ordered), R"({"z":1,"a":2})");

    // The byte FF cannot occur in UTF-8, so Dump writes U+FFFD in its place, encoded as EF BF BD.
    Json bad = {{"text", std::string("a\xFF")}};
    EXPECT_EQ(Dump(bad), "{\"text\":\"a\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace platform::json
