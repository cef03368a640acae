#include "game/editor/SGJSONParsing.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

std::string Chars(float value, std::chars_format format, int precision) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, format, precision);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

}  // namespace

std::string SGJSONParsing::FloatText(float value) {
    if (!std::isfinite(value)) return "0";  // setters refuse these; never write NaN
    if (value == 0.0f) return "0";
    // The general format with seven digits picks fixed notation for exponents -5 < e < 7,
    // scientific otherwise, exactly the rule the files were always written with.
    std::string text = Chars(value, std::chars_format::general, 7);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string SGJSONParsing::TwoDecimals(float value) {
    if (!std::isfinite(value)) return "0.00";
    std::string text = Chars(value, std::chars_format::fixed, 2);
    if (text == "-0.00") return "0.00";
    return text;
}

std::string SGJSONParsing::Vec3ToJSON(const glm::vec3& v) {
    return "\"" + TwoDecimals(v.x) + "," + TwoDecimals(v.y) + "," + TwoDecimals(v.z) + "\"";
}

std::string SGJSONParsing::QuotedText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (u < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", u);
            out += buf;
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

void SGJSONParsing::AppendKeyValueJSONPair(std::string_view key, std::string_view value, std::string& out) {
    out += QuotedText(key);
    out += ':';
    out += QuotedText(value);
}

void SGJSONParsing::AppendKeyValueJSONPair(std::string_view key, int value, std::string& out) {
    out += QuotedText(key);
    out += ':';
    out += std::to_string(value);
}

void SGJSONParsing::AppendKeyValueJSONPair(std::string_view key, float value, std::string& out) {
    out += QuotedText(key);
    out += ':';
    out += FloatText(value);
}

void SGJSONParsing::AppendKeyValueJSONPair(std::string_view key, const glm::vec3& value, std::string& out) {
    out += QuotedText(key);
    out += ':';
    out += Vec3ToJSON(value);
}

void SGJSONParsing::AppendKeyValueJSONPair(std::string_view key, bool value, std::string& out) {
    out += QuotedText(key);
    out += value ? ":\"True\"" : ":\"False\"";
}

engine::Result<glm::vec3> SGJSONParsing::JSONToVec3(std::string_view text) { return LevelDataParse::Vector(text); }

bool SGJSONParsing::SafeParse(const engine::JsonValue& node, std::string_view key, bool absent) {
    const engine::JsonValue member = node[key];
    return member.isNull() ? absent : member.asBool();
}

int SGJSONParsing::SafeParse(const engine::JsonValue& node, std::string_view key, int absent) {
    const engine::JsonValue member = node[key];
    return member.isNull() ? absent : member.asInt();
}

float SGJSONParsing::SafeParse(const engine::JsonValue& node, std::string_view key, float absent) {
    const engine::JsonValue member = node[key];
    return member.isNull() ? absent : member.asFloat();
}

engine::Result<glm::vec3> SGJSONParsing::SafeParse(const engine::JsonValue& node, std::string_view key,
                                                   const glm::vec3& absent) {
    const engine::JsonValue member = node[key];
    if (member.isNull()) return absent;
    auto v = JSONToVec3(member.text());
    if (!v) return engine::Result<glm::vec3>::failure(LevelDataParse::Quote(key) + ": " + v.error());
    return *v;
}

std::optional<float> SGJSONParsing::ParseNumberField(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    std::string_view t = text.substr(begin, end - begin);
    if (t.empty()) return std::nullopt;
    for (char c : t) {
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) return std::nullopt;
    }
    if (t.front() == '+') t.remove_prefix(1);
    float value = 0.0f;
    auto [stop, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || stop != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}
