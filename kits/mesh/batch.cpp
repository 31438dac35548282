/*
 * Runs a batch as a machine of two states. While Unstable it counts steps up to its period; on
 * entering Stable it combines the members' meshes on an object of its own and switches their
 * renderers off. Adding or removing a member asks for Unstable again, so a combined mesh is not
 * patched but made anew from the members present.
 */
#include "kits/mesh/batch.h"

namespace tamberlode {

_Batch::_Batch(Component& manager, int stablePeriod)
    : m_manager(manager), m_stablePeriod(stablePeriod) {
    auto& unstable = m_sm.AddState(Status::Unstable);
    unstable.OnEnter = {this, [](_Batch& batch) { batch.m_count = 0; }};
    unstable.OnUpdate = {this, &_Batch::CountStep};
    auto& stable = m_sm.AddState(Status::Stable);
    stable.OnEnter = {this, &_Batch::Group};
    stable.OnExit = {this, &_Batch::Ungroup};
    m_sm.ChangeState(Status::Unstable);
}

// With 65000 vertices held, a mesh of 534 still fits and one of 535 does not.
bool _Batch::HasRoomFor(const BatchRenderer& unit) const {
    return unit.m_meshRenderer->mesh->vertexCount() <= kMostVertices - m_VertexCount;
}

void _Batch::AddUnit(BatchRenderer& unit) {
    const Member& member = m_units.Add(unit.id(), {unit, unit.m_meshRenderer->mesh->vertexCount()});
    m_VertexCount += member.vertexCount;
    m_sm.ChangeState(Status::Unstable);
}

bool _Batch::RemoveUnit(BatchRenderer& unit) {
    if (!Holds(unit)) return false;
    // The count noted at joining is what goes off again, so the total stays right even if the mesh
    // has changed.
    m_VertexCount -= m_units.at(unit.id()).vertexCount;
    m_units.Remove(unit.id());
    // The unit is out of the list by now, so Ungroup will not reach its renderer, and it must be
    // switched on here.
    if (m_stablePeriod > 0 && unit.m_stablePeriod > 0 && unit.m_meshRenderer) {
        unit.m_meshRenderer->SetEnabled(true);
    }
    m_sm.ChangeState(Status::Unstable);
    return true;
}

void _Batch::CountStep() {
    // A period of 3 settles on the third step, and one of 0 or less on the first.
    if (++m_count >= m_stablePeriod) Settle();
}

std::vector<MeshRenderer*> _Batch::Renderers() const {
    std::vector<MeshRenderer*> renderers;
    for (const auto& [id, member] : m_units) {
        if (member.unit && member.unit->m_meshRenderer) {
            renderers.push_back(member.unit->m_meshRenderer.get());
        }
    }
    return renderers;
}

void _Batch::Group() {
    std::vector<MeshRenderer*> renderers = Renderers();
    std::erase_if(renderers, [](const MeshRenderer* renderer) {
        return !renderer->sharedMaterial() || !renderer->mesh || renderer->mesh->subMeshes.empty();
    });
    if (renderers.size() < 2) return;

    std::vector<Mesh::Piece> pieces;
    for (const MeshRenderer* renderer : renderers) {
        pieces.push_back({renderer->mesh.get(), 0, renderer->transform().matrix()});
    }
    // First, so that the members go on drawing themselves if one of their meshes is unsound.
    const auto combined = std::make_shared<Mesh>();
    combined->Combine(pieces);

    DrawLike(*renderers.front());
    m_meshRenderer->mesh = combined;
    m_meshRenderer->SetEnabled(true);
    for (MeshRenderer* renderer : renderers) renderer->SetEnabled(false);
}

void _Batch::DrawLike(const MeshRenderer& first) {
    const std::shared_ptr<Material> material = first.sharedMaterial();
    // The object is made at the first grouping and kept for later ones, but its settings are
    // copied each time, since another member may now be first.
    if (!m_meshRenderer) {
        m_meshRenderer =
            SceneObject::Create(material->name, &m_manager->object()).AddComponent<MeshRenderer>();
    }
    m_meshRenderer->materials = {material};
    m_meshRenderer->sortingLayer = first.sortingLayer;
    m_meshRenderer->sortingOrder = first.sortingOrder;
    m_meshRenderer->object().layer = first.object().layer;
}

void _Batch::Ungroup() {
    if (m_stablePeriod <= 0) return;
    for (MeshRenderer* renderer : Renderers()) renderer->SetEnabled(true);
    if (m_meshRenderer) m_meshRenderer->SetEnabled(false);
}

void _Batch::Destroy() {
    if (!m_meshRenderer) return;
    m_meshRenderer->mesh = nullptr;
    // The namespace is needed because the member function of the same name hides the free one.
    tamberlode::Destroy(m_meshRenderer->object());
}

void _Batch::DumpInfo() const {
    for (const auto& [id, member] : m_units) {
        if (member.unit) log::Info(member.unit->name());
    }
}

}  // namespace tamberlode
