#pragma once
// The picker on every collider of an editor mesh: a left-button press on the collider (the
// controller casts the mouse ray) selects the editor object the mesh belongs to, alone or,
// with Control or Command held, toggled.
#include "engine/core/Component.h"
#include "game/editor/SGBaseInstance.h"

class SGSelectableObject : public engine::ComponentT<SGSelectableObject> {
public:
    // The object a press selects; null once that object is gone.
    SGBaseInstance* SGObject() const { return m_Object.get(); }
    void SetSGObject(SGBaseInstance* object) { m_Object = object ? object->ref() : SGBaseInstance::Ref(); }

    void OnMouseDown();

private:
    SGBaseInstance::Ref m_Object;
};
