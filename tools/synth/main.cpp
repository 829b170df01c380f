/*
 * Renders the effects, then the music, and writes each as an Ogg Vorbis file into the folder named
 * on the command line. The first exception ends the run with a logged message; files written
 * before it stay.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "synth/effects.h"
#include "synth/music.h"
#include "synth/ogg.h"

namespace quorin::synth {
namespace {

void Save(const Track& track, const std::filesystem::path& folder, std::string_view name) {
  const auto path = (folder / name).replace_extension("ogg");
  if (const std::error_code error = ReplaceFile(path, EncodeOgg(track))) {
    throw std::system_error(error, path.string());
  }
}

void SaveAll(const std::filesystem::path& folder) {
  for (const Effect& effect : RenderEffects()) Save(effect.track, folder, effect.name);
  Save(RenderMusic(), folder, "music");
}

}  // namespace
}  // namespace quorin::synth

int main(int argc, char** argv) {
  // A leading dash is taken for an option, so `--help` prints the usage.
  if (argc != 2 || argv[1][0] == '-') {
    quorin::Log("Usage: quorin-synth FOLDER   writes the game's effects and music there");
    return EXIT_FAILURE;
  }
  try {
    quorin::synth::SaveAll(argv[1]);
  } catch (const std::exception& error) {
    quorin::Log("quorin-synth: {}", error.what());
    return EXIT_FAILURE;
  }
}
