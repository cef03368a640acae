#pragma once
// Whole-file text access for the level editor's two level-data files.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

class KTFile {
public:
    // Creates or replaces the file with the text as UTF-8 without a byte-order mark. The
    // text goes to a temporary file beside it first, so a failed write leaves the old
    // file as it was.
    static engine::Status WriteAllText(const std::filesystem::path& path, std::string_view contents);
    // The whole file as UTF-8 text: a UTF-8 byte-order mark is dropped, UTF-16 text (by
    // its byte-order mark) is converted.
    static engine::Result<std::string> ReadAllText(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
};
