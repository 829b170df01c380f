/*
 * Plays the opening and the closing of a level as timed sequences on the mask and the preview. The
 * opening flips the mask from target to blank, spreads it over the screen and hides it. The
 * closing goes the other way: it holds the mask at full spread while the rings play, shrinks it to
 * the board and flips it to the next figure.
 */
#include "scenes/play/level_sequences.h"

#include <utility>

#include "engine/engine.h"
#include "scenes/play/board_mask.h"
#include "scenes/play/frame.h"
#include "scenes/play/map_node.h"
#include "scenes/play/minicards.h"
#include "scenes/play/preview_node.h"
#include "scenes/play/solved_card.h"
#include "scenes/play/success_rings.h"
#include "services/sfx.h"

namespace quorin {
namespace {

constexpr float startupDuration = 3;
// 0.66 * 3 = 1.98 seconds, which makes a beat about 0.65.
constexpr float kPhrase = 0.66f * startupDuration;
/// Most steps last one beat, and each half of turning something over lasts half of one.
constexpr float kBeat = 0.33f * kPhrase;
constexpr float kRingsDuration = 0.33f * startupDuration;

/// How wide the mask and the preview are when they are seen edge-on.
constexpr float kMaskEdge = 0.05f;
constexpr float kPreviewEdge = 0.1f;

// Wrapped in an action so that the sound plays when its step is reached, not when the sequence is
// built.
SKAction Sound(SFX sound) {
  return SKAction::Run([sound] { Sfx::Play(sound); });
}

// Imitates a turn by narrowing to `edge`, swapping the picture while it is thinnest, and widening
// again. It ends at a scale of 1, so the mask has to be at spread 0.
SKAction Flip(float edge, float duration, std::function<void()> show_other_face) {
  return SKAction::Sequence({SKAction::ScaleTo({edge, 1, 1}, duration / 2),
                             SKAction::Run(std::move(show_other_face)),
                             SKAction::ScaleTo(1, duration / 2)});
}

void ShowNextFigure(const PlayNodes& nodes, const Model& model) {
  BoardMask& mask = nodes.mask;
  if (model.levelId().chapter == Chapter::editor) {
    mask.Clear();
    nodes.solvedCard.addSolveCard(mask.maskFront, nodes.mapNode.renderDiameter());
  } else if (const auto next = model.nextModel()) {
    mask.SetFigure(*next);
  } else {
    const Map& map = model.startedMap();
    // The tick's filling shrinks with the map: at half of standardSize it is half of
    // standardFiling.
    const float filling = map.diameter * Level::standardFiling / Level::standardSize;
    mask.SetFigure(TickedForm(map.form(), filling, filling), map.diameter);
  }
}

}  // namespace

Routine StartUpAnimation(const PlayNodes& nodes, const Model& model) {
  BoardMask& mask = nodes.mask;
  PreviewNode& preview = nodes.previewNode;
  Node& overlay = nodes.mapNode.projectionNode().node();

  overlay.set_active(false);
  mask.SetFigure(model);
  mask.Show(model.scheme);
  mask.skaction.Run(SKAction::Sequence({
      SKAction::Wait(kBeat),
      Sound(SFX::start),
      Flip(kMaskEdge, kBeat,
           [&] {
             mask.maskFront.set_active(false);
             mask.SinkBelowBoard();
           }),
      SKAction::Run([&] { overlay.set_active(true); }),
      mask.Spread(0, 1, kBeat),
      SKAction::Run([&] { mask.Hide(); }),
  }));

  // The mask flips between beats 1 and 2, so the preview changes at beat 1.5, just when the mask
  // is thinnest.
  preview.skaction.Run(SKAction::Sequence({
      SKAction::Wait(1.5f * kBeat),
      SKAction::ScaleTo({kPreviewEdge, 1, 1}, 0),
      SKAction::Run([&] { preview.UpdateFront(); }),
      SKAction::ScaleTo(1, kBeat / 2),
  }));
  // The mask needs three beats, about 1.96 seconds, so it is already hidden when this wait ends.
  co_await Seconds(kPhrase);
}

void FinishAnimation(const PlayNodes& nodes, const Model& model, std::function<void()> then) {
  BoardMask& mask = nodes.mask;
  PreviewNode& preview = nodes.previewNode;
  MapNode& board = nodes.mapNode;

  nodes.minicards.Finish();
  preview.skaction.Run(Flip(kPreviewEdge, 0.3f * startupDuration, [&] { preview.UpdateDone(); }));
  TaDa(Engine::Current().scene().root(), FrameOf(model.level().map.form(), board.renderDiameter()),
       model.scheme);
  Sfx::Play(SFX::finishContours);
  // Has to be ready before the last flip, which puts the card on the mask.
  if (model.levelId().chapter == Chapter::editor) nodes.solvedCard.CalculateQRcard(model);

  mask.SetSpread(1);
  mask.Show(model.scheme);
  // Spreading from 1 to 1 is a wait of about 1.64 seconds that still sets the scale at each step,
  // so the blank goes on covering a window that is resized.
  mask.skaction.Run(SKAction::Sequence({
      mask.Spread(1, 1, kRingsDuration + kBeat),
      mask.Spread(1, 0, kBeat),
      SKAction::Run([&] {
        // The mask's figure is still this level's target, set at the start-up, so it can replace
        // the solved board unnoticed.
        board.node().set_active(false);
        mask.maskFront.set_active(true);
      }),
      SKAction::Wait(kBeat),
      Sound(SFX::flipCardAnimation),
      Flip(kMaskEdge, kBeat, [nodes, &model] { ShowNextFigure(nodes, model); }),
      SKAction::Run(std::move(then)),
  }));
}

}  // namespace quorin
