/*
 * Checks JSON fields for type and range and copies the good values out. The readers share one
 * status: each sends its complaint through fail, which builds the message from the field's name,
 * the rule and the offending value. Readers don't stop one another, so later fields are still read
 * after a failure, but their complaints are dropped.
 */
#include "engine/core/TemplateFields.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// 0.01 reads as "0.01", not "0.010000": the numbers are for the level designer's eyes.
std::string shortNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

bool TemplateFields::fail(const std::string& field, const std::string& what) {
    if (!status) return false;
    // "field 'x': detail" for a nested reader's own message, which names its own value;
    // "field 'x' must be ..., not <what the template gave>" otherwise.
    if (what.starts_with(':')) {
        // A field "size" with the detail ": too big" becomes "field 'size': too big".
        status = Status::failure("field '" + field + "'" + what);
        return false;
    }
    std::string given;
    // j is const, and operator[] on a const object must not be given a missing key, so presence is
    // tested first.
    if (j.contains(field)) {
        constexpr size_t kLongest = 60;  // a value is named, not a whole array reprinted
        given = j[field].dump();
        if (given.size() > kLongest) given = given.substr(0, kLongest) + "...";
        given = ", not " + given;
    }
    status = Status::failure("field '" + field + "' " + what + given);
    return false;
}

void TemplateFields::only(std::initializer_list<const char*> allowed) {
    // An array would hand out its indexes as keys here, so only objects are checked.
    if (!j.is_object()) return;
    for (const auto& [key, value] : j.items()) {
        bool known = key == "type";
        for (const char* f : allowed) known = known || key == f;
        if (!known && status) status = Status::failure("unknown field '" + key + "'");
    }
}

void TemplateFields::number(const char* field, float& out, float lo, float hi) {
    if (!has(field)) return;
    const nlohmann::json& v = j[field];
    // The type test comes first because get throws on text or a list. With no limits an infinity
    // would pass both comparisons, hence isfinite.
    if (v.is_number() && v.get<double>() >= lo && v.get<double>() <= hi && std::isfinite(v.get<double>())) {
        out = v.get<float>();
        return;
    }
    // Names only the limits that exist: lo 0 with an infinite hi reads "must be a number of at
    // least 0".
    if (std::isinf(lo) && std::isinf(hi))
        fail(field, "must be a number");
    else if (std::isinf(hi))
        fail(field, "must be a number of at least " + shortNumber(lo));
    else if (std::isinf(lo))
        fail(field, "must be a number of at most " + shortNumber(hi));
    else
        fail(field, "must be a number from " + shortNumber(lo) + " to " + shortNumber(hi));
}

void TemplateFields::integer(const char* field, int& out, int lo, int hi) {
    if (!has(field)) return;
    const nlohmann::json& v = j[field];
    // Compared as 64 bits, so 3000000000 is seen as too large instead of being narrowed to int
    // first. A value written 3.0 is a float in JSON and is refused.
    if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > hi) {
        fail(field, "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return;
    }
    out = v.get<int>();
}

void TemplateFields::boolean(const char* field, bool& out) {
    if (!has(field)) return;
    if (!j[field].is_boolean()) {
        fail(field, "must be true or false");
        return;
    }
    out = j[field].get<bool>();
}

void TemplateFields::text(const char* field, std::string& out) {
    if (!has(field)) return;
    if (!j[field].is_string()) {
        fail(field, "must be text");
        return;
    }
    out = j[field].get<std::string>();
}

std::string TemplateFields::vecShape(int n) {
    // Completes "must be ..." for vec; a size of 4 gives "a list of 4 numbers".
    switch (n) {
        case 2: return "[x, y] numbers";
        case 3: return "[x, y, z] numbers";
        default: return "a list of " + std::to_string(n) + " numbers";
    }
}

}  // namespace engine
