#pragma once

#include "editor/card_select_node.h"
#include "interface/text_notification_node.h"
#include "services/game_service.h"
#include "support/game_test.h"

namespace quorin {

/// A player who has unlocked every card, at the editor's entry screen.
class EditorTest : public GameTest {
 protected:
  /// In the unfiltered palette.
  static constexpr int kFirstHexagon = 10;
  static constexpr int kAllCards = 31;

  void SetUp() override {
    GameTest::SetUp();
    SeedProgress({Chapter::tutorial, Chapter::tetragon, Chapter::octagram8});
    Visit(Scenes::EditorChapterScene);
  }

  void NewPuzzle() {
    TapButton(ShapeName::plusSolid);
    AwaitScene(Scenes::EditorScene);
    driver().Wait(0.2f);
  }

  const auto& Offered() { return The<PathListNode>().table.allCellBounds(); }
  void TapCell(int index) { TapNode(Offered().at(index).cell->node()); }
  void TapBackground() { Tap(At({0, -4.7f})); }

  /// Opens the palette, picks those cells one after another, and closes it.
  void AddCards(const std::vector<int>& cells) {
    TapButton(ShapeName::plusSolid);
    for (const int index : cells) TapCell(index);
    TapBackground();
  }

  const std::vector<Card>& cards() { return model().level().map.cards; }
  void TapCard(int index) { TapTile(cards().at(index).id); }

  bool IsEnabled(ShapeName icon) { return FindButton(icon)->events().enabled(); }

  /// Whether the toast with that text slides in. It is gone again afterwards.
  bool Toasts(const std::string& key) {
    driver().Wait(1);
    const bool seen = At(Named(key)).y > 0;
    driver().Wait(2.5f);
    return seen;
  }

  void Pick(std::optional<std::filesystem::path> file) {
    driver().picker.next_answer = std::move(file);
    TapButton(ShapeName::playCardSolid);
    driver().Frame();
  }

  std::filesystem::path InAlbum(std::string_view name) const {
    return folders().pictures / "Quorin" / name;
  }

  static bool Earned(Achievement achievement) {
    return GameService::Instance()->BestPercent(achievement) == GameService::kComplete;
  }
};

}  // namespace quorin
