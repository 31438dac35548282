// The life of the menu: its pulsing buttons, its remote flags and its free diamond.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/services/net_manager.h"

namespace tamberlode {

class PunchScaleGroup final : public Component {
public:
    Ref<SceneObject> AdButton;
    // The web service may set these, and never clears them.
    bool showAd = false;
    bool showShop = true;
    std::string url;

    PunchScaleGroup();

    Routine PunchScaleGameObjects();
    void CheckButton();

    void ClickAd();
    void AdCallBack(bool ok);
    // Shows the button while `showAd` is set and a video is ready. The game does not start it.
    Routine LoopAdButton();

private:
    void Start() override;
    void ReadFlags(const RequestInfo& reply);

    std::vector<Ref<SceneObject>> _gameObjects;
    float _delay = 3;  // before each round
    float _additiveScale = 0.25f;
    float _speed = 0.25f;  // seconds for one punch
    float _delayInBetween = 0.5f;

    DESCRIBE(PunchScaleGroup, Component, _gameObjects, _delay, _additiveScale, _speed,
             _delayInBetween, AdButton, showAd, showShop, ClickAd)
};

}  // namespace tamberlode
