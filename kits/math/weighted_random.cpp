/*
 * Draws a number from 0 to 1 for each pick, then adds up the weights from a random place until the
 * sum reaches it.
 */
#include "kits/math/weighted_random.h"

#include "engine/core/random.h"

namespace tamberlode {
namespace {

// With weights 0.2 and 0.5, a draw of 0.6 is met at 0.7 from either start; 0.9 is not met and
// gives -1.
int Pick(const std::vector<float>& weights, float draw) {
    const std::size_t start = random::Range(0, static_cast<int>(weights.size()));
    float sum = 0;
    for (std::size_t step = 0; step < weights.size(); ++step) {
        const std::size_t index = (start + step) % weights.size();
        sum += weights[index];
        if (draw <= sum) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace

std::optional<std::vector<int>> CRandom::RANDOM_BET(int num, const std::vector<float>& perLst) {
    if (num <= 0) return std::nullopt;
    std::vector<float> draws(num);
    for (float& draw : draws) draw = random::Range(0.0f, 1.0f);

    std::vector<int> picks;
    for (const float draw : draws) picks.push_back(Pick(perLst, draw));
    return picks;
}

}  // namespace tamberlode
