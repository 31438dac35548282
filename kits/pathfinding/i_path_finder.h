// What a path finder offers: an A* search over a CostGrid, and its settings.
//
// The estimate may overrate what is left to go, so a path is short but not always the cheapest.
#pragma once

#include <vector>

#include "engine/core/describe.h"
#include "kits/math/point.h"

namespace tamberlode {

enum class HeuristicFormula {
    Manhattan = 1,
    MaxDXDY,
    DiagonalShortCut,
    Euclidean,
    EuclideanNoSQR,
    Custom1,
};
DESCRIBE_ENUM(HeuristicFormula, Manhattan, MaxDXDY, DiagonalShortCut, Euclidean, EuclideanNoSQR,
              Custom1)

// Flags for whoever draws a search; the finders do not use them.
enum class PathFinderNodeType { Start = 1, End = 2, Open = 4, Close = 8, Current = 16, Path = 32 };
DESCRIBE_ENUM(PathFinderNodeType, Start, End, Open, Close, Current, Path)

struct PathFinderNode {
    int F = 0;  // G + H
    int G = 0;  // the cost from the start
    int H = 0;  // the estimate of the rest
    int X = 0;
    int Y = 0;
    int PX = 0;  // the cell before; the start is its own parent
    int PY = 0;

    Point cell() const { return {X, Y}; }
    Point parent() const { return {PX, PY}; }
};

class IPathFinder {
public:
    using Nodes = std::vector<PathFinderNode>;

    virtual ~IPathFinder() = default;

    // True while no search is running.
    virtual bool Stopped() const = 0;

    virtual HeuristicFormula Formula() const = 0;
    virtual void SetFormula(HeuristicFormula formula) = 0;
    // Eight neighbours instead of four.
    virtual bool Diagonals() const = 0;
    virtual void SetDiagonals(bool on) = 0;
    // A diagonal step costs extra.
    virtual bool HeavyDiagonals() const = 0;
    virtual void SetHeavyDiagonals(bool on) = 0;
    // The weight of the estimate: a factor, but for Manhattan a power of two.
    virtual int HeuristicEstimate() const = 0;
    virtual void SetHeuristicEstimate(int weight) = 0;
    virtual bool PunishChangeDirection() const = 0;
    virtual void SetPunishChangeDirection(bool on) = 0;
    // Favours cells near the straight line from the start to the end.
    virtual bool TieBreaker() const = 0;
    virtual void SetTieBreaker(bool on) = 0;
    // A search gives up once it has expanded more cells than this.
    virtual int SearchLimit() const = 0;
    virtual void SetSearchLimit(int cells) = 0;
    // Of the last search, in milliseconds.
    virtual double CompletedTime() const = 0;
    virtual void SetCompletedTime(double milliseconds) = 0;

    // Ends the running search without a path. Any thread may call it.
    virtual void FindPathStop() = 0;
    // The finder's own list, good until its next search, or null when it found no path. With
    // `ignoreObstacle` every passable cell costs as much as open ground. A start or an end outside
    // the grid is a RangeError.
    virtual const Nodes* FindPath(Point start, Point end, bool ignoreObstacle) = 0;
};

}  // namespace tamberlode
