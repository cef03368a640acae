#include "engine/json/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>

#include "engine/json/JsonTree.h"

namespace engine {

namespace {

using Kind = JsonTree::Kind;

// Builds the flat tree straight from parser events: that way bare numbers keep the text
// they were written with (a DOM would already have turned 1.50 into a double) and object
// members keep document order. Iterative, so deep nesting cannot exhaust the stack.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(JsonTree& tree) : tree_(tree) {}

    bool null() override { return addScalar(Kind::Null, {}); }
    bool boolean(bool v) override { return addScalar(Kind::Scalar, v ? "True" : "False"); }
    bool number_integer(number_integer_t v) override { return addScalar(Kind::Scalar, std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) override { return addScalar(Kind::Scalar, std::to_string(v)); }
    bool number_float(number_float_t, const string_t& written) override { return addScalar(Kind::Scalar, written); }
    bool string(string_t& v) override {
        // An empty string is dropped: it must read exactly like a missing key, and must not
        // count as an array element.
        if (v.empty()) return open_.empty() ? addScalar(Kind::Null, {}) : true;
        return addScalar(Kind::Scalar, std::move(v));
    }
    bool binary(binary_t&) override { return true; }  // never produced by the text parser

    bool start_object(std::size_t) override { return openContainer(Kind::Object); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override {
        removeDuplicateKeys(tree_.nodes[open_.back()].members);
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return openContainer(Kind::Array); }
    bool end_array() override {
        open_.pop_back();
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        errorPosition_ = position;
        // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 1,
        // column 5: syntax error ..."; keep the explanation, we write the position ourselves.
        std::string what = ex.what();
        auto col = what.find("column ");
        auto colon = col == std::string::npos ? std::string::npos : what.find(": ", col);
        errorDetail_ = colon == std::string::npos ? what : what.substr(colon + 2);
        return false;
    }

    size_t errorPosition() const { return errorPosition_; }
    const std::string& errorDetail() const { return errorDetail_; }

private:
    uint32_t newNode(Kind kind) {
        tree_.nodes.emplace_back().kind = kind;
        auto index = static_cast<uint32_t>(tree_.nodes.size() - 1);
        if (!open_.empty()) {
            auto& parent = tree_.nodes[open_.back()];
            if (parent.kind == Kind::Array)
                parent.elements.push_back(index);
            else
                parent.members.emplace_back(std::move(key_), index);
        }
        return index;
    }
    bool addScalar(Kind kind, std::string text) {
        tree_.nodes[newNode(kind)].text = std::move(text);
        return true;
    }
    bool openContainer(Kind kind) {
        open_.push_back(newNode(kind));
        return true;
    }

    // A repeated key keeps its first place and its last value, as a dictionary filled in
    // document order would.
    static void removeDuplicateKeys(std::vector<std::pair<std::string, uint32_t>>& members) {
        if (members.size() < 2) return;
        std::unordered_map<std::string_view, size_t> firstPlace;
        size_t kept = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            auto [it, fresh] = firstPlace.emplace(members[i].first, kept);
            if (fresh) {
                if (kept != i) members[kept] = std::move(members[i]);
                // The map's key must view the string at its new place.
                firstPlace.erase(it);
                firstPlace.emplace(members[kept].first, kept);
                ++kept;
            } else {
                members[it->second].second = members[i].second;
            }
        }
        members.resize(kept);
    }

    JsonTree& tree_;
    std::vector<uint32_t> open_;
    std::string key_;
    size_t errorPosition_ = 0;
    std::string errorDetail_;
};

// Line and column (both from 1) of a byte offset, as an editor shows them.
std::pair<size_t, size_t> lineAndColumn(std::string_view text, size_t offset) {
    if (offset > text.size()) offset = text.size();
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return {line, offset - lineStart + 1};
}

}  // namespace

Result<JsonDocument> JsonDocument::parse(std::string_view text) {
    auto tree = std::make_shared<JsonTree>();
    TreeBuilder builder(*tree);
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
        // The parser reports the offset just past the offending character.
        size_t at = builder.errorPosition() > 0 ? builder.errorPosition() - 1 : 0;
        auto [line, column] = lineAndColumn(text, at);
        return Result<JsonDocument>::failure("JSON parse error at line " + std::to_string(line) +
                                             ", column " + std::to_string(column) + ": " +
                                             builder.errorDetail());
    }
    JsonDocument doc;
    doc.tree_ = std::move(tree);
    return doc;
}

JsonValue JsonDocument::root() const {
    if (!tree_ || tree_->nodes.empty()) return {};
    return {tree_.get(), 0};
}

}  // namespace engine
