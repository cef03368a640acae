#pragma once
// The editor scene as the runner builds it (EditorFixture), saving into a streaming-assets
// folder of the test's own, with stand-ins for the element views that the tile view makes
// through its makers: each records where it was put and carries a fixed triangle count.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/editor/EditorFixture.h"
#include "game/editor/SGCoinSettings.h"
#include "game/editor/SGDialogRequests.h"
#include "game/editor/SGSegmentInstance.h"
#include "game/editor/SGTileInstance.h"
#include "game/track/LevelDataSource.h"

class ElementStandIn : public SGBaseInstance {
public:
    explicit ElementStandIn(int polys) { _PolyCount = polys; }
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override {
        placedUnder = parent;
        placedAt = position;
    }
    engine::Transform* placedUnder = nullptr;
    glm::vec3 placedAt{-1.0f};
};

class EditorViewsFixture : public EditorFixture {
protected:
    static constexpr int kObstaclePolys = 500;
    static constexpr int kCoinSetPolys = 100;
    // Off: the editor's own element views, as the runner makes them.
    bool kStandIns = true;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("editor-views-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        LevelDataSource::Reset();
        LevelDataSource::SetStreamingAssetsFolder(folder);
        SGCoinSettings::Reset();
        if (!kStandIns) {
            EditorFixture::SetUp();
            return;
        }
        SGTileInstance::Makers.obstacle = [this](SGTileInstance&, const SGObstacleData::Ref&) {
            return Made(kObstaclePolys);
        };
        SGTileInstance::Makers.coinSet = [this](SGTileInstance&, const SGCoinSetData::Ref&) {
            return Made(kCoinSetPolys);
        };
        EditorFixture::SetUp();
    }
    void TearDown() override {
        EditorFixture::TearDown();
        SGTileInstance::Makers = {};
        SGDialogRequests::Reset();
        SGCoinSettings::Reset();
        LevelDataSource::Reset();
        std::filesystem::remove_all(folder);
    }

    std::unique_ptr<SGBaseInstance> Made(int polys) {
        auto view = std::make_unique<ElementStandIn>(polys);
        made.push_back(view.get());
        return view;
    }
    // A new segment in the workspace holding new tiles of these names and types.
    SGSegmentInstance* SegmentWith(const std::string& name, const std::vector<std::pair<std::string, enCellType>>& tiles) {
        editor->CreateNewSegmentInWorkspace(name);
        SGSegmentInstance* segment = editor->catalogue->GetSegmentByName(name);
        EXPECT_NE(segment, nullptr) << name;
        if (!segment) return nullptr;
        for (const auto& [tileName, type] : tiles) {
            editor->CreateNewTileInSegment(segment, tileName);
            editor->catalogue->GetTileByName(tileName)->SetType(type);
        }
        frames(1);
        return segment;
    }
    // Clicks the button of that label in a panel, as the designer would; `before` are the
    // buttons left of it in its row.
    void press(const char* window, const char* label, std::initializer_list<const char*> before = {}) {
        frames(2);  // a window that just opened takes a frame to find its place
        ImGuiWindow* w = ImGui::FindWindowByName(window);
        ASSERT_NE(w, nullptr) << window;
        const ImGuiStyle& style = ImGui::GetStyle();
        float x = w->Pos.x + style.WindowPadding.x + 4;
        for (const char* left : before) x += ImGui::CalcTextSize(left).x + style.FramePadding.x * 2 + style.ItemSpacing.x;
        click(findWidget(window, label, x));
    }

    std::filesystem::path folder;
    std::vector<ElementStandIn*> made;
};
