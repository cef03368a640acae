/*
 * Fetches the text of a level document from the built-in resources or the editor's folder, and
 * records what went wrong when a load fails. Reading an editor file first settles any interrupted
 * save, and a failure there stops the read before the file is opened. The folder override, the
 * messages and the handler are static state shared by all callers, and they last until Reset.
 */
#include "game/track/LevelDataSource.h"

#include <fstream>
#include <optional>
#include <iterator>
#include <system_error>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/foundation/KTFileGroup.h"

namespace {
std::optional<std::filesystem::path> s_StreamingAssetsOverride;
}

engine::Result<LevelDataSource::Document> LevelDataSource::BuiltIn(std::string_view name) {
    std::string path = std::string(kResourceFolder) + std::string(name);
    auto text = engine::Resources::loadText(path);
    if (!text) return engine::Result<Document>::failure(text.error());
    return Document{std::move(*text), std::move(path)};
}

engine::Status LevelDataSource::SettleEditorFiles(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Must come first: the removals below would otherwise take temporary files that a recorded
    // save still needs.
    if (engine::Status s = KTFileGroup::Settle(folder, kEditorFileGroup); !s) return s;
    std::error_code ec;
    const fs::path tiles = folder / std::string(kEditorTilesFile);
    const fs::path segments = folder / std::string(kEditorSegmentsFile);
    // Appends to the full file name, giving "ServerData_Tiles.json.tmp"; replacing the extension
    // would lose ".json".
    auto beside = [](const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); };
    // The earlier save kept the old segments file as ".bak" until the tiles file was in
    // place: with it there, the new segments file stood and only the tiles file's rename
    // was left, its text complete in ".tmp".
    if (fs::is_regular_file(beside(segments, ".bak"), ec) && !fs::exists(beside(segments, ".tmp"), ec) &&
        fs::is_regular_file(beside(tiles, ".tmp"), ec)) {
        // Replaces the old tiles file. On failure the ".bak" and ".tmp" files stay, so the next
        // call can try again.
        fs::rename(beside(tiles, ".tmp"), tiles, ec);
        if (ec) return engine::Status::failure("cannot finish the interrupted save of " + tiles.string() + ": " + ec.message());
        engine::Log::info("Level data: finished the interrupted save of " + tiles.string());
    }
    // With no record of a save in progress (settled above), temporary files are leftovers.
    for (const fs::path& stray : {beside(segments, ".bak"), beside(segments, ".tmp"), beside(tiles, ".tmp")}) {
        // The list's order matters. With the segments' ".bak" removed first, a kill between two
        // removals cannot leave it beside the tiles' ".tmp" without the segments' ".tmp", a state
        // the next call would take for a save to finish. A failed removal is not reported.
        if (fs::is_regular_file(stray, ec)) fs::remove(stray, ec);
    }
    return engine::success();
}

engine::Result<LevelDataSource::Document> LevelDataSource::EditorFile(std::string_view fileName) {
    if (engine::Status s = SettleEditorFiles(StreamingAssetsFolder()); !s) return engine::Result<Document>::failure(s.error());
    const std::filesystem::path file = StreamingAssetsFolder() / std::string(fileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return engine::Result<Document>::failure(file.string() + ": no such file (save the level in the editor first)");
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return engine::Result<Document>::failure(file.string() + ": could not be opened");
    // Binary mode keeps the bytes as stored. An empty file gives an empty text, not an error, and
    // is left to the parser.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return engine::Result<Document>::failure(file.string() + ": could not be read");
    return Document{std::move(text), file.string()};
}

// Worked out anew at each call, so a changed override applies from the next read.
std::filesystem::path LevelDataSource::StreamingAssetsFolder() {
    if (s_StreamingAssetsOverride) return *s_StreamingAssetsOverride;
    return engine::DataFolder::path() / "StreamingAssets";
}

void LevelDataSource::SetStreamingAssetsFolder(std::filesystem::path folder) {
    s_StreamingAssetsOverride = std::move(folder);
}

bool LevelDataSource::TestPlayFallsBack = true;
std::string LevelDataSource::TestPlayProblem;
void (*LevelDataSource::ShowProblem)(std::string_view) = nullptr;

// Does not look at TestPlayFallsBack; that choice is the caller's. Messages add up, one per line,
// so failures of both files can be kept. ShowProblem runs last, when TestPlayProblem already holds
// the new message.
void LevelDataSource::ReportTestPlayFailure(std::string_view problem) {
    const std::string message = "The level files could not be played: " + std::string(problem) +
                                ". Playing the built-in level instead.";
    engine::Log::error("Level data: " + message);
    if (!TestPlayProblem.empty()) TestPlayProblem += "\n";
    TestPlayProblem += message;
    if (ShowProblem) ShowProblem(message);
}

std::string LevelDataSource::LoadFailure;

void LevelDataSource::ReportLoadFailure(std::string_view message) {
    engine::Log::error("Level data: " + std::string(message));
    // The first failure is kept and later ones only reach the log. An empty message would leave
    // LoadFailure empty, which reads as no failure.
    if (LoadFailure.empty()) LoadFailure = message;
}

// Clears the folder override and the handler too, so whoever needs them must set them again
// afterwards.
void LevelDataSource::Reset() {
    LoadFailure.clear();
    s_StreamingAssetsOverride.reset();
    TestPlayProblem.clear();
    TestPlayFallsBack = true;
    ShowProblem = nullptr;
}
