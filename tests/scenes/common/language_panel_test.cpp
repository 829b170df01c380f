/*
 * Tests the grid of language buttons in a scene of its own. Each button is tapped in turn and must
 * leave exactly one selected, with its caption whole and marked on both sides; then one language
 * is chosen and the captions of others must keep their fonts.
 */
#include "scenes/common/language_panel.h"

#include "interface/scene_kit.h"
#include "scenes/common/language_button.h"
#include "support/rendered_test.h"

namespace quorin {
namespace {

class LanguageGrid : public RenderedTest {
 protected:
  void SetUp() override {
    RenderedTest::SetUp();
    Open([](Scene& scene) {
      StartScene(scene);
      AddLanguageGrid(scene.AddCanvas());
    });
  }

  std::vector<LanguageButton*> buttons() { return scene().root().FindAll<LanguageButton>(); }
  Node& Button(const std::string& code) { return *scene().root().Find("Button_" + code); }
  Text& Caption(const std::string& code) { return *Button(code).FindFirst<Text>(); }
};

TEST_F(LanguageGrid, EveryCaptionIsDrawnWholeAndMarkedOnEitherSideWhenChosen) {
  ASSERT_EQ(buttons().size(), 32u);
  for (LanguageButton* button : buttons()) {
    SCOPED_TRACE(button->code());
    Tap(At(button->node()));
    EXPECT_EQ(std::ranges::count_if(buttons(), &LanguageButton::isSelected), 1);

    const ShapedText& caption = Caption(button->code()).Shaped();
    EXPECT_TRUE(caption.image);
    EXPECT_EQ(caption.missing_glyphs, 0);
    const float middle = At(button->node()).x;
    for (const auto& [name, side] : {std::pair{"CheckboxL", -1}, {"CheckboxR", 1}}) {
      const Node* const mark = button->node().Find(name);
      ASSERT_TRUE(mark);
      // `side` mirrors the left mark, so one formula serves both. A caption 100 pixels wide
      // reaches 50 from the middle, and each mark must then stand 74 from it, give or take 1.
      EXPECT_NEAR(side * (At(*mark).x - middle) - caption.width / 2, 24, 1);
    }
  }
}

TEST_F(LanguageGrid, CaptionsKeepTheirOwnFontsInAnyLanguage) {
  // With Korean selected, a caption that took its font from the selected language would show up
  // below as the wrong font.
  Tap(At(Button("ko")));
  driver().Wait(0.1f);
  ASSERT_EQ(engine().string_tables().selected(), "ko");

  const std::pair<const char*, const char*> fonts[] = {{"uk", "Noto Sans"},
                                                       {"ja", "Noto Sans CJK JP"},
                                                       {"ko", "Noto Sans CJK KR"},
                                                       {"zh-Hans", "Noto Sans CJK SC"},
                                                       {"zh-Hant", "Noto Sans CJK TC"}};
  for (const auto& [code, font] : fonts) EXPECT_EQ(Caption(code).font, font);
}

}  // namespace
}  // namespace quorin
