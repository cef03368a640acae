// The level editor's save killed at each of its steps on disk (every create, write, flush,
// rename and removal): the next start of the game and of the editor must find the whole old
// level or the whole new one, and no temporary file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "EditorDataFixture.h"
#include "game/editor/SGCatalogue.h"
#include "support/KillBetweenWrites.h"

namespace {

namespace fs = std::filesystem;

std::string FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    std::string out;
    for (const std::string& name : names) out += name + " ";
    return out;
}

class SGSaveKillTest : public EditorDataFixture {
protected:
    // The game's test play of a copy of the folder, by the runner itself: whether it loaded
    // the files (a headless test play of files that do not load exits 1) and what it left.
    std::string WhatTheGameFinds() {
        const fs::path played = folder.string() + "-played";
        const fs::path data = folder.string() + "-data";
        fs::remove_all(played);
        fs::remove_all(data);
        fs::copy(folder, played, fs::copy_options::recursive);
        const fs::path out = folder.string() + "-runner.log";
        const std::string command = std::string(RUNNER_BINARY) +
                                    " --headless --frames 200 --fixed-dt 0.0166667 --seed 1 --data-dir '" +
                                    data.string() + "' --level-dir '" + played.string() + "' >'" + out.string() +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        const std::string log = Read(out);
        const bool read = log.find("KTSegmentLoader: read " + (played / "ServerData_Segments.json").string()) !=
                          std::string::npos;
        std::string found = "game: exit " + std::to_string(WEXITSTATUS(status)) + (read ? ", read the files" : ", did not read them") +
                            ", left " + FilesIn(played);
        fs::remove_all(played);
        fs::remove_all(data);
        fs::remove(out);
        return found;
    }
    // The editor's next start on the folder itself: the street's tiles and the files left.
    std::string WhatTheEditorFinds() {
        SGCoinSettings::Reset();
        SGCatalogue catalogue;
        catalogue.SetFolder(folder);
        engine::Status loaded = catalogue.Load();
        std::ostringstream out;
        out << "editor: " << (loaded ? "loaded" : loaded.error()) << ", street";
        if (SGSegmentInstance* street = catalogue.GetSegmentByName("Warm-up Street")) {
            for (const auto& tile : street->Tiles()) out << " [" << tile->data->Name << "]";
        }
        out << ", left " << FilesIn(folder);
        return out.str();
    }
};

TEST_F(SGSaveKillTest, AKillAtAnyStepOfASaveLeavesTheWholeOldOrTheWholeNewLevel) {
    PutBuiltInLevel();
    {
        SGCatalogue catalogue;  // the editor's own files to start from
        ASSERT_TRUE(catalogue.Load());
        ASSERT_TRUE(catalogue.Save());
    }
    // Renaming a tile saves at once: the new segments name a tile the old tiles file lacks.
    auto action = [this] {
        SGCatalogue catalogue;
        catalogue.SetFolder(folder);
        if (!catalogue.Load() || !catalogue.OnRename("Street Coins Middle", "Street Coins Centre", true)) ::_exit(3);
    };
    auto snapshot = [this] { return WhatTheGameFinds() + "\n" + WhatTheEditorFinds(); };
    const KillReport report = killBetweenFileSteps(folder, [] {}, action, snapshot);

    const std::string files = "EditorCoinSettings.json ServerData_Segments.json ServerData_Tiles.json ";
    EXPECT_EQ(report.before, "game: exit 0, read the files, left " + files +
                                 "\neditor: loaded, street [Street Coins Middle] [Street Bus Left] [Street Coins Weave], left " + files);
    EXPECT_EQ(report.after, "game: exit 0, read the files, left " + files +
                                "\neditor: loaded, street [Street Coins Centre] [Street Bus Left] [Street Coins Weave], left " + files);
    EXPECT_GE(report.states.size(), 10u);  // every record, text, flush and rename was a kill point
    for (size_t k = 0; k < report.states.size(); ++k) {
        const std::string& state = report.states[k];
        EXPECT_TRUE(state == report.before || state == report.after) << "killed before step " << k + 1 << ":\n" << state;
    }
    // Both outcomes were met: kills before the commit and after it.
    const auto distinct = report.distinct();
    EXPECT_EQ(distinct.size(), 2u);
}

}  // namespace
