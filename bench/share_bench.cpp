#include <benchmark/benchmark.h>

#include "../tests/support/sample_puzzle.h"
#include "imaging/image_files.h"
#include "platform/offscreen_graphics.h"
#include "share/card_photo.h"

// An export should stay within 2.5 times the bare encoding of its PNG, and reading a card within 3
// times the bare decoding.

namespace quorin {
namespace {

/// The largest puzzle, in a scheme whose code is found only at the third attempt.
SamplePuzzle Puzzle() {
  LoadNameLogo();
  return {Card::Form::octagram, 12, ColorScheme::defaultScheme};
}

Image ExportedCard() {
  OffscreenGraphics graphics;
  return Puzzle().Export(graphics.renderer);
}

void CardBarePngEncoding(benchmark::State& state) {
  const Image card = ExportedCard();
  for (auto _ : state) benchmark::DoNotOptimize(EncodePng(card));
}

void CardExport(benchmark::State& state) {
  OffscreenGraphics graphics;
  const SamplePuzzle puzzle = Puzzle();
  for (auto _ : state)
    benchmark::DoNotOptimize(EncodePng(puzzle.Export(graphics.renderer)).value());
}

void CardBarePngDecoding(benchmark::State& state) {
  const std::string file = EncodePng(ExportedCard()).value();
  for (auto _ : state) benchmark::DoNotOptimize(DecodePng(file));
}

void CardReading(benchmark::State& state) {
  const std::string file = EncodePng(ExportedCard()).value();
  for (auto _ : state) {
    const std::string text = ReadCardText(DecodeImage(file).value()).value();
    benchmark::DoNotOptimize(BinaryLevel::decode(text).value());
  }
}

BENCHMARK(CardBarePngEncoding)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CardExport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CardBarePngDecoding)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CardReading)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorin
