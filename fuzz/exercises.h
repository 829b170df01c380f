#pragma once

#include "base/base64.h"
#include "base/log.h"
#include "gameplay/model.h"
#include "geometry/path_transforms.h"
#include "geometry/tessellation.h"
#include "imaging/image_files.h"
#include "share/binary_level.h"
#include "share/card_photo.h"

// What the fuzzers do with an input, and the tests with the inputs that were kept. Each returns
// whether the input got all the way to a level.

namespace quorin {

class AbsentPlayer : public PlayerContext {
 public:
  Sight sight() const override { return Sight::regular; }
  void PlayCardSound() override {}
  void GiveHapticTick() override {}
};

/// Starts the level, makes the moves that solve it, and asks for its outlines and its verdict.
inline void Play(const Level& level) {
  AbsentPlayer player;
  Model model(level, {1, Chapter::editor}, player);
  TriangulatedShape2D{Pathes::ToVector2(model.GetPreviewPath())};
  model.CheckMapCompletness(1);
  for (const auto& [id, steps] : level.restoreTransformationForQR()) {
    for (const Card::Transformation step : steps) model.PerformTransformation(step, id);
  }
  model.CheckMapCompletness(2);
  model.VisibleMap().XORPath();
  TriangulatedShape2D{Pathes::ToVector2(model.transformedMap().XORPath())};
  for (const Card& card : model.startedMap().minicards(100, model.scheme).map.cards) {
    TriangulatedShape2D{Pathes::ToVector2(card.shape.path)};
  }
}

/// `input` is the bytes of a code, before Base64; it is tried as the text as well.
inline bool ExerciseLevelCode(std::string_view input) {
  const LogCapture quiet;
  BinaryLevel::decode(input);
  const auto level = BinaryLevel::decode(Base64Helper::Encode(Bytes(input.begin(), input.end())));
  if (level) Play(*level);
  return level.has_value();
}

inline bool ExerciseCardFile(std::string_view input) {
  const LogCapture quiet;
  const std::optional<Image> photo = DecodeImage(input);
  const std::optional<std::string> text = photo ? ReadCardText(*photo) : std::nullopt;
  return text && LevelOfCardText(*text);
}

}  // namespace quorin
