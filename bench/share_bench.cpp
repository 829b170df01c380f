#include <benchmark/benchmark.h>

#include "../tests/support/sample_puzzle.h"
#include "imaging/image_files.h"
#include "platform/offscreen_graphics.h"
#include "share/card_photo.h"
#include "timing.h"

// An export should stay within 2.5 times the bare encoding of its PNG, and reading a card within 3
// times the bare decoding.

namespace quorin {
namespace {

/// The largest puzzle, in a scheme whose code is found only at the third attempt.
SamplePuzzle Puzzle() {
  LoadNameLogo();
  return {Card::Form::octagram, 12, ColorScheme::defaultScheme};
}

/// Times the two by turns, and reports `subject` with its ratio to `bare`.
void Compare(benchmark::State& state, const auto& subject, const auto& bare) {
  std::vector<double> subject_times, bare_times;
  for (auto _ : state) {
    bare_times.push_back(Time([&] { benchmark::DoNotOptimize(bare()); }));
    subject_times.push_back(Time([&] { benchmark::DoNotOptimize(subject()); }));
    state.SetIterationTime(subject_times.back() / 1e3);
  }
  state.counters["bare"] = Median(bare_times);
  state.counters["ratio"] = Median(subject_times) / Median(bare_times);
}

void CardExport(benchmark::State& state) {
  OffscreenGraphics graphics;
  const SamplePuzzle puzzle = Puzzle();
  const Image card = puzzle.Export(graphics.renderer);
  Compare(
      state, [&] { return EncodePng(puzzle.Export(graphics.renderer)).value(); },
      [&] { return EncodePng(card); });
}

void CardReading(benchmark::State& state) {
  OffscreenGraphics graphics;
  const std::string file = EncodePng(Puzzle().Export(graphics.renderer)).value();
  const auto read = [&] {
    return BinaryLevel::decode(ReadCardText(DecodeImage(file).value()).value()).value();
  };
  Compare(state, read, [&] { return DecodePng(file); });
}

BENCHMARK(CardExport)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CardReading)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorin
