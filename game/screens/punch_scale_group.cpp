/*
 * Runs the menu's background work. One endless routine punches the listed objects in turn, while a
 * web request fetches a comma-separated reply whose first two fields can switch on a flag each. A
 * watched video gives one diamond.
 */
#include "game/screens/punch_scale_group.h"

#include "engine/motion/tween.h"
#include "engine/services/settings.h"
#include "framework/sdk/sdk_manager.h"
#include "game/screens/shop_windows.h"
#include "game/screens/video.h"

namespace tamberlode {
namespace {

constexpr int kVibrato = 10;
constexpr float kElasticity = 1;
constexpr Seconds kBetweenLooks{0.5f};

}  // namespace

PunchScaleGroup::PunchScaleGroup() : url(settings().webService + "/Tamberlode/public/user/word") {}

void PunchScaleGroup::Start() {
    StartRoutine(PunchScaleGameObjects());
    SDKManager::Custom("PlayerOpen", "Menu");
    CheckButton();
}

Routine PunchScaleGroup::PunchScaleGameObjects() {
    while (true) {
        // With the default times and 4 objects, a round takes 3 seconds of waiting and 4 times 0.5
        // for the punches, so rounds start 5 seconds apart. This wait also keeps the endless loop
        // from spinning when the list is empty.
        co_await Seconds{_delay};
        for (std::size_t i = 0; i < _gameObjects.size(); ++i) {
            tween::PunchScale(_gameObjects[i]->transform(), {_additiveScale, _additiveScale, 0},
                              _speed, kVibrato, kElasticity);
            co_await Seconds{_delayInBetween};
        }
    }
}

void PunchScaleGroup::CheckButton() {
    // The reply is reported even when the menu has been left meanwhile.
    const RequestCallBack report = [](const RequestInfo& reply) {
        SDKManager::Custom("NetInfo", reply.requsetStr.value_or("error"));
    };
    NetManager::Get(url, report + RequestCallBack{this, &PunchScaleGroup::ReadFlags});
}

void PunchScaleGroup::ReadFlags(const RequestInfo& reply) {
    // A reply without text yields fewer than two fields and leaves both flags as they were. "1,0"
    // sets showAd and does not touch showShop.
    const std::vector<std::string> flags = Split(reply.requsetStr.value_or(""), ',');
    if (flags.size() < 2) return;
    if (flags[0] == "1") showAd = true;
    if (flags[1] == "1") showShop = true;
}

void PunchScaleGroup::ClickAd() {
    video::Ask(*this, {this, &PunchScaleGroup::AdCallBack});
}

void PunchScaleGroup::AdCallBack(bool ok) {
    if (ok) GiftWindow::Give(GiftWindow::kDiamonds, 1);
}

Routine PunchScaleGroup::LoopAdButton() {
    while (true) {
        AdButton->SetActive(video::IsAvailable() && showAd);
        co_await kBetweenLooks;
    }
}

}  // namespace tamberlode
