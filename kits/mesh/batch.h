// Units that are drawn as one mesh. A batch is combined once it has stayed unchanged for its stable
// period, and any change of members splits it until then. One unit alone is never combined.
//
// A batch whose period is 0 or less is never split: its old mesh shows until the next is made.
#pragma once

#include "engine/core/ordered_map.h"
#include "framework/app/game_state_machine.h"
#include "kits/mesh/batch_renderer.h"

namespace tamberlode {

enum class BatchStatus { Unstable, Stable };
DESCRIBE_ENUM(BatchStatus, Unstable, Stable)

class _Batch final : public Object {
public:
    using Status = BatchStatus;

    static constexpr int kMostVertices = 65534;

    // Its own object will be a child of the manager's. The period counts steps.
    _Batch(Component& manager, int stablePeriod);
    _Batch(const _Batch&) = delete;

    int vertexCount() const { return m_VertexCount; }
    bool empty() const { return m_units.empty(); }
    bool Holds(const BatchRenderer& unit) const { return m_units.contains(unit.id()); }
    bool HasRoomFor(const BatchRenderer& unit) const;

    // The unit must be able to join.
    void AddUnit(BatchRenderer& unit);
    // False if it was no member.
    bool RemoveUnit(BatchRenderer& unit);

    void Update() { m_sm.Update(); }
    // Ends the wait, so that the batch is combined now.
    void Settle() { m_sm.ChangeState(Status::Stable); }
    void Ungroup();
    // Leaves the members' renderers as they are.
    void Destroy();

    void DumpInfo() const;

private:
    struct Member {
        Ref<BatchRenderer> unit;
        int vertexCount = 0;  // as it joined, for its mesh may change or go
    };

    // Of the members that are still there, in the order in which they joined.
    std::vector<MeshRenderer*> Renderers() const;
    void CountStep();
    void Group();
    void DrawLike(const MeshRenderer& first);

    Ref<Component> m_manager;
    OrderedMap<std::int64_t, Member> m_units;  // by the unit's id
    Ref<MeshRenderer> m_meshRenderer;          // on the batch's own object
    int m_stablePeriod;
    int m_VertexCount = 0;
    int m_count = 0;  // steps since the last change
    GameStateMachine<Status> m_sm;
};

}  // namespace tamberlode
