/*
 * Encodes a track as Ogg Vorbis in memory. Samples go into the encoder in chunks and come out as
 * packets, which gather in the Ogg stream until they are flushed as pages into one string.
 * Construction writes the headers, the samples must follow in order, and a final `Finish` closes
 * the stream and moves the string out.
 */
#include "synth/ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace quorin::synth {
namespace {

constexpr float kQuality = 0.8f;
constexpr std::size_t kChunkSamples = 4096;
/// Usually random; fixed, so that the same sound gives the same file.
constexpr int kSerialNumber = 1;

class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, kQuality) != 0) {
      // The destructor does not run when a constructor throws, so `info_` is cleared here.
      vorbis_info_clear(&info_);
      throw std::runtime_error("the Vorbis encoder refuses its settings");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, kSerialNumber);
    WriteHeaders();
  }

  // The block and the analysis state lean on `info_`, so it goes last.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void Write(const Track& track, std::size_t start, int count) {
    float** buffer = vorbis_analysis_buffer(&state_, count);
    for (const Wave& channel : track.channels) std::copy_n(&channel[start], count, *buffer++);
    Analyse(count);
  }

  std::string Finish() {
    Analyse(0);
    WritePages();
    return std::move(bytes_);
  }

 private:
  void WriteHeaders() {
    vorbis_comment no_comment{};
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &no_comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // The sound must begin on a page of its own.
    WritePages();
  }

  /// Takes in `count` buffered samples; none ends the stream.
  void Analyse(int count) {
    vorbis_analysis_wrote(&state_, count);
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      ogg_packet packet;
      // Variable bitrate lets the packet be taken straight from the analysis, with no
      // bitrate-management step between.
      vorbis_analysis(&block_, &packet);
      ogg_stream_packetin(&stream_, &packet);
    }
  }

  void WritePages() {
    for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

std::string EncodeOgg(const Track& track) {
  Encoder encoder;
  // 10,000 samples go in as 4096, 4096 and 1808. An empty track skips the loop, as a count of 0
  // would end the stream.
  for (std::size_t start = 0; start < track.size(); start += kChunkSamples) {
    encoder.Write(track, start, static_cast<int>(std::min(kChunkSamples, track.size() - start)));
  }
  return encoder.Finish();
}

}  // namespace quorin::synth
