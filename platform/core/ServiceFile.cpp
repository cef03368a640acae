#include "platform/core/ServiceFile.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

int ServiceFile::nestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

engine::Result<nlohmann::json> ServiceFile::readObject(const std::filesystem::path& file) {
    using R = engine::Result<nlohmann::json>;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return nlohmann::json::object();
    // A FIFO or a device would block or never end; only plain files are read.
    if (!std::filesystem::is_regular_file(status)) return R::failure(file.string() + ": not a regular file");
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return R::failure(file.string() + ": " + ec.message());
    if (size > kMaxBytes)
        return R::failure(file.string() + ": " + std::to_string(size) + " bytes, more than the " +
                          std::to_string(kMaxBytes) + " a settings file may have");
    std::ifstream in(file, std::ios::binary);
    if (!in) return R::failure(file.string() + ": cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (nestingDepth(text) > kMaxDepth)
        return R::failure(file.string() + ": nested more than " + std::to_string(kMaxDepth) + " levels deep");
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return R::failure(file.string() + ": not valid JSON");
    if (!doc.is_object()) return R::failure(file.string() + ": not a JSON object");
    return doc;
}

std::optional<bool> ServiceFile::flag(const nlohmann::json& doc, const char* key, const std::filesystem::path& file,
                                      std::string_view who) {
    auto it = doc.find(key);
    if (it == doc.end()) return std::nullopt;
    if (it->is_boolean()) return it->get<bool>();
    engine::Log::warning(std::string(who) + ": " + file.string() + ": \"" + key +
                         "\" must be true or false; read as absent");
    return std::nullopt;
}

}  // namespace platform
