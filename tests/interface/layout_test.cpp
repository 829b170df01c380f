/*
 * Checks where buttons, texts, toasts and hints land in windows of different shapes, and which
 * font and direction a text takes in each language. SetUp opens a scene with a canvas for each
 * test, which then adds the parts it needs and resizes the window. Most expectations are in
 * pixels, with y growing downwards, and are worked out from the units that the camera shows in
 * that window.
 */
#include <fstream>

#include "engine/shapes.h"
#include "interface/line_arrow.h"
#include "interface/locale_text.h"
#include "interface/resizers.h"
#include "interface/scene_kit.h"
#include "services/localize.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

class LayoutTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base class comes first, because Open needs the engine that it sets up.
    EngineTest::SetUp();
    Open([&](Scene& scene) {
      StartScene(scene);
      canvas = &scene.AddCanvas();
    });
  }

  Node* canvas = nullptr;
};

TEST_F(LayoutTest, APinnedButtonAndItsTextFollowTheWindowAtOnce) {
  Node& text = canvas->AddChild("Text");
  auto& beside = text.Add<TextInsetPosition>();
  Node& button = AddButton(scene().root(), "Button", ShapeName::dot).node();
  beside.insetPosition = &Pin(button, Edge::kBottomLeft);

  driver().Resize({800, 600});
  EXPECT_NEAR(scene().camera().orthographic_size(), 6.6667f, 1e-3);
  // The camera shows 2 * 6.6667 units in 600 pixels, which is 45 pixels a unit. The button's
  // centre lies 0.8 of its diameter of 1.06 from both edges, so the inset is 38.16 pixels.
  const float inset = 0.8f * 1.06f * 45;
  EXPECT_NEAR(At(button).x, inset, 0.01);
  EXPECT_NEAR(At(button).y, 600 - inset, 0.01);
  EXPECT_NEAR(At(text).x, inset + 0.75f * 1.06f * 45 + 0.15f * 800, 0.01);
  EXPECT_NEAR(At(text).y, At(button).y, 0.01);

  driver().Resize({2000, 1000});
  // A window wider than 16:9 shows more at the sides, and the size does not fall below 5.
  EXPECT_EQ(scene().camera().orthographic_size(), 5);
}

TEST_F(LayoutTest, AnAspectBoxKeepsItsMiddle) {
  Node& box = canvas->AddChild("Box");
  box.Add<AnchorResizer>().anchorMin.y = 0.2f;
  driver().Frame();
  // The middle stays at 0.6, halfway between 0.2 and 1, while the height shrinks from 0.8 to
  // 0.5625.
  EXPECT_FLOAT_EQ(box.anchors->min.y, 0.31875f);
  EXPECT_FLOAT_EQ(box.anchors->max.y, 0.88125f);
}

TEST_F(LayoutTest, TextsTakeTheLanguagesFontAndDirectionAlsoWhenShownOrMadeLater) {
  // The order matters: "zh" follows the one language written from right to left, so a direction
  // that is not reset would be noticed.
  const struct {
    std::string code, font;
    bool right_to_left;
  } languages[] = {{"zh-Hans", "Noto Sans CJK SC", false},
                   {"zh-Hant", "Noto Sans CJK TC", false},
                   {"he", "Noto Sans", true},
                   {"zh", "Noto Sans CJK SC", false},
                   {"ko", "Noto Sans CJK KR", false},
                   {"en", "Noto Sans", false}};
  const std::filesystem::path folder = home / "locales";
  std::filesystem::create_directory(folder);
  // Empty tables will do, since no words are compared. Each temporary stream closes at the end of
  // its statement, so the files are complete before the folder is read.
  for (const auto& language : languages) std::ofstream(folder / (language.code + ".json")) << "{}";
  engine().string_tables() = StringTables(folder);

  Text& hidden = AddLocalizedText(*canvas, "Ok", Anchors{});
  for (const auto& [code, font, right_to_left] : languages) {
    // The text is hidden while the language changes, so it has to catch up when it is shown again.
    // The second text is made when the language is already set.
    hidden.node().set_active(false);
    Localize::Instance()->ChangeLocale(code);
    driver().Wait(0.1f);
    hidden.node().set_active(true);
    const Text& made_later = AddLocalizedText(*canvas, "Cancel", Anchors{});
    driver().Frame();
    EXPECT_EQ(std::tie(hidden.font, hidden.right_to_left), std::tie(font, right_to_left));
    EXPECT_EQ(std::tie(made_later.font, made_later.right_to_left), std::tie(font, right_to_left));
  }
}

TEST_F(LayoutTest, TheToastsBoxStaysOnItsTextThroughASlideAndAResize) {
  TextNotificationNode& toast = AddToast(*canvas, "CardSaved");
  toast.ShowOnce(1.1f, 0.8f);
  driver().Wait(1);
  // The second call comes in the middle of the first showing and starts again from above the
  // window.
  toast.ShowOnce(1.1f, 0.8f);
  EXPECT_LT(At(toast.node()).y, 0);
  driver().Wait(0.4f);
  driver().Resize({2000, 500});

  const auto boxes = toast.shapeGO().FindAll<FilledPolygon>();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(At(boxes[0]->node()), At(toast.node()));
  const auto x = [](Vec2 point) { return point.x; };
  // The box is centred on its own node, so its rightmost point is half its width away.
  EXPECT_FLOAT_EQ(2 * std::ranges::max(boxes[0]->points(), {}, x).x, toast.node().size().x);
  driver().Wait(1);
  // The window is 500 pixels high for 10 units, so 100 is two units below the top edge and -50 is
  // one unit above it.
  EXPECT_NEAR(At(toast.node()).y, 100, 0.01);
  driver().Wait(1.8f);
  EXPECT_NEAR(At(toast.node()).y, -50, 0.01);
}

TEST_F(LayoutTest, TheToastKeepsItsSizeInAnyWindow) {
  const Node& toast = AddToast(*canvas, "CardSaved").node();
  const Vec2 usual = toast.size();
  for (const PixelSize size : {PixelSize{500, 1000}, {2000, 500}}) {
    driver().Resize(size);
    EXPECT_EQ(toast.size(), usual);
    // The lower edge of the resting toast must be above the top of the view.
    EXPECT_GT(toast.world_position().y - usual.y / 2, scene().camera().orthographic_size());
  }
}

TEST_F(LayoutTest, TheLayoutForFingersSizesAndHidesButtons) {
  ButtonShaper& button = AddPinnedButton(scene().root(), "Button", ShapeName::dot, Edge::kRight);
  button.node().Add<ButtonMobile>().diameterOnMobiles = 2;
  button.node().Add<DisableOnMobile>().platform = DisableOnMobile::Platform::standalone;
  const Node& hidden = scene().Add("Hidden").Add<DisableOnMobile>().node();
  driver().Frame();
  // At 72 pixels a unit the diameter of 2 replaces the usual 1.06, also in the distance from the
  // edge.
  EXPECT_FLOAT_EQ(At(button.node()).x, 1280 - 0.8f * 2 * 72);
  EXPECT_TRUE(button.node().active());
  EXPECT_FALSE(hidden.active());
}

TEST_F(LayoutTest, AHintStandsAboveItsTipInAnyWindow) {
  auto& hint = canvas->AddChild("Hint").Add<LineArrow>();
  // Gives the world point (2, 1) as a share of the view, with 0.5 for the middle. It asks for the
  // camera's size on each call, so the point stays put when the window changes.
  hint.follow = [] { return Vec2(2, 1) / NodeHelpers::myOrthographicSize() + 0.5f; };
  hint.boxSize = {0.2f, 0.1f};
  hint.isDirty = true;
  for (const PixelSize size : {PixelSize{1280, 720}, {600, 900}, {2000, 500}}) {
    driver().Resize(size);
    const Polyline& bottom = *hint.shapeGO().FindAll<Polyline>().back();
    const Vec2 center(bottom.node().world_position());
    EXPECT_NEAR(center.x, 2, 1e-4);
    EXPECT_NEAR(center.y + bottom.points()[0].y, 1.48989f, 1e-4);
    EXPECT_NEAR(bottom.points()[0].x, -hint.node().size().x / 2, 1e-4);
  }
}

}  // namespace
}  // namespace quorin
