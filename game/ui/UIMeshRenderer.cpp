/*
 * Turns a model's separate parts into canvas geometry in two stages. Configure collects the
 * triangle renderers and makes one mesh and one graphic child per distinct texture. Bake, which
 * does nothing until Configure has succeeded, refills those meshes from the current pose, lights
 * and sorts them and hands them to the graphics. Baked positions stay in model units, and the
 * graphics multiply by scale as they emit. FitCamera uses the same mapping to line a camera up
 * with the drawn model.
 */
#include "game/ui/UIMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIMeshGraphic.h"

using engine::GameObject;
using engine::Mesh;

namespace {
// The menu light, in the canvas's view (the player looks along +z): from the front, above
// and a little left; the ambient part keeps faces turned away from it readable.
const glm::vec3 kTowardLight = glm::normalize(glm::vec3(-0.35f, 0.6f, -0.7f));
// Adds up to 1 with kDiffuse, so light runs from 0.6 (turned away) to 1.0 (facing the light) and
// never brightens a part past its own colour; a face at 60 degrees gets 0.6 + 0.4 * 0.5 = 0.8.
constexpr float kAmbient = 0.6f;
constexpr float kDiffuse = 0.4f;

// Orders triangles by how far their centres lie along towardViewer, smallest (farthest) first:
// with (0, 0, 1), centres at z 2 and -1 come out as -1, then 2. `out` must not be the mesh's own
// index list, which is still read while `out` is filled.
void sortInto(const Mesh& mesh, glm::vec3 towardViewer, std::vector<std::pair<float, uint32_t>>& scratch,
              std::vector<uint32_t>& out) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    scratch.clear();
    for (size_t k = 0; k + 2 < idx.size(); k += 3) {
        glm::vec3 sum = v[idx[k]].position + v[idx[k + 1]].position + v[idx[k + 2]].position;
        scratch.emplace_back(glm::dot(sum / 3.0f, towardViewer), uint32_t(k));
    }
    std::sort(scratch.begin(), scratch.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.clear();
    for (const auto& [depth, k] : scratch) {
        out.push_back(idx[k]);
        out.push_back(idx[k + 1]);
        out.push_back(idx[k + 2]);
    }
}
}  // namespace

// Copies the settings only. The built lists and configured_ start empty, so a copy builds its own
// children and never destroys those of the original.
UIMeshRenderer::UIMeshRenderer(const UIMeshRenderer& o)
    : engine::ComponentT<UIMeshRenderer>(o), uiMaterial(o.uiMaterial), scale(o.scale), sourceId_(o.sourceId_) {}

void UIMeshRenderer::setSourceObject(GameObject* source) { sourceId_ = source ? source->id() : 0; }

GameObject* UIMeshRenderer::sourceObject() const { return sourceId_ ? GameObject::fromId(sourceId_) : nullptr; }

std::shared_ptr<engine::Material> UIMeshRenderer::DefaultMaterial() {
    // Unlit because Bake has already put the light into the vertex colours; a lit material would
    // shade the model twice.
    auto m = std::make_shared<engine::Material>(glm::vec4(1.0f), engine::Shading::Unlit);
    m->name = "UI mesh";
    m->blend = engine::BlendMode::Alpha;
    m->fog = false;
    m->depthTest = false;
    m->doubleSided = true;
    return m;
}

void UIMeshRenderer::clearBuilt() {
    for (size_t i = bakedMeshes.size(); i-- > 0;) bakedMeshes[i].reset();
    for (size_t i = uiMeshObjects.size(); i-- > 0;)
        if (uiMeshObjects[i]) GameObject::destroy(uiMeshObjects[i]);
    skinnedRenderers.clear();
    bakedMeshes.clear();
    uiMeshObjects.clear();
    group_.clear();
}

void UIMeshRenderer::onDestroy() { clearBuilt(); }

void UIMeshRenderer::Configure() {
    GameObject* source = sourceObject();
    if (!source || !uiMaterial) {
        engine::Log::error(kMissingSetup);
        return;
    }
    // Comes after the check, so a call that fails leaves the earlier build in place.
    clearBuilt();
    configured_ = true;
    source->getComponentsInChildren<engine::MeshRenderer>(skinnedRenderers);
    // Bake and the sort read indices in threes, which only a triangle list allows.
    std::erase_if(skinnedRenderers, [](engine::MeshRenderer* r) {
        return !r->mesh() || r->mesh()->topology() != engine::Topology::Triangles;
    });
    std::vector<std::shared_ptr<engine::Texture>> textures;
    for (engine::MeshRenderer* r : skinnedRenderers) {
        std::shared_ptr<engine::Texture> texture = r->material() ? r->material()->texture : nullptr;
        auto at = std::find(textures.begin(), textures.end(), texture);
        // For a new texture `at` is the end, which gives the index of the mesh about to be added:
        // textures A, B, A give groups 0, 1, 0. Parts without a texture share a group too. Must be
        // worked out before the push_back below, which can invalidate `at`.
        group_.push_back(size_t(at - textures.begin()));
        if (at != textures.end()) continue;
        textures.push_back(texture);

        auto mesh = std::make_shared<Mesh>("UI_Mesh_" + r->gameObject().name());
        bakedMeshes.push_back(mesh);
        GameObject* go = GameObject::create("UI_Mesh_" + r->gameObject().name(), &transform());
        go->setLayer(gameObject().layer());
        go->addComponent<engine::ui::RectTransform>();
        auto* graphic = go->addComponent<UIMeshGraphic>();
        graphic->SetReference(this, texture);
        graphic->setMaterial(uiMaterial);
        uiMeshObjects.push_back(go);
    }
}

void UIMeshRenderer::Bake() {
    GameObject* source = sourceObject();
    if (!configured_ || !source) return;
    for (auto& mesh : bakedMeshes) {
        mesh->editVertices().clear();
        mesh->editIndices().clear();
    }
    // The model's own space without its place and turn in the world: only its pose counts.
    const engine::Transform& root = source->transform();
    // The root's scale is left out of the inverse, so it stays in the baked positions: a model
    // scaled by 2 bakes twice as large.
    const glm::mat4 toModel = glm::inverse(glm::translate(glm::mat4(1.0f), root.position()) * glm::mat4_cast(root.rotation()));
    // The light and the viewer, in the space the graphics draw the model in.
    const glm::quat uiTurn = glm::inverse(transform().rotation());
    const glm::vec3 towardLight = uiTurn * kTowardLight;
    // Under the half turn that Show gives, this becomes (0, 0, 1) when nothing above is turned.
    const glm::vec3 towardViewer = uiTurn * glm::vec3(0.0f, 0.0f, -1.0f);

    for (size_t i = 0; i < skinnedRenderers.size(); ++i) {
        engine::MeshRenderer* r = skinnedRenderers[i];
        // Tests whether the object is active, not whether the renderer is enabled, since Show
        // disables the renderers it still wants baked.
        if (r->isDestroyed() || !r->gameObject().activeInHierarchy() || !r->mesh()) continue;
        const glm::mat4 m = toModel * r->transform().localToWorldMatrix();
        // The inverse transpose keeps normals at right angles to their faces under uneven scale.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
        const glm::vec4 tint = r->material() ? r->material()->color : glm::vec4(1.0f);
        Mesh& baked = *bakedMeshes[group_[i]];
        auto& verts = baked.editVertices();
        auto& idx = baked.editIndices();
        // Taken before this part's vertices are added: if 24 are there already, the part's index 0
        // becomes 24.
        const uint32_t base = uint32_t(verts.size());
        for (const engine::Vertex& v : r->mesh()->vertices()) {
            engine::Vertex out = v;
            out.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
            glm::vec3 n = normals * v.normal;
            float len = glm::length(n);
            // A zero normal would divide by zero; it points up instead.
            out.normal = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
            float light = kAmbient + kDiffuse * std::max(0.0f, glm::dot(out.normal, towardLight));
            out.color = v.color * tint * glm::vec4(light, light, light, 1.0f);
            verts.push_back(out);
        }
        for (uint32_t k : r->mesh()->indices()) idx.push_back(base + k);
    }
    for (size_t g = 0; g < bakedMeshes.size(); ++g) {
        Mesh& baked = *bakedMeshes[g];
        sortInto(baked, towardViewer, sortScratch_, sorted_);
        // Leaves the old index list in sorted_, whose storage the next sort reuses.
        baked.editIndices().swap(sorted_);
        // The mesh pointer is the same each time, but SetMesh also marks the graphic dirty,
        // without which the canvas would not be told of the new pose.
        if (auto* graphic = uiMeshObjects[g]->getComponent<UIMeshGraphic>()) graphic->SetMesh(bakedMeshes[g]);
    }
}

void UIMeshRenderer::FitCamera(engine::Camera& camera, float distance) const {
    const GameObject* source = sourceObject();
    if (!source) return;
    // The canvas's world is the screen in pixels, so this maps a point of the model's own
    // space to the pixel it is drawn at (the baked meshes sit on this object, scaled).
    const glm::mat4 toScreen = transform().localToWorldMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(scale));
    const glm::mat3 linear(toScreen);
    // Read from the x axis alone, so it holds for uniform scale.
    const float pixelsPerUnit = glm::length(linear[0]);
    if (pixelsPerUnit <= 0.0f) return;
    const glm::quat turn = glm::quat_cast(linear / pixelsPerUnit);
    // The camera sees the model's world turned as the canvas turns the model's space, the
    // model's origin where it is drawn.
    const engine::Transform& root = source->transform();
    const glm::quat look = root.rotation() * glm::inverse(turn);
    const glm::vec2 centre(float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * 0.5f);
    // Offset of the model's origin from the screen centre, in model units: 100 pixels right at 50
    // pixels per unit is 2.
    const glm::vec2 origin = (glm::vec2(toScreen[3]) - centre) / pixelsPerUnit;
    camera.orthographic = true;
    // Half the screen height in model units: 1000 pixels at 50 per unit give 10.
    camera.orthographicSize = float(engine::Screen::height()) * 0.5f / pixelsPerUnit;
    camera.transform().setRotation(look);
    camera.transform().setPosition(root.position() - look * glm::vec3(origin, distance));
}

std::vector<uint32_t> UIMeshRenderer::SortTrianglesByDepth(const Mesh& mesh, glm::vec3 towardViewer) {
    std::vector<std::pair<float, uint32_t>> scratch;
    std::vector<uint32_t> out;
    sortInto(mesh, towardViewer, scratch, out);
    return out;
}

// Reads the baked vertices, so Bake must run first. With no vertices lo stays above hi, and the
// result is 0, 0.
std::pair<float, float> UIMeshRenderer::heightAndFloor() {
    float lo = INFINITY, hi = -INFINITY;
    for (const auto& mesh : bakedMeshes)
        for (const engine::Vertex& v : mesh->vertices()) {
            lo = std::min(lo, v.position.y);
            hi = std::max(hi, v.position.y);
        }
    return lo <= hi ? std::pair{hi - lo, lo} : std::pair{0.0f, 0.0f};
}

UIMeshRenderer* UIMeshRenderer::Show(engine::ui::RectTransform& slot, GameObject& model,
                                     std::shared_ptr<engine::Material> material, float fill) {
    auto* rt = engine::ui::RectTransform::createChild(slot.gameObject(), "UIMeshRenderer " + model.name(), {0.5f, 0.0f},
                                                      {0, 0}, {0, 0});
    rt->gameObject().setLayer(slot.gameObject().layer());
    // Models face +z, away from the player looking into the screen: turned round to face them.
    rt->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto* view = rt->gameObject().addComponent<UIMeshRenderer>();
    view->setSourceObject(&model);
    view->uiMaterial = material ? std::move(material) : DefaultMaterial();
    view->Configure();
    // Baked now rather than at the next lateUpdate, because the height below is measured from the
    // result.
    view->Bake();
    for (engine::MeshRenderer* r : view->skinnedRenderers) r->setEnabled(false);
    auto [height, floor] = view->heightAndFloor();
    // A slot 500 high, fill 0.9 and a model 2 units tall give 0.9 * 500 / 2 = 225. A model without
    // height keeps scale 1.
    if (height > 0.0f) view->scale = fill * slot.rect().size.y / height;
    // Lifts the lowest point to the slot's bottom edge: a floor of -0.1 at scale 225 raises the
    // model by 22.5.
    rt->setAnchoredPosition({0.0f, -floor * view->scale});
    return view;
}
