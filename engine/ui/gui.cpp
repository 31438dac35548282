#include "engine/ui/gui.h"

#include <climits>
#include <map>

#include "engine/render/render.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/gui_sheet.h"
#include "engine/ui/input_field.h"

namespace tamberlode::gui {
namespace {

using MarkKind = GuiSheet::MarkKind;
using SpotKind = GuiSheet::SpotKind;

constexpr Color kWindowColor{0.08f, 0.06f, 0.12f, 0.9f};
constexpr Color kButtonColor{0.42f, 0.35f, 0.62f};
constexpr Color kHeldButtonColor{0.3f, 0.25f, 0.46f};
constexpr Color kWellColor{0, 0, 0, 0.45f};
constexpr Color kThumbColor{1, 1, 1, 0.4f};
constexpr float kGap = 4;
constexpr float kButtonHeight = 2.2f;  // in font sizes
constexpr int kModalLayer = INT_MAX;

// Where things go that are laid one below the other.
struct Column {
    Rect bounds;
    Rect clip;
    float cursor = 0;
    int layer = 0;
    std::optional<int> window;
};

// A scroll view is sized by what was measured in the frame before.
struct Scroller {
    Column outside;
    Rect view;
    float position = 0;
    float contentHeight = 0;
    float heightBelow = 0;
};

struct State {
    State() {
        render::onPaintTopmost() += [sheet = &sheet](Painter& painter) { sheet->Paint(painter); };
    }

    GuiSheet sheet;
    Skin skin;
    Column column;
    std::vector<int> windows;                          // back to front
    std::map<std::optional<int>, Scroller> scrollers;  // by window
    bool modal = false;
};

State& state() {
    static auto& gui = *new State;
    return gui;
}

Rect WholeScreen() {
    return Rect::Between({}, screen::size());
}

Rect Inset(const Rect& rect, float by) {
    return {rect.x + by, rect.y + by, std::max(rect.width - 2 * by, 0.0f),
            std::max(rect.height - 2 * by, 0.0f)};
}

Column ColumnIn(const Rect& rect, int layer, std::optional<int> window) {
    return {Inset(rect, kGap), rect, rect.y + kGap, layer, window};
}

// Puts the column before it back, also when what is drawn in it throws.
class ColumnScope {
public:
    explicit ColumnScope(const Column& column) : _outer(std::exchange(state().column, column)) {}
    ~ColumnScope() { state().column = _outer; }

private:
    Column _outer;
};

Rect NextRow(float height) {
    Column& column = state().column;
    return {column.bounds.x, std::exchange(column.cursor, column.cursor + height + kGap),
            column.bounds.width, height};
}

GuiSheet::Mark& AddMark(MarkKind kind, const Rect& rect, Color color) {
    GuiSheet::Mark& mark = state().sheet.AddMark();
    mark.kind = kind;
    mark.layer = state().column.layer;
    mark.rect = rect;
    mark.clip = state().column.clip;
    mark.color = color;
    return mark;
}

GuiSheet::SpotId AddSpot(SpotKind kind, const Rect& rect) {
    const Column& column = state().column;
    const GuiSheet::SpotId id{kind, column.window, rect.min()};
    state().sheet.AddSpot({id, rect.Intersection(column.clip), column.layer});
    return id;
}

const GuiSheet::Touches& touches() {
    return state().sheet.touches();
}

TextStyle StyleOf(int fontSize) {
    TextStyle style;
    style.size = static_cast<float>(fontSize > 0 ? fontSize : skin().fontSize);
    style.wrap = true;
    style.richText = false;
    return style;
}

Rect AddParagraph(std::string_view text, Color color) {
    GuiSheet::Mark& mark = AddMark(MarkKind::Words, {}, color);
    mark.words.Update(text, StyleOf(0), {0, 0, state().column.bounds.width, 0});
    return mark.rect = NextRow(mark.words.size().y);
}

float ButtonHeight() {
    return kButtonHeight * static_cast<float>(skin().fontSize);
}

int LayerOfWindow(int id) {
    std::vector<int>& windows = state().windows;
    auto found = std::find(windows.begin(), windows.end(), id);
    if (found == windows.end()) found = windows.insert(found, id);
    return static_cast<int>(found - windows.begin()) + 1;
}

}  // namespace

Skin& skin() {
    return state().skin;
}

void Box(const Rect& rect, Color color) {
    AddMark(MarkKind::Fill, rect, color);
}

void Label(const Rect& rect, std::string_view text, Color color, int fontSize,
           TextAnchor alignment) {
    TextStyle style = StyleOf(fontSize);
    style.alignment = alignment;
    style.shrinkToFit = true;
    AddMark(MarkKind::Words, rect, color)
        .words.Update(text, style, {0, -rect.height, rect.width, rect.height});
}

bool Button(const Rect& rect, std::string_view text, int fontSize) {
    const GuiSheet::SpotId id = AddSpot(SpotKind::Button, rect);
    Box(rect, touches().held == id ? kHeldButtonColor : kButtonColor);
    Label(Inset(rect, kGap), text, colors::kWhite, fontSize);
    return touches().clicked == id;
}

void DrawTexture(const Rect& rect, std::shared_ptr<Texture> texture, Color tint, int depth) {
    if (!texture || tint.a <= 0) return;
    GuiSheet::Mark& mark = AddMark(MarkKind::Picture, rect, tint);
    mark.texture = std::move(texture);
    mark.layer = SaturatingSubtract(mark.layer, depth);
}

void Label(std::string_view text, Color color) {
    AddParagraph(text, color);
}

bool Button(std::string_view text) {
    return Button(NextRow(ButtonHeight()), text);
}

std::string TextArea(std::string text) {
    GuiSheet::Mark& well = AddMark(MarkKind::Fill, {}, kWellColor);
    well.rect = AddParagraph(text, colors::kWhite);
    if (AddSpot(SpotKind::TextArea, well.rect) == touches().focused) TypeInto(text);
    return text;
}

Vector2 BeginScrollView(Vector2 position) {
    Column& column = state().column;
    Scroller& scroller = state().scrollers[column.window];
    const float height = column.bounds.max().y - column.cursor - scroller.heightBelow;
    scroller.view = NextRow(std::max(height, 0.0f));
    scroller.outside = column;

    const GuiSheet::SpotId id = AddSpot(SpotKind::ScrollView, scroller.view);
    const float range = std::max(scroller.contentHeight - scroller.view.height, 0.0f);
    const float moved = touches().scrolled == id ? touches().scroll : 0;
    scroller.position = std::clamp(position.y + moved, 0.0f, range);

    column.bounds.width -= static_cast<float>(skin().scrollbarWidth) + kGap;
    column.clip = column.clip.Intersection(scroller.view);
    column.cursor = scroller.view.y - scroller.position;
    return {position.x, scroller.position};
}

void EndScrollView() {
    Column& column = state().column;
    Scroller& scroller = state().scrollers[column.window];
    const Rect& view = scroller.view;
    scroller.contentHeight = column.cursor + scroller.position - view.y;
    column = scroller.outside;
    if (scroller.contentHeight <= view.height) return;

    const auto width = static_cast<float>(skin().scrollbarWidth);
    const float share = view.height / scroller.contentHeight;
    Box({view.max().x - width, view.y, width, view.height}, kWellColor);
    Box({view.max().x - width, view.y + scroller.position * share, width, view.height * share},
        kThumbColor);
}

void Window(int id, const Rect& rect, std::string_view title, const Callback<void(int)>& content) {
    if (touches().landed && touches().landed->window == id) BringWindowToFront(id);
    const ColumnScope scope(ColumnIn(rect, LayerOfWindow(id), id));
    AddSpot(SpotKind::Cover, rect);
    Box(rect, kWindowColor);
    Label(NextRow(ButtonHeight()), title);
    content(id);

    Scroller& scroller = state().scrollers[id];
    scroller.heightBelow = state().column.cursor - scroller.outside.cursor;
}

void BringWindowToFront(int id) {
    std::erase(state().windows, id);
    state().windows.push_back(id);
}

void Modal(const Callback<void()>& content) {
    const ColumnScope scope(ColumnIn(WholeScreen(), kModalLayer, std::nullopt));
    state().modal = true;
    AddSpot(SpotKind::Cover, WholeScreen());
    content();
}

void BeginFrame() {
    state().sheet.BeginFrame();
    state().column = ColumnIn(WholeScreen(), 0, std::nullopt);
}

void EndFrame() {
    state().sheet.EndFrame();
    input::Withhold(std::exchange(state().modal, false));
}

bool Covers(Vector2 screenPosition) {
    return state().sheet.SpotAt(screenPosition).has_value();
}

}  // namespace tamberlode::gui
