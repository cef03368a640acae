#pragma once
// A camera pose: world position, Euler rotation in degrees (Z, then X, then Y) and a field
// of view. The menu screens move the camera between such poses; the named ones are the
// rider's and the screens' fixed views of the rider at the start of the street.
#include <glm/vec3.hpp>

struct CutsceneCameraTransform {
    glm::vec3 CamPosition{0.0f};
    glm::vec3 CamRotation{0.0f};
    float CamFOV = 34.71f;  // not applied by the menu moves

    static const CutsceneCameraTransform HXR2_MAINMENU;
    static const CutsceneCameraTransform MAIN_MENU_FIRST_PLAY;
    static const CutsceneCameraTransform HXR2_STORE;
    static const CutsceneCameraTransform HXR2_MORECOINS;
    static const CutsceneCameraTransform HXR2_OPTIONS;
    static const CutsceneCameraTransform HXR2_COSTUMES;
    static const CutsceneCameraTransform HXR2_MISSIONS;
    static const CutsceneCameraTransform HXR2_ACHIEVEMENTS;
};

inline const CutsceneCameraTransform CutsceneCameraTransform::HXR2_MAINMENU{
    {2.229f, 0.137f, -6.187f}, {346.5219f, 280.54f, 0.2349326f}, 45.0f};
inline const CutsceneCameraTransform CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY{
    {2.229f, 0.137f, -6.187f}, {346.5219f, 277.0f, 0.2349326f}, 45.0f};
inline const CutsceneCameraTransform CutsceneCameraTransform::HXR2_STORE{{0.23f, 0.58f, -1.5f}, {17.0f, 134.0f, 0.0f}, 34.71f};
inline const CutsceneCameraTransform CutsceneCameraTransform::HXR2_MORECOINS{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 34.71f};
inline const CutsceneCameraTransform CutsceneCameraTransform::HXR2_OPTIONS{{0.1f, 0.71f, 0.33f}, {14.0f, 180.0f, 0.0f}, 34.71f};
inline const CutsceneCameraTransform CutsceneCameraTransform::HXR2_COSTUMES{
    {0.2563308f, 0.4140425f, -1.957166f}, {15.0f, 245.0f, 0.0f}, 34.71f};
inline const CutsceneCameraTransform CutsceneCameraTransform::HXR2_MISSIONS{
    {-0.25f, 0.416f, -1.48f}, {28.0f, -58.0f, -1.481f}, 34.71f};
inline const CutsceneCameraTransform CutsceneCameraTransform::HXR2_ACHIEVEMENTS{
    {-0.72f, 0.55f, -1.2f}, {27.0f, 243.0f, -1.2f}, 34.71f};
