// What the two finders share: the settings, the price of a step and the estimate of the rest.
// Costs stop at the limits of an int.
#pragma once

#include <atomic>
#include <cstdlib>
#include <optional>

#include "engine/core/math.h"
#include "framework/debug/performance_watcher.h"
#include "kits/pathfinding/cost_grid.h"
#include "kits/pathfinding/i_path_finder.h"

namespace tamberlode {

class PathFinderBase : public IPathFinder {
public:
    bool Stopped() const override { return mStopped; }
    HeuristicFormula Formula() const override { return mFormula; }
    void SetFormula(HeuristicFormula formula) override { mFormula = formula; }
    bool Diagonals() const override { return mDiagonals; }
    void SetDiagonals(bool on) override { mDiagonals = on; }
    bool HeavyDiagonals() const override { return mHeavyDiagonals; }
    void SetHeavyDiagonals(bool on) override { mHeavyDiagonals = on; }
    int HeuristicEstimate() const override { return mHEstimate; }
    void SetHeuristicEstimate(int weight) override { mHEstimate = weight; }
    bool PunishChangeDirection() const override { return mPunishChangeDirection; }
    void SetPunishChangeDirection(bool on) override { mPunishChangeDirection = on; }
    bool TieBreaker() const override { return mTieBreaker; }
    void SetTieBreaker(bool on) override { mTieBreaker = on; }
    int SearchLimit() const override { return mSearchLimit; }
    void SetSearchLimit(int cells) override { mSearchLimit = cells; }
    double CompletedTime() const override { return mCompletedTime; }
    void SetCompletedTime(double milliseconds) override { mCompletedTime = milliseconds; }
    void FindPathStop() override { mStop = true; }

protected:
    struct Request {
        Point start;
        Point end;
        bool ignoreObstacle;
    };

    // Without a fixed price, a turn costs the distance that is left to the end.
    PathFinderBase(SharedGrid grid, std::optional<int> turnPrice);

    void BeginSearch(const Request& request);
    const Nodes* EndSearch(bool found);

    // The estimate for `cell`, reached from its neighbour `from`.
    int Estimate(const Request& request, Point from, Point cell) const;

    // Calls `visit(cell, its index, its cost from the start)` for each passable neighbour.
    template <class Visit>
    void ForEachNeighbour(const Request& request, const PathFinderNode& from,
                          const Visit& visit) const {
        const CostGrid& grid = *mGrid;
        const int directions = mDiagonals ? std::ssize(kDirections) : kStraightDirections;
        for (int direction = 0; direction < directions; ++direction) {
            const Point step = kDirections[direction];
            const Point cell{from.X + step.X, from.Y + step.Y};
            if (!grid.Contains(cell)) continue;
            const std::uint32_t index = grid.indexOf(cell);
            int cost = grid.costAt(index);
            if (cost == GridValues::GRID_VALUE_CANNOT) continue;

            if (request.ignoreObstacle) cost = GridValues::GRID_VALUE_GOOD;
            if (mHeavyDiagonals && direction >= kStraightDirections) {
                cost += GridValues::GRID_ADD_VALUE_DIAGONAL;
            }
            // The start counts as entered vertically.
            if (mPunishChangeDirection && (from.X == from.PX ? step.X : step.Y) != 0) {
                cost += _turnPrice.value_or(std::abs(cell.X - request.end.X) +
                                            std::abs(cell.Y - request.end.Y));
            }
            visit(cell, index, SaturatingAdd(from.G, cost));
        }
    }

    const SharedGrid mGrid;
    Nodes mClose;  // the path, once a search has found one
    std::atomic<bool> mStop = false;
    std::atomic<bool> mStopped = true;

private:
    // The order settles which of two equally good paths is found.
    static constexpr Point kDirections[]{{0, -1}, {1, 0}, {0, 1},  {-1, 0},
                                         {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    static constexpr int kStraightDirections = 4;

    const std::optional<int> _turnPrice;
    HeuristicFormula mFormula = HeuristicFormula::Manhattan;
    bool mDiagonals = true;
    int mHEstimate = 3;
    bool mPunishChangeDirection = false;
    bool mTieBreaker = false;
    bool mHeavyDiagonals = false;
    int mSearchLimit = 2000;
    double mCompletedTime = 0;
    PerformanceWatcher mPerFormanceWatcher;
};

}  // namespace tamberlode
