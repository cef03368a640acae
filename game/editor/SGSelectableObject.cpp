/*
 * Turns a press on an editor mesh into a selection: it logs the object's hierarchy name, then
 * hands the object to SGMain when an instance exists.
 */
#include "game/editor/SGSelectableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/editor/SGMain.h"

void SGSelectableObject::OnMouseDown() {
    SGBaseInstance* object = SGObject();
    if (!object) {
        engine::Log::error("This selectable object has gone seriously wrong! (" + gameObject().name() + ")");
        return;
    }
    engine::Log::info("Selected " + object->_GetHeirarchyName());
    if (SGMain::instance) SGMain::instance->SetSelectedHeirarchyObject(object);
}
