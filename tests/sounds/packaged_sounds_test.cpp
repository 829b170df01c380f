/*
 * Decodes the packaged Ogg files and checks their loudness and their edges, so that effects start
 * and stop without a click and the music can repeat without a seam. `Decode` gives one list of
 * samples for each of two channels, and the tests measure each channel by itself. A file that
 * cannot be opened or has the wrong format yields empty lists, which the first assertion on each
 * channel catches.
 */
#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/resources.h"

namespace quorin {
namespace {

constexpr std::size_t kSampleRate = 44100;
/// 54 dB below full scale.
constexpr float kHush = 0.002f;

using Channels = std::array<std::vector<float>, 2>;

/// Empty unless the file is stereo at the mixer's rate.
Channels Decode(const std::string& name) {
  Channels channels;
  OggVorbis_File file;
  if (ov_fopen(ResourcePath("sounds/" + name + ".ogg").c_str(), &file) != 0) return channels;
  const vorbis_info& info = *ov_info(&file, -1);
  if (info.channels == 2 && info.rate == kSampleRate) {
    float** decoded = nullptr;
    // The count is 0 at the end and negative on an error, and both stop the loop. The buffers
    // belong to the decoder, so the samples are copied before the next call.
    for (long count; (count = ov_read_float(&file, &decoded, 4096, nullptr)) > 0;) {
      for (int c : {0, 1}) channels[c].insert(channels[c].end(), decoded[c], decoded[c] + count);
    }
  }
  ov_clear(&file);
  return channels;
}

// Needs at least one sample, because the minimum and maximum of an empty range are undefined.
float Peak(std::span<const float> samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max(-low, high);
}

TEST(PackagedSounds, EffectsAreAudibleLeaveHeadroomAndBeginAndEndInSilence) {
  for (const char* name : {"buttonTap", "start", "cardArrive", "cardStayVisible", "cardStayHidden",
                           "finishContours", "flipCardAnimation", "rotateCard", "cardShowAnimation",
                           "cardHideAnimation", "cardDragStart", "cardDragEnd", "locked"}) {
    SCOPED_TRACE(name);
    for (const std::vector<float>& samples : Decode(name)) {
      ASSERT_FALSE(samples.empty());
      EXPECT_GT(Peak(samples), 0.03f);
      EXPECT_LT(Peak(samples), 0.6f);
      EXPECT_NEAR(samples.front(), 0, kHush);
      EXPECT_LT(Peak(std::span(samples).last(kSampleRate / 100)), kHush);
    }
  }
}

TEST(PackagedSounds, MusicIsQuietAndLoopsWithNeitherClickNorGap) {
  for (const std::vector<float>& samples : Decode("music")) {
    ASSERT_GE(samples.size(), 60 * kSampleRate);
    EXPECT_LT(Peak(samples), 0.2f);
    EXPECT_NEAR(samples.front(), 0, kHush);

    // The first sample lies where the last two were heading.
    const float heading = 2 * samples.back() - samples[samples.size() - 2];
    // A quarter of `kHush` is 0.0005, so the step across the seam is held tighter than the level
    // itself.
    EXPECT_NEAR(samples.front(), heading, kHush / 4);

    const float before = Peak(std::span(samples).last(kSampleRate / 20));
    const float after = Peak(std::span(samples).first(kSampleRate / 20));
    EXPECT_GT(before, kHush);
    // The 50 ms on either side of the seam may differ in peak by 40 percent at most.
    EXPECT_NEAR(after / before, 1, 0.4);
  }
}

}  // namespace
}  // namespace quorin
