/*
 * Passes each input to ExerciseLevelCode, whether or not it yields a level.
 */
#include "exercises.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  quorin::ExerciseLevelCode({data, size});
  return 0;
}
