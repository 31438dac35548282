/*
 * Holds the level of detail and passes it on: SetLOD stores it and sends an event without the
 * level, and each ParticleLODService then reads it back from RenderManager.
 */
#include "game/fx/render_manager.h"

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "framework/services/global_event.h"

namespace tamberlode {
namespace {

constexpr int kMaterialDetailPerLevel = 100;

}  // namespace

void RenderManager::SetLOD(int level) {
    // Stored before the event goes out, because the listeners read it. A level of 5 becomes 3.
    s_LOD = std::clamp(level, MinLOD, MaxLOD);
    Material::maximumDetail = s_LOD * kMaterialDetailPerLevel;
    GlobalEvent::DispatchEvent(RenderEventEnum::UpdateLOD);
}

void ParticleLODService::OnCreate() {
    // The event tells only of later changes, so the present level is applied here.
    ResetLOD(RenderManager::LOD());
    GlobalEvent::AddEvent(RenderEventEnum::UpdateLOD,
                          {this, &ParticleLODService::ReceviceUpdateLOD});
}

void ParticleLODService::OnObjectDestroy() {
    GlobalEvent::RemoveEvent(RenderEventEnum::UpdateLOD,
                             {this, &ParticleLODService::ReceviceUpdateLOD});
}

void ParticleLODService::ReceviceUpdateLOD(const Args&) {
    ResetLOD(RenderManager::LOD());
}

void ParticleLODService::ResetLOD(int LOD) {
    m_LOD_3->object().SetActive(LOD > 2);
    m_LOD_2->object().SetActive(LOD > 1);
}

}  // namespace tamberlode
