// Boots the sample application from its packed bundles.
#pragma once

#include <gmock/gmock.h>

#include "tests/framework/sample_app/sample_app.h"
#include "tests/support/fixture.h"
#include "tests/support/player.h"

namespace tamberlode {

// WithSamplePack runs while the argument for Player is made, so the types and the asset folder are
// set before the player starts. Initializing atStartUp then empties the journal, and a later
// Take() returns only what came after.
class SamplePlayer : public Player {
public:
    explicit SamplePlayer(LaunchOptions options = {})
        : Player(WithSamplePack(std::move(options))), atStartUp(journal::Take()) {}

    const std::vector<std::string> atStartUp;

private:
    static LaunchOptions WithSamplePack(LaunchOptions options) {
        RegisterSampleAppTypes();
        options.assetFolder = FixtureFolder("framework/sample_app");
        return options;
    }
};

inline LaunchOptions Developing() {
    LaunchOptions options;
    options.mode = LaunchMode::Developing;
    return options;
}

}  // namespace tamberlode
