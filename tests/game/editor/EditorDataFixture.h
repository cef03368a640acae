#pragma once
// Shared set-up of the level editor's data tests: a clean engine, start coin settings, a
// fresh streaming-assets folder of the test's own, the log captured, and the game's two
// level loaders on one scene object to read back what the editor writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../track/TrackStatics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/editor/SGCoinSettings.h"

class EditorDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTrackStatics();
        SGCoinSettings::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("editor-data-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        LevelDataSource::SetStreamingAssetsFolder(folder);
        engine::Log::addSink(&log);
    }
    void TearDown() override {
        engine::Log::removeSink(&log);
        ResetTrackStatics();
        SGCoinSettings::Reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path tilesFile() const { return folder / "ServerData_Tiles.json"; }
    std::filesystem::path segmentsFile() const { return folder / "ServerData_Segments.json"; }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string BuiltIn(std::string_view name) {
        auto text = engine::Resources::loadText(std::string(LevelDataSource::kResourceFolder) + std::string(name));
        return text ? *text : std::string();
    }
    // The built-in level in the editor's two files.
    void PutBuiltInLevel() const {
        Write(tilesFile(), BuiltIn(LevelDataSource::kTilesResource));
        Write(segmentsFile(), BuiltIn(LevelDataSource::kSegmentsResource));
    }

    // The game's own loaders, made on first use.
    KTTileLoader& GameTiles() {
        if (!tileLoader) {
            engine::GameObject* object = engine::GameObject::create("LevelData");
            tileLoader = object->addComponent<KTTileLoader>();
            segmentLoader = object->addComponent<KTSegmentLoader>();
        }
        return *tileLoader;
    }

    std::filesystem::path folder;
    engine::CaptureSink log;
    KTTileLoader* tileLoader = nullptr;
    KTSegmentLoader* segmentLoader = nullptr;
};
