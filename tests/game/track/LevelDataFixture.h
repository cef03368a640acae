#pragma once
// Shared set-up of the level-data and scheduler tests: a clean engine, the two loaders on
// one scene object, and the log captured.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/editor/SGMain.h"
#include "game/track/HXSegmentManager.h"
#include "game/track/KTSegmentLoader.h"
#include "game/track/KTTile.h"
#include "game/track/KTTileLoader.h"
#include "game/track/LevelDataSource.h"

class LevelDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        KTTile::Reset();
        KTTileLoader::Reset();
        KTSegmentLoader::Reset();
        HXSegmentManager::Reset();
        SGMain::Reset();
        LevelDataSource::Reset();
        engine::Log::addSink(&log);
        engine::GameObject* object = engine::GameObject::create("LevelData");
        tiles = object->addComponent<KTTileLoader>();
        segments = object->addComponent<KTSegmentLoader>();
    }
    void TearDown() override {
        engine::Log::removeSink(&log);
        engine::Engine::reset();
        HXSegmentManager::Reset();
    }

    // A tiles document holding the given tile objects (comma-separated JSON text).
    static std::string TilesDoc(const std::string& tileObjects) {
        return "{\"Version\":1,\"Tiles\":[" + tileObjects + "]}";
    }
    static std::string SegmentsDoc(const std::string& segmentObjects) {
        return "{\"Version\":1,\"Level\":\"default\",\"Segments\":[" + segmentObjects + "]}";
    }
    // A segment object with the required numbers filled in.
    static std::string Segment(const std::string& name, const std::string& location, const std::string& tileNames,
                               const std::string& extra = "") {
        std::string s = "{\"Name\":\"" + name + "\"";
        if (!location.empty()) s += ",\"location\":\"" + location + "\"";
        s += ",\"Tiles\":[" + tileNames + "],\"MinSpawnDistance\":\"0\",\"MaxSpawnDistance\":\"0\",\"TimeUntilNextAllowed\":\"0\"";
        if (!extra.empty()) s += "," + extra;
        return s + "}";
    }

    engine::CaptureSink log;
    KTTileLoader* tiles = nullptr;
    KTSegmentLoader* segments = nullptr;
};
