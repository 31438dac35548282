// Picks places in a list of weights, each as often as its weight says. The weights should add up
// to 1: what they leave short is the chance of picking -1.
#pragma once

#include <optional>
#include <vector>

namespace tamberlode {

class CRandom {
public:
    // `num` picks, which may repeat; none unless it is positive.
    static std::optional<std::vector<int>> RANDOM_BET(int num, const std::vector<float>& perLst);

    static std::optional<std::vector<int>> BET(int num, const std::vector<float>& perLst) {
        return RANDOM_BET(num, perLst);
    }
    static int BET(const std::vector<float>& perLst) { return RANDOM_BET(1, perLst)->front(); }
};

}  // namespace tamberlode
