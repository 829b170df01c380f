/*
 * Builds one clickable cell for each language and keeps the marks in step with the current one. A
 * click marks its button and then changes the locale, while enabling the panel marks whatever
 * `Localize` holds by then.
 */
#include "scenes/common/language_panel.h"

#include "engine/clickable.h"
#include "interface/locale_text.h"
#include "scenes/common/language_button.h"
#include "scenes/common/languages.h"
#include "services/localize.h"
#include "services/sfx.h"

namespace quorin {
namespace {

constexpr int kColumns = 4;
// Rounds up, so a row begun counts as a whole one: 32 languages make 8 rows, 33 would make 9.
constexpr int kRows = (kLanguages.size() + kColumns - 1) / kColumns;
/// Between two rows, in heights of a button.
constexpr float kRowGap = 0.33f;
// The last row has no gap below it. Eight rows take 8 * 1.33 - 0.33 = 10.31 button heights, so
// each is about 0.097 of the grid.
constexpr float kRowHeight = 1 / (kRows * (1 + kRowGap) - kRowGap);

/// Fits the box that every screen shows, clear of a round button in its corner.
constexpr Vec2 kGridSize{14.8f, 8};

// Fractions of the grid, with y upwards. Index 5 is row 1, column 1, and spans 0.25 to 0.5 across.
Anchors CellOf(int index) {
  const int row = index / kColumns;
  const float column = index % kColumns;
  const float top = 1 - row * (1 + kRowGap) * kRowHeight;
  return {{column / kColumns, top - kRowHeight}, {(column + 1) / kColumns, top}};
}

}  // namespace

LanguagePanel::LanguagePanel(Node& node) : Component(node) {
  const auto* const fonts = node.FindAbove<LocaleFontChanger>();
  for (const auto& [code, caption] : kLanguages) {
    // The click handler keeps this number, so it must match the place where the button is appended
    // at the end of the loop.
    const std::size_t index = buttons_.size();
    Node& cell = node.AddChild("Button_" + std::string(code));
    cell.anchors = CellOf(static_cast<int>(index));
    cell.Add<Clickable>([this, index] {
      Sfx::ButtonTap();
      SelectButtonIndex(index);
    });
    auto& button = cell.Add<LanguageButton>(std::string(code));
    button.SetCaption(std::string(caption));
    if (fonts) button.SetFont(fonts->FontFor(code));
    buttons_.push_back(&button);
  }
}

void LanguagePanel::SelectButtonIndex(std::size_t index) {
  const std::string& code = buttons_.at(index)->code();
  Mark(code);
  Localize::Instance()->ChangeLocale(code);
}

void LanguagePanel::ReLayout() { Mark(Localize::Instance()->code()); }

// A code that matches no button leaves all of them unmarked.
void LanguagePanel::Mark(const std::string& code) {
  for (LanguageButton* button : buttons_) button->SetEnabled(button->code() == code);
}

LanguagePanel& AddLanguageGrid(Node& screen) {
  Node& grid = screen.AddChild("LanguagePanel");
  grid.set_size(kGridSize);
  return grid.Add<LanguagePanel>();
}

}  // namespace quorin
