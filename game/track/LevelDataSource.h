#pragma once
// Where the two level documents come from: the built-in text resources under
// "JSON/LevelData/" (names "ServerData_tiles" and "ServerData_segments"), or, in a test
// play from the level editor, the editor's files "ServerData_Tiles.json" and
// "ServerData_Segments.json" in the streaming-assets folder. File names are case-sensitive
// here, so both spellings are kept exactly.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

class LevelDataSource {
public:
    static constexpr std::string_view kResourceFolder = "JSON/LevelData/";
    static constexpr std::string_view kTilesResource = "ServerData_tiles";
    static constexpr std::string_view kSegmentsResource = "ServerData_segments";
    static constexpr std::string_view kEditorTilesFile = "ServerData_Tiles.json";
    static constexpr std::string_view kEditorSegmentsFile = "ServerData_Segments.json";
    // The editor saves its files as one group of this name (KTFileGroup).
    static constexpr std::string_view kEditorFileGroup = "ServerData";

    struct Document {
        std::string text;
        std::string origin;  // the resource path or file path, for messages
    };

    // The built-in document "JSON/LevelData/<name>".
    static engine::Result<Document> BuiltIn(std::string_view name);
    // The editor's file of that name in the streaming-assets folder, read whole once a
    // save that a kill interrupted is settled (SettleEditorFiles).
    static engine::Result<Document> EditorFile(std::string_view fileName);
    // Finishes or undoes an interrupted save of the editor's files in `folder`, so they are
    // all of one save, and removes the temporary files it left. Saves of earlier builds
    // left a ".bak" and ".tmp" files instead of records: those are settled the same way.
    // An error means the files must not be read.
    static engine::Status SettleEditorFiles(const std::filesystem::path& folder);

    // The folder the level editor saves into: "StreamingAssets" in the data folder.
    static std::filesystem::path StreamingAssetsFolder();
    static void SetStreamingAssetsFolder(std::filesystem::path folder);  // tests, tools

    // A test play whose editor file failed goes on with the built-in data: the problem is
    // logged, kept for the screens (TestPlayProblem) and handed to ShowProblem when set. That
    // suits a designer in the editor's window; a headless run asked to play those files
    // clears TestPlayFallsBack, so their failure is the load's failure (LoadFailure).
    static bool TestPlayFallsBack;
    static void ReportTestPlayFailure(std::string_view problem);
    static std::string TestPlayProblem;
    static void (*ShowProblem)(std::string_view message);

    // The level data of the game scene did not load, so there is no track: the loader's
    // message, empty while all is well. Headless runs and the autoplay end on it with a
    // non-zero exit instead of riding a bare street until their time runs out.
    static std::string LoadFailure;
    static void ReportLoadFailure(std::string_view message);

    static void Reset();
};
