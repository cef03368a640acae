/*
 * Pins down how JsonDocument reads loosely typed JSON, where numbers and flags may be quoted or
 * bare. One parsed text feeds a table of rows: lookup walks a path to each value, and the test
 * compares its text, number, flag, null and count views. The other tests cover parse error
 * messages and how long a JsonValue stays usable.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonDocument.h"

using namespace engine;

namespace {

// One document holding every shape the level files and the editor's files use.
const char* kLevelText = R"({
  "Version": 1,
  "Quoted": "6", "Bare": 6, "Negative": -12,
  "Float": "1.5", "BareFloat": 1.50, "Exponent": 2.5e3,
  "FlagText": "True", "FlagBare": true, "Off": false, "Lower": "false", "Other": "yes",
  "Empty": "", "Null": null, "Big": 12345678901234567890,
  "Escaped": "a\"b\\c\u00e9",
  "Spaced": " 7 ", "Plus": "+3", "Half": "6.5", "Abc": "abc", "Nan": "nan", "Huge": "1e40",
  "CoinLocations": ["1.5,0,10", "", ""],
  "Nested": [{"Name": "A"}, {"Name": "B", "Name": "C"}],
  "EmptyObject": {}
})";

// Each row states all the views, so a value that is no number still lists the 0 it falls back to,
// and an object or array lists empty text.
struct Row {
    const char* path;  // key, or key/index/key
    const char* text;
    int asInt;
    float asFloat;
    bool asBool;
    bool isNull;
    size_t count;
};

// Resolves a path part by part, taking digits as an array index and anything else as a key:
// Nested/1/Name becomes root["Nested"][1]["Name"]. There is no check for a missing step, as
// indexing a null value must give null again; the row missing/3/deep depends on that.
JsonValue lookup(const JsonValue& root, const std::string& path) {
    JsonValue v = root;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // The empty test matters: find_first_not_of returns npos for an empty part too, and
        // std::stoul would throw on it.
        if (!part.empty() && part.find_first_not_of("0123456789") == std::string::npos)
            v = v[static_cast<size_t>(std::stoul(part))];
        else
            v = v[part];
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return v;
}

}  // namespace

TEST(JsonDocument, ReadingRulesTable) {
    auto doc = JsonDocument::parse(kLevelText);
    ASSERT_TRUE(doc.ok()) << doc.error();
    const JsonValue root = doc->root();

    // The int view needs the whole text to be a whole number in range, with outer blanks and a
    // plus sign allowed: 6.5 and 2.5e3 give 0, not 6 and 2500. The bool view is true for non-empty
    // text other than False or false, so yes, nan and -12 are all true.
    const Row rows[] = {
        // path            text        int   float    bool   null  count
        {"Version",        "1",          1,    1.0f,  true,  false, 0},
        {"Quoted",         "6",          6,    6.0f,  true,  false, 0},
        {"Bare",           "6",          6,    6.0f,  true,  false, 0},
        {"Negative",       "-12",      -12,  -12.0f,  true,  false, 0},
        {"Float",          "1.5",        0,    1.5f,  true,  false, 0},
        {"BareFloat",      "1.50",       0,    1.5f,  true,  false, 0},  // written text kept
        {"Exponent",       "2.5e3",      0, 2500.0f,  true,  false, 0},
        {"FlagText",       "True",       0,    0.0f,  true,  false, 0},
        {"FlagBare",       "True",       0,    0.0f,  true,  false, 0},
        {"Off",            "False",      0,    0.0f,  false, false, 0},
        {"Lower",          "false",      0,    0.0f,  false, false, 0},
        {"Other",          "yes",        0,    0.0f,  true,  false, 0},
        {"Empty",          "",           0,    0.0f,  false, true,  0},  // like a missing key
        {"Missing",        "",           0,    0.0f,  false, true,  0},
        {"missing/3/deep", "",           0,    0.0f,  false, true,  0},
        {"Null",           "",           0,    0.0f,  false, true,  0},
        {"Big",  "12345678901234567890", 0, 1.2345679e19f, true, false, 0},
        {"Escaped",        "a\"b\\c\xc3\xa9", 0, 0.0f, true, false, 0},
        {"Spaced",         " 7 ",        7,    7.0f,  true,  false, 0},
        {"Plus",           "+3",         3,    3.0f,  true,  false, 0},
        {"Half",           "6.5",        0,    6.5f,  true,  false, 0},  // no int view
        {"Abc",            "abc",        0,    0.0f,  true,  false, 0},
        {"Nan",            "nan",        0,    0.0f,  true,  false, 0},
        {"Huge",           "1e40",       0,    0.0f,  true,  false, 0},  // out of float range
        {"Version/0",      "",           0,    0.0f,  false, true,  0},  // index into a scalar
        {"CoinLocations",  "",           0,    0.0f,  false, false, 1},  // empty elements dropped
        {"CoinLocations/0","1.5,0,10",   0,    0.0f,  true,  false, 0},
        {"CoinLocations/1","",           0,    0.0f,  false, true,  0},
        {"Nested/0/Name",  "A",          0,    0.0f,  true,  false, 0},
        {"Nested/1/Name",  "C",          0,    0.0f,  true,  false, 0},  // last duplicate wins
        {"Nested/1",       "",           0,    0.0f,  false, false, 1},
        {"nested",         "",           0,    0.0f,  false, true,  0},  // keys are case-sensitive
        {"EmptyObject",    "",           0,    0.0f,  false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        JsonValue v = lookup(root, row.path);
        EXPECT_EQ(v.text(), row.text);
        EXPECT_EQ(v.asInt(), row.asInt);
        EXPECT_FLOAT_EQ(v.asFloat(), row.asFloat);
        EXPECT_EQ(v.asBool(), row.asBool);
        EXPECT_EQ(v.isNull(), row.isNull);
        // Comparing with nullptr must agree with isNull for a missing key, an explicit null and an
        // empty string alike.
        EXPECT_EQ(v == nullptr, row.isNull);
        EXPECT_EQ(v.count(), row.count);
    }
    // asInt and asFloat answer 0 for these; the optional forms show that there was no number at
    // all.
    EXPECT_EQ(root["Half"].toInt(), std::nullopt);
    EXPECT_EQ(root["Abc"].toFloat(), std::nullopt);
    // The text has 25 top-level keys. "Null" still counts, although its value reads as null.
    EXPECT_EQ(root.count(), 24u);  // "Empty" is not a member
}

TEST(JsonDocument, ParseErrorsNameLineAndColumn) {
    struct Bad {
        const char* text;
        const char* where;
    };
    // In the second text the surplus bracket is the 13th character, hence column 13. Cases that
    // end in the bare word column fix just the line.
    const Bad cases[] = {
        {"{\n  \"a\": \"unclosed\n}", "line 2, column"},
        {"{\"a\": [1, 2]]}", "line 1, column 13"},
        {"{\n\"a\": 1,\n\"b\": tru }", "line 3, column"},
        {"", "line 1, column 1"},
        {"{\"a\": 1} trailing", "line 1, column"},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.text);
        auto doc = JsonDocument::parse(bad.text);
        ASSERT_FALSE(doc.ok());
        EXPECT_NE(doc.error().find("JSON parse error at "), std::string::npos) << doc.error();
        EXPECT_NE(doc.error().find(bad.where), std::string::npos) << doc.error();
        // The JSON library puts this tag in its own messages, so finding it would mean raw
        // exception text had leaked through.
        EXPECT_EQ(doc.error().find("json.exception"), std::string::npos) << doc.error();
    }
}

TEST(JsonDocument, ViewsOutliveTheDocumentVariableTheyCameFrom) {
    JsonValue kept;
    JsonDocument copy;
    {
        auto doc = JsonDocument::parse(R"({"Tiles": [{"Name": "Straight"}]})");
        ASSERT_TRUE(doc.ok());
        copy = *doc;
        // The index is typed because a bare 0 is also a null pointer constant. doc goes out of
        // scope right after this, and kept has to work without it.
        kept = copy.root()["Tiles"][size_t{0}];
    }
    EXPECT_EQ(kept["Name"].text(), "Straight");
    EXPECT_TRUE(JsonDocument().root().isNull());
}
