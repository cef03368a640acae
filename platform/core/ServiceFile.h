#pragma once
// The one reader of the services' own files in the data folder (platform.json,
// consent.json, notifications.json). Whoever starts the game may have put anything there:
// a link to a device, a huge file, brackets nested a million deep, values of the wrong
// type. Only a regular file of sane size and nesting is parsed; the caller gets a JSON
// object or an error naming the file, and typed reads that never throw.
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace platform {

class ServiceFile {
public:
    static constexpr size_t kMaxBytes = 1 << 20;
    static constexpr int kMaxDepth = 32;

    // The object in `file`. A missing file is an empty object (every key absent); one that
    // cannot be read (a read error, no permission, a link loop) is an error naming it.
    static engine::Result<nlohmann::json> readObject(const std::filesystem::path& file);

    // doc[key] when it is true or false; absent when missing, and when of another type,
    // which is logged (by `who`) naming the file and the key.
    static std::optional<bool> flag(const nlohmann::json& doc, const char* key, const std::filesystem::path& file,
                                    std::string_view who);

    // How deep arrays and objects nest in JSON text, strings skipped.
    static int nestingDepth(std::string_view text);
};

}  // namespace platform
