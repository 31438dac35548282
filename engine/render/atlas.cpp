#include "engine/render/atlas.h"

#include "engine/scene/screen.h"

namespace tamberlode {
namespace {

constexpr int kNarrowestPage = 2048;
constexpr int kLeastHeight = 1024;
constexpr int kGreatestWidth = 4096;
// A page this many times the screen's area holds a screen's pictures with room to spare.
constexpr float kScreensPerPage = 3;
// Shelves are a multiple of this high, so that pictures of nearly one height share them.
constexpr int kShelfStep = 8;

}  // namespace

bool Atlas::FinishFrame() {
    _holdsOlderFrames = !_isFull && !_pages.empty();
    if (!std::exchange(_isFull, false)) return true;

    // Making a page costs more than filling it, so the first stays while it suits the screen.
    const Page wanted = WantedPage(0);
    const bool suits =
        _pages.front().width == wanted.width && _pages.front().height == wanted.height;
    for (; pageCount() > (suits ? 1 : 0); _pages.pop_back()) _gpu.Delete(_pages.back().texture);
    if (suits) _pages.front().shelves.clear();
    return false;
}

Atlas::Shelf* Atlas::Page::FindRoom(int roomWidth, int roomHeight) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves) {
        if (shelf.height < roomHeight || shelf.filled + roomWidth > width) continue;
        if (!lowest || shelf.height < lowest->height) lowest = &shelf;
    }
    const int wanted = (roomHeight + kShelfStep - 1) / kShelfStep * kShelfStep;
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    const bool isSnug = lowest && lowest->height <= wanted * 3 / 2;
    return isSnug || top + wanted > height ? lowest : &shelves.emplace_back(Shelf{top, wanted});
}

Atlas::Page Atlas::WantedPage(int leastHeight) const {
    const float area = screen::size().x * screen::size().y * kScreensPerPage;
    const auto holds = [area](int width, int height) {
        return static_cast<float>(width * height) >= area;
    };
    const int height = leastHeight <= kLeastHeight && holds(kNarrowestPage, kLeastHeight)
                           ? kLeastHeight
                           : kNarrowestPage;
    const int width = holds(kNarrowestPage, height) || _gpu.maxTextureSide() < kGreatestWidth
                          ? kNarrowestPage
                          : kGreatestWidth;
    return {.width = width, .height = height};
}

Region Atlas::Add(const Bitmap& premultiplied) {
    // Filtering reads a little beyond a picture, where it must not find a neighbour.
    const Bitmap padded = premultiplied.Extended();
    Page* page = _pages.empty() ? nullptr : &_pages.back();
    Shelf* shelf = page ? page->FindRoom(padded.width(), padded.height()) : nullptr;
    if (!shelf) {
        if (_holdsOlderFrames) {
            _isFull = true;
            return {};
        }
        page = &_pages.emplace_back(WantedPage(padded.height()));
        page->texture = _gpu.CreateBlank(page->width, page->height);
        shelf = page->FindRoom(padded.width(), padded.height());
    }
    const int x = std::exchange(shelf->filled, shelf->filled + padded.width());
    _gpu.Write(page->texture, x, shelf->y, padded);

    const auto at = [page](int column, int row) {
        return Vector2{static_cast<float>(column) / static_cast<float>(page->width),
                       static_cast<float>(row) / static_cast<float>(page->height)};
    };
    return {page->texture, Rect::Between(at(x + 1, shelf->y + 1 + premultiplied.height()),
                                         at(x + 1 + premultiplied.width(), shelf->y + 1))};
}

}  // namespace tamberlode
