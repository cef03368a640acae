#pragma once
// Turns a plane to face the main camera every frame, then a quarter turn about its own x
// axis (planes modelled lying flat) or its z axis (planes made by KTUtility).
#include "engine/core/Component.h"

class BillboardPlane : public engine::ComponentT<BillboardPlane> {
public:
    engine::Transform* CameraTransform = nullptr;
    engine::Transform* m_Transform = nullptr;
    bool rotated = true;

protected:
    void start() override;
    void update() override;

private:
    uint64_t m_CameraId = 0;
};
