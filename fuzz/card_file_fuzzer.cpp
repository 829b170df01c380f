#include <zlib.h>

#include "exercises.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  quorin::ExerciseCardFile({data, size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

/// Mutates as usual, then mends the checksums of a PNG, at which most mutants would else stop.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned /*seed*/) {
  constexpr std::size_t kSignature = 8;
  constexpr std::size_t kField = 4;  // A chunk is length, type, payload, checksum.
  size = LLVMFuzzerMutate(data, size, max_size);
  if (size == 0 || data[0] != 0x89) return size;

  for (std::size_t chunk = kSignature; chunk + 3 * kField <= size;) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < kField; ++i) length = length << 8 | data[chunk + i];
    const std::size_t next = chunk + length + 3 * kField;
    if (next > size) break;
    const uLong checksum = crc32(0, data + chunk + kField, kField + length);
    for (std::size_t i = 0; i < kField; ++i) data[next - 1 - i] = checksum >> 8 * i & 0xff;
    chunk = next;
  }
  return size;
}
