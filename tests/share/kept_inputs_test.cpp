#include <gtest/gtest.h>

#include "../../fuzz/exercises.h"
#include "base/files.h"
#include "imaging/image_files.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

/// The seeds must get all the way to a level. The rest once did harm, and must now do none.
void Replay(const char* target, bool (*exercise)(std::string_view)) {
  for (const fs::path& path : fs::directory_iterator(fs::path(QUORIN_FUZZ_INPUTS) / target)) {
    std::error_code error;
    const bool is_level = exercise(ReadFile(path, error, kMaxImageFileBytes));
    EXPECT_FALSE(error) << path;
    EXPECT_TRUE(is_level || !path.filename().string().starts_with("seed-")) << path;
  }
}

TEST(KeptFuzzInputs, LevelCodes) { Replay("level_code", ExerciseLevelCode); }
TEST(KeptFuzzInputs, CardFiles) { Replay("card_file", ExerciseCardFile); }

}  // namespace
}  // namespace quorin
