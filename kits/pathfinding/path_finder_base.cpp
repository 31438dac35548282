/*
 * Holds the frame of a search and the pricing of its estimate. BeginSearch checks the request and
 * empties mClose, the derived finder fills that list, and EndSearch stops the clock and hands the
 * same list out, or null.
 */
#include "kits/pathfinding/path_finder_base.h"

namespace tamberlode {
namespace {

constexpr double kTieBreakerWeight = 0.001;
constexpr int kWidestShift = 31;  // already past the limit of an int

int WeightedDistance(HeuristicFormula formula, int weight, std::int64_t dx, std::int64_t dy) {
    const auto squared = [&] { return static_cast<double>(dx * dx + dy * dy); };
    switch (formula) {
        case HeuristicFormula::MaxDXDY: return Saturate(weight * std::max(dx, dy));
        case HeuristicFormula::DiagonalShortCut: return Saturate(weight * (dx + dy));
        case HeuristicFormula::Euclidean: return Truncate(weight * std::sqrt(squared()));
        case HeuristicFormula::EuclideanNoSQR: return Truncate(weight * squared());
        // The diagonal steps and the straight ones, which together are the longer side.
        case HeuristicFormula::Custom1: return Saturate(weight * (std::max(dx, dy) + dx + dy));
        // The weight is an exponent here: with the default 3, a distance of 5 + 2 gives 7 << 3 =
        // 56. The clamp keeps the shift count valid for negative or huge weights.
        default: return Saturate((dx + dy) << std::clamp(weight, 0, kWidestShift));
    }
}

}  // namespace

PathFinderBase::PathFinderBase(SharedGrid grid, std::optional<int> turnPrice)
    : mGrid(std::move(grid)), _turnPrice(turnPrice) {
    RequireGrid(mGrid);
}

void PathFinderBase::BeginSearch(const Request& request) {
    // Both checks come before any state changes, so a RangeError leaves the last path and the
    // stopped flag as they were.
    mGrid->Require(request.start);
    mGrid->Require(request.end);
    mPerFormanceWatcher.Start();
    mStop = false;
    mStopped = false;
    mClose.clear();
}

const IPathFinder::Nodes* PathFinderBase::EndSearch(bool found) {
    mCompletedTime = static_cast<double>(mPerFormanceWatcher.End());
    mStopped = true;
    return found ? &mClose : nullptr;
}

int PathFinderBase::Estimate(const Request& request, Point from, Point cell) const {
    const Point start = request.start;
    const Point end = request.end;
    const int estimate =
        WeightedDistance(mFormula, mHEstimate, std::abs(cell.X - end.X), std::abs(cell.Y - end.Y));
    if (!mTieBreaker) return estimate;

    // A cross product, 0 when `from` is on the line from start to end. For start (0, 0), end (10,
    // 0) and from (5, 2) it is 20, which adds 0.02. The products need 64 bits on large grids.
    const std::int64_t offLine = std::abs(std::int64_t{from.X - end.X} * (start.Y - end.Y) -
                                          std::int64_t{start.X - end.X} * (from.Y - end.Y));
    return Truncate(estimate + static_cast<double>(offLine) * kTieBreakerWeight);
}

}  // namespace tamberlode
