#include "engine/json/JsonValue.h"

#include <charconv>
#include <cmath>

#include "engine/json/JsonTree.h"

namespace engine {

namespace {

const std::string kEmpty;

std::string_view trimmed(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    // from_chars takes no plus sign; designers do write one now and then.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

}  // namespace

JsonValue JsonValue::operator[](std::string_view key) const {
    if (!tree_) return {};
    const auto& node = tree_->nodes[node_];
    for (const auto& [name, child] : node.members)
        if (name == key) return {tree_, child};
    return {};
}

JsonValue JsonValue::operator[](size_t index) const {
    if (!tree_) return {};
    const auto& node = tree_->nodes[node_];
    if (index >= node.elements.size()) return {};
    return {tree_, node.elements[index]};
}

size_t JsonValue::count() const {
    if (!tree_) return 0;
    const auto& node = tree_->nodes[node_];
    return node.kind == JsonTree::Kind::Array ? node.elements.size() : node.members.size();
}

const std::string& JsonValue::text() const {
    return tree_ ? tree_->nodes[node_].text : kEmpty;
}

bool JsonValue::asBool() const {
    const std::string& t = text();
    if (t.empty()) return false;
    if (t.size() == 5) {
        static constexpr std::string_view kFalse = "false";
        bool isFalse = true;
        for (size_t i = 0; i < 5; ++i)
            if ((t[i] | 0x20) != kFalse[i]) isFalse = false;
        if (isFalse) return false;
    }
    return true;  // "true" in any case, and any other non-empty text
}

bool JsonValue::isNull() const {
    return !tree_ || tree_->nodes[node_].kind == JsonTree::Kind::Null;
}

bool JsonValue::isArray() const {
    return tree_ && tree_->nodes[node_].kind == JsonTree::Kind::Array;
}

bool JsonValue::isObject() const {
    return tree_ && tree_->nodes[node_].kind == JsonTree::Kind::Object;
}

std::optional<int> JsonValue::parseInt(std::string_view text) {
    std::string_view s = trimmed(text);
    if (s.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> JsonValue::parseFloat(std::string_view text) {
    std::string_view s = trimmed(text);
    if (s.empty()) return std::nullopt;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace engine
