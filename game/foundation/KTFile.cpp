/*
 * Reads and writes whole text files as bytes, reporting trouble through Status or Result. Writing
 * fills a neighbouring ".tmp" file and renames it over the target, while reading uses the leading
 * bytes to decide whether the text needs converting.
 */
#include "game/foundation/KTFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "game/foundation/TextEncoding.h"

engine::Status KTFile::WriteAllText(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename below. Binary mode keeps line ends
        // exactly as given.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            return engine::Status::failure("cannot write " + path.string() + ": " + std::strerror(errno));
        }
        out.write(contents.data(), std::streamsize(contents.size()));
        // Buffered bytes may fail only when they are pushed out, so the flush comes before the
        // check.
        out.flush();
        if (!out) {
            std::error_code ignore;
            std::filesystem::remove(temp, ignore);
            return engine::Status::failure("cannot write " + path.string() + ": write failed");
        }
    }
    std::error_code ec;
    // On a POSIX system the rename swaps the file in one step, so a reader opens either the old
    // text or the new one.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignore;
        std::filesystem::remove(temp, ignore);
        return engine::Status::failure("cannot replace " + path.string() + ": " + ec.message());
    }
    return engine::success();
}

engine::Result<std::string> KTFile::ReadAllText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return engine::Result<std::string>::failure("cannot read " + path.string() + ": " +
                                                    std::strerror(errno));
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string bytes = buffer.str();
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return engine::Result<std::string>(bytes.substr(3));
    if (bytes.size() >= 2 && (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0)) {
        bool little = bytes[0] == '\xFF';
        std::u16string units;
        units.reserve(bytes.size() / 2);
        // Starts after the two mark bytes and joins pairs: FF FE 41 00 is little-endian, so lo is
        // 0x41, hi is 0 and the unit is "A"; FE FF 00 41 gives the same. A single byte left at the
        // end is ignored.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            unsigned char lo = static_cast<unsigned char>(bytes[little ? i : i + 1]);
            unsigned char hi = static_cast<unsigned char>(bytes[little ? i + 1 : i]);
            units += char16_t(lo | (hi << 8));
        }
        return engine::Result<std::string>(TextEncoding::ToUtf8(units));
    }
    return engine::Result<std::string>(std::move(bytes));
}

bool KTFile::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload gives false instead of throwing, and a folder of that name also
    // counts as absent.
    return std::filesystem::is_regular_file(path, ec);
}
