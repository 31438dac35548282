/*
 * Enters the effect components in the type registry under "game", along with the enumeration of
 * render events and GameMapScale, which has no behaviour of its own.
 */
#include "game/fx/types.h"

#include "engine/core/type_of.h"
#include "game/fx/camera_scale.h"
#include "game/fx/effect_manager.h"
#include "game/fx/grow_and_shrink.h"
#include "game/fx/keep_upright.h"
#include "game/fx/render_manager.h"
#include "game/fx/text_effect_manager.h"
#include "game/fx/texture_tile_animation.h"

namespace tamberlode {

void RegisterEffectTypes() {
    types::Register<TextEffectManager, DamageText, KeepUpright, EffectManager, CameraScale,
                    GameMapScale, GrowAndShrink, TextureTileAnimationWholeMesh, ParticleLODService,
                    RenderEventEnum>("game");
}

}  // namespace tamberlode
