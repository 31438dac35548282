/*
 * Computes no pictures but compares the rectangles that anchors, pivots, margins and lists produce
 * with values worked out by hand. Boxes count from the upper left in device pixels, while local
 * and anchored positions count upwards. Layout is read directly after a change, mostly without
 * running a frame, so it must be up to date whenever it is asked for. Text sizes are compared with
 * one another, because they depend on the fonts of the system.
 */
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_bench.h"
#include "tests/support/near.h"
#include "tests/support/pictures.h"

namespace tamberlode {
namespace {

TEST(UiLayout, TheDesignSizeFitsEveryScreenAndControlsKeepToTheSafeColumn) {
    BuildScreen(R"(
        {'name': 'Backdrop'},
        {'name': 'Column', 'components': {
            'RectTransform': {'anchors': 'Fill', 'safeArea': true, 'maxWidth': 540}}, 'children': [
            {'name': 'Back', 'position': [50, -60], 'components': {
                'RectTransform': {'anchors': 'TopLeft', 'size': [60, 80]}}}]})");
    // The scale is the smaller of width / 540 and height / 960. For 1080 by 2400 that is 2, and
    // the insets of 100 and 60 leave a height of 2240. For 1280 by 480 it is 0.5, so the column is
    // 270 wide and starts at (1280 - 270) / 2 = 505. A left inset of 80 moves it by half of that,
    // to 545.
    const struct {
        int width, height;
        screen::Insets insets;
        Rect column, back;
    } cases[] = {
        {540, 960, {}, {0, 0, 540, 960}, {20, 20, 60, 80}},
        {1080, 2400, {0, 100, 0, 60}, {0, 100, 1080, 2240}, {40, 140, 120, 160}},
        {1280, 480, {}, {505, 0, 270, 480}, {515, 10, 30, 40}},
        {1280, 480, {80, 0, 0, 0}, {545, 0, 270, 480}, {555, 10, 30, 40}},
    };
    for (const auto& each : cases) {
        screen::Resize(each.width, each.height);
        screen::SetInsets(each.insets);
        // The backdrop ignores the insets and covers the whole screen.
        EXPECT_THAT(BoxOf("Backdrop"), IsBox(Rect::Between({}, screen::size())));
        EXPECT_THAT(BoxOf("Column"), IsBox(each.column));
        EXPECT_THAT(BoxOf("Back"), IsBox(each.back));
    }
}

TEST(UiLayout, AnchorsPivotAndMarginsAgreeWithTheTransform) {
    BuildScreen(R"(
        {'name': 'Panel', 'components': {'RectTransform': {'size': [400, 200], 'pivot': [0, 0]}},
         'children': [
            {'name': 'Bar', 'components': {'RectTransform': {
                'anchors': 'TopRow', 'pivot': [0.5, 1], 'size': [-20, 30], 'margins': [10, 5, 30]}}},
            {'name': 'Half', 'components': {'RectTransform': {'anchors': [[0.5, 0], [1, 1]]}}}]})");
    // The panel starts at (270, 280). The bar's width is 400 - 10 - 30 - 20 = 340, centred between
    // the margins, which gives x = 270 + 10 + 10. The top margin gives y = 285.
    EXPECT_THAT(BoxOf("Bar"), IsBox({290, 285, 340, 30}));
    EXPECT_THAT(BoxOf("Half"), IsBox({470, 280, 200, 200}));
    // Measured from the panel's pivot, its lower left corner, to the bar's own pivot in the middle
    // of its top edge.
    EXPECT_THAT(Named("Bar").transform().localPosition(), IsNear({190, 195, 0}));

    Named("Bar").transform().SetLocalPosition({});
    // Writing the transform is reflected in the anchored position: going to the local origin takes
    // back exactly the 190 and 195.
    EXPECT_EQ(The<RectTransform>("Bar").anchoredPosition(), (Vector2{-190, -195}));
    Named("Panel").transform().localScale = {0.5f, 0.5f, 1};
    // Scaling works about the pivot at (270, 480), so the right half now starts at 270 + 100 and
    // is 100 by 100.
    EXPECT_THAT(BoxOf("Half"), IsBox({370, 380, 100, 100}));

    EXPECT_THROW(Anchors::FromText("Middle"), ParseError);
    // An object without a canvas has no screen rectangle, and the result is empty.
    EXPECT_FALSE(ScreenRectOf(SceneObject::Create("on no canvas")));
}

TEST(UiLayout, AListFollowsItsRowsAtOnce) {
    BuildScreen(R"(
        {'name': 'List', 'components': {
            'RectTransform': {'anchors': 'TopRow', 'pivot': [0.5, 1]},
            'ListLayout': {'spacing': 10, 'padding': 5}}, 'children': [
            {'name': 'A', 'components': {'RectTransform': {'anchors': 'Fill', 'size': [-40, 50]}}},
            {'name': 'B', 'components': {'RectTransform': {'size': [100, 70], 'pivot': [0, 0]}}}]})");
    // The width is 540 - 40 = 500, so the padding of 5 applies along the list only. The height
    // stays 50 although the anchors would stretch it.
    EXPECT_THAT(BoxOf("A"), IsBox({20, 5, 500, 50}));
    // The row starts at 5 + 50 + 10 = 65. Across the list its own anchors and pivot still decide,
    // so the left edge is in the middle.
    EXPECT_THAT(BoxOf("B"), IsBox({270, 65, 100, 70}));

    // As a window makes an item: copied in, then put at the local origin.
    Instantiate(Named("A"), &Named("List")).transform().SetLocalPosition({});
    // The list sets the position along its axis again, so the copy lands at 65 + 70 + 10 = 145 and
    // not at the origin. With the padding the list is then 200 high.
    EXPECT_THAT(BoxOf("A(Clone)"), IsBox({20, 145, 500, 50}));
    EXPECT_THAT(BoxOf("List"), IsBox({0, 0, 540, 200}));

    Named("A").SetActive(false);
    DestroyNow(Named("B"));
    // Inactive and destroyed rows take neither room nor spacing, so the copy moves up to the
    // padding.
    EXPECT_THAT(BoxOf("A(Clone)"), IsBox({20, 5, 500, 50}));
    EXPECT_THAT(BoxOf("List"), IsBox({0, 0, 540, 60}));
}

TEST(UiLayout, AnIconAndItsNumberStayCentredTogether) {
    AddSystemFonts();
    BuildScreen(R"(
        {'name': 'Price', 'components': {'ListLayout': {'axis': 'Horizontal', 'spacing': 8}},
         'children': [
            {'name': 'Icon', 'components': {'RectTransform': {'size': [32, 32]}}},
            {'name': 'Cost', 'components': {
                'RectTransform': {'size': [100, 32]}, 'Text': {'fitWidth': true}}}]})");
    float narrower = 0;
    for (const char* cost : {"5", "1 250", "123456789012"}) {
        The<Text>("Cost").text = cost;
        EXPECT_FLOAT_EQ(BoxOf("Cost").x, BoxOf("Icon").max().x + 8);
        // Equal distances left of the icon and right of the number mean that the pair is centred.
        EXPECT_FLOAT_EQ(BoxOf("Icon").x, 540 - BoxOf("Cost").max().x);
        // The exchange returns the width of the previous text and keeps the new one for the next
        // round and for the check below.
        EXPECT_GT(BoxOf("Cost").width, std::exchange(narrower, BoxOf("Cost").width));
        // The text grows up to the given width of 100. Only when it reaches that limit is the font
        // made smaller than 24.
        EXPECT_EQ(The<Text>("Cost").layout().fontSize() < 24, narrower == 100) << cost;
    }
    EXPECT_EQ(narrower, 100);
}

}  // namespace
}  // namespace tamberlode
