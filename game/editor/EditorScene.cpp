/*
 * Registers the builder of the editor scene. The builder sets up the track's templates and the
 * GUI, then fills in the static hooks through which tiles make their element views and other
 * editor code opens dialogs, and last creates the camera object with the controller on it.
 */
#include "game/editor/EditorScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/Camera.h"
#include "game/editor/SGCoinCurveInstance.h"
#include "game/editor/SGCoinInstance.h"
#include "game/editor/SGCoinSetInstance.h"
#include "game/editor/CreateTileDialog.h"
#include "game/editor/RenameDialog.h"
#include "game/editor/SGDialogRequests.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSegmentInstance.h"
#include "game/editor/TileExplorerWindow.h"
#include "game/editor/SGObstacleInstance.h"
#include "game/editor/SGPowerupInstance.h"
#include "game/editor/SGTileInstance.h"
#include "game/track/MainScene.h"

void EditorScene::Register() { engine::SceneManager::registerScene(kName, &EditorScene::Build); }

void EditorScene::Build() {
    // The editor loads the same tile and obstacle models the game does.
    MainScene::RegisterTemplateTypes();
    engine::gui::GuiSystem::install();
    // A test may have put stand-ins in place; the editor keeps them.
    auto& makers = SGTileInstance::Makers;
    // The maker gets the owning tile and the element's data and returns the view as the common
    // base type, which the caller then owns. The four makers further down follow the same pattern.
    if (!makers.obstacle)
        makers.obstacle = [](SGTileInstance& tile, const SGObstacleData::Ref& data) -> std::unique_ptr<SGBaseInstance> {
            return std::make_unique<SGObstacleInstance>(tile, data);
        };
    // Replaced on every build, unlike the makers. Both fields must be set before Open, which
    // copies originalName into the edit field; isTile decides whether names are checked against
    // tiles or segments.
    SGDialogRequests::OpenRename = [](const std::string& name, bool isTile) {
        auto* dialog = Segwright::BaseWindow::GetWindow<Segwright::RenameDialog>();
        dialog->originalName = name;
        dialog->isTile = isTile;
        dialog->Open();
    };
    SGDialogRequests::OpenCreateTile = [](SGSegmentInstance* target) {
        auto* dialog = Segwright::BaseWindow::GetWindow<Segwright::CreateTileDialog>();
        // GetWindow hands back the same dialog each time, so a null target has to clear the
        // segment left over from an earlier opening.
        dialog->SegmentToAddTo = target ? target->ref() : SGBaseInstance::Ref();
        dialog->Open();
    };
    SGDialogRequests::OpenTileExplorer = [] { Segwright::BaseWindow::GetWindow<Segwright::TileExplorerWindow>()->Open(); };
    if (!makers.powerup)
        makers.powerup = [](SGTileInstance& tile, const SGPowerupData::Ref& data) -> std::unique_ptr<SGBaseInstance> {
            return std::make_unique<SGPowerupInstance>(tile, data);
        };
    if (!makers.coin)
        makers.coin = [](SGTileInstance& tile, const SGCoinData::Ref& data) -> std::unique_ptr<SGBaseInstance> {
            return std::make_unique<SGCoinInstance>(tile, data);
        };
    if (!makers.coinSet)
        makers.coinSet = [](SGTileInstance& tile, const SGCoinSetData::Ref& data) -> std::unique_ptr<SGBaseInstance> {
            return std::make_unique<SGCoinSetInstance>(tile, data);
        };
    if (!makers.coinCurve)
        makers.coinCurve = [](SGTileInstance& tile, const SGCoinCurveData::Ref& data) -> std::unique_ptr<SGBaseInstance> {
            return std::make_unique<SGCoinCurveInstance>(tile, data);
        };
    engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->farClipPlane = 2000;
    // A neutral backdrop: the models' colours, not the sky, should catch the eye.
    camera->backgroundColor = {0.22f, 0.24f, 0.27f, 1};
    // Added last, so the hooks, the GUI and the camera on this object are in place before the
    // controller exists.
    cameraObject->addComponent<SGMain>();
}
