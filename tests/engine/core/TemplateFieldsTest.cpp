/*
 * Reads JSON objects into a struct through TemplateFields and checks the values and the exact
 * error texts. readAll declares the allowed names, reads one field of each kind and returns the
 * status gathered on the way. One test feeds it bad input and compares the message; the other
 * checks that absent fields leave the struct as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/TemplateFields.h"

namespace {

using engine::TemplateFields;
using json = nlohmann::json;

enum class Side { Left, Right };

// The 7 in ranged and whole lies outside the limits readAll gives them (0 to 0.5 and 1 to 3). An
// absent field must therefore keep its default without a range check.
struct Read {
    float number = 7;
    float ranged = 7;
    float atLeast = 7;
    int whole = 7;
    bool flag = false;
    std::string name = "kept";
    glm::vec3 at{7};
    Side side = Side::Left;
};

engine::Status readAll(const json& j, Read& r) {
    TemplateFields f(j);
    // Any other name is an error, as 'colour' shows, except "type", which passes without being
    // listed.
    f.only({"number", "ranged", "atLeast", "whole", "flag", "name", "at", "side"});
    f.number("number", r.number);
    // Both limits belong to the range: 0.5 is read, 0.75 is refused.
    f.number("ranged", r.ranged, 0.0f, 0.5f);
    // With one limit there is no upper bound, and the message says "at least".
    f.number("atLeast", r.atLeast, 0.01f);
    f.integer("whole", r.whole, 1, 3);
    f.boolean("flag", r.flag);
    f.text("name", r.name);
    f.vec("at", r.at);
    // The text must match one of the names; the message lists them in the order given here.
    f.choice("side", r.side, {{"Left", Side::Left}, {"Right", Side::Right}});
    return f.status;
}

TEST(TemplateFields, BadFieldsAreNamedWithWhatTheyMustBeAndWhatTheyWere) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"number": "3"})", "field 'number' must be a number, not \"3\""},
        {R"({"ranged": 0.75})", "field 'ranged' must be a number from 0 to 0.5, not 0.75"},
        {R"({"atLeast": 0})", "field 'atLeast' must be a number of at least 0.01, not 0"},
        {R"({"whole": 2.5})", "field 'whole' must be a whole number from 1 to 3, not 2.5"},
        {R"({"whole": 4})", "field 'whole' must be a whole number from 1 to 3, not 4"},
        {R"({"flag": 1})", "field 'flag' must be true or false, not 1"},
        {R"({"name": 5})", "field 'name' must be text, not 5"},
        {R"({"at": [1, 2]})", "field 'at' must be [x, y, z] numbers, not [1,2]"},
        {R"({"side": "Up"})", "field 'side' must be one of \"Left\", \"Right\", not \"Up\""},
        // A long value is named by its start.
        {R"({"name": [1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000]})",
         "field 'name' must be text, not [1000000,1000000,1000000,1000000,1000000,1000000,1000000,100..."},
        {R"({"colour": "red"})", "unknown field 'colour'"},
        // The first bad field is the one reported.
        {R"({"flag": 1, "name": 5})", "field 'flag' must be true or false, not 1"},
    };
    // The messages are compared whole, so a change of wording fails here. The long array is cut
    // after 60 characters: the bracket, seven times "1000000," (56) and "100", then three dots.
    for (const auto& c : cases) {
        Read r;
        const engine::Status s = readAll(json::parse(c.json), r);
        // Stops the test here, since the error text is of use only when reading failed.
        ASSERT_FALSE(s) << c.json;
        EXPECT_EQ(s.error(), c.error) << c.json;
    }
}

TEST(TemplateFields, AbsentFieldsKeepTheirDefaultsAndGoodOnesAreRead) {
    Read r;
    ASSERT_TRUE(readAll(json::parse(R"({"type": "Thing"})"), r));
    EXPECT_EQ(r.number, 7);
    EXPECT_EQ(r.name, "kept");

    ASSERT_TRUE(readAll(json::parse(R"({"number": -2, "ranged": 0.5, "atLeast": 3, "whole": 3, "flag": true,
                                      "name": "Bus", "at": [1, 2, 3], "side": "Right"})"),
                        r));
    EXPECT_EQ(r.number, -2);
    EXPECT_EQ(r.ranged, 0.5f);
    EXPECT_EQ(r.whole, 3);
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.name, "Bus");
    EXPECT_EQ(r.at, glm::vec3(1, 2, 3));
    EXPECT_EQ(r.side, Side::Right);
}

}  // namespace
