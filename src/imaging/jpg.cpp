#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// After <cstdio>: it uses FILE and size_t without including anything.
#include <jpeglib.h>

#include "imaging/image_files.h"

// libjpeg reports an error by jumping back to `setjmp`. So the functions that call it own nothing:
// what they work on lives in their callers, whose destructors still run.

namespace quorin {
namespace {

/// Real progressive files have about ten. Each one costs a pass over the picture and a few bytes.
constexpr int kMaxScans = 64;

struct Errors : jpeg_error_mgr {
  Errors() {
    jpeg_std_error(this);
    error_exit = [](j_common_ptr jpeg) { std::longjmp(static_cast<Errors*>(jpeg->err)->jump, 1); };
    output_message = [](j_common_ptr) {};
  }

  std::jmp_buf jump;
};

void LimitScans(j_common_ptr jpeg) {
  if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > kMaxScans) {
    jpeg->err->error_exit(jpeg);
  }
}

struct Reader {
  ~Reader() { jpeg_destroy_decompress(&jpeg); }

  bool Read(std::string_view bytes, Image& image) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg.progress = &progress;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (std::uint64_t{jpeg.image_width} * jpeg.image_height > kMaxImagePixels) return false;

    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    image = Image(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    for (int y = 0; y < image.height; ++y) {
      auto row = reinterpret_cast<JSAMPROW>(&image.at(0, y));
      jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
  }

  Errors errors;
  jpeg_progress_mgr progress{.progress_monitor = LimitScans};
  jpeg_decompress_struct jpeg{.err = &errors};
};

struct Writer {
  ~Writer() {
    jpeg_destroy_compress(&jpeg);
    std::free(bytes);
  }

  bool Write(const Image& image, int quality) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_compress(&jpeg);
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = sizeof(Color32);
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height; ++y) {
      auto row = reinterpret_cast<JSAMPROW>(const_cast<Color32*>(&image.at(0, y)));
      jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    return true;
  }

  Errors errors;
  jpeg_compress_struct jpeg{.err = &errors};
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
};

}  // namespace

std::optional<Image> DecodeJpg(std::string_view bytes) {
  Image image;
  if (!Reader().Read(bytes, image)) return std::nullopt;
  return image;
}

std::optional<std::string> EncodeJpg(const Image& image, int quality) {
  Writer writer;
  if (!writer.Write(image, quality)) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(writer.bytes), writer.size);
}

}  // namespace quorin
