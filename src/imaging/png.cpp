#include <png.h>

#include <csetjmp>

#include "imaging/image_files.h"

// libpng reports an error by jumping back to `setjmp`. So the functions that call it own nothing:
// what they work on lives in their callers, whose destructors still run.

namespace quorin {
namespace {

[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

void TakeBytes(png_structp png, png_bytep to, std::size_t count) {
  auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
  if (count > rest.size()) png_error(png, "The file is cut short");
  rest.remove_prefix(rest.copy(reinterpret_cast<char*>(to), count));
}

void AppendBytes(png_structp png, png_bytep from, std::size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(from), count);
}

bool Read(png_structp png, png_infop info, std::string_view& bytes, Image& image) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &bytes, TakeBytes);
  // Only the pixels matter, and compressed comments can unpack to gigabytes.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
  const std::uint64_t width = png_get_image_width(png, info);
  const std::uint64_t height = png_get_image_height(png, info);
  if (width * height > kMaxImagePixels) return false;

  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);

  image = Image(static_cast<int>(width), static_cast<int>(height));
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < image.height; ++y) {
      png_read_row(png, reinterpret_cast<png_bytep>(&image.at(0, y)), nullptr);
    }
  }
  return true;
}

bool Write(png_structp png, png_infop info, const Image& image, std::string& bytes) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &bytes, AppendBytes, [](png_structp) {});
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Our pictures are flat colour: trying all five filters on each row costs time and gains nothing.
  png_set_filter(png, PNG_FILTER_TYPE_DEFAULT, PNG_FILTER_UP);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    png_write_row(png, reinterpret_cast<png_const_bytep>(&image.at(0, y)));
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

std::optional<Image> DecodePng(std::string_view bytes) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  png_infop info = png_create_info_struct(png);
  Image image;
  const bool read = info && Read(png, info, bytes, image);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) return std::nullopt;
  return image;
}

std::optional<std::string> EncodePng(const Image& image) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  png_infop info = png_create_info_struct(png);
  std::string bytes;
  const bool written = info && Write(png, info, image, bytes);
  png_destroy_write_struct(&png, &info);
  if (!written) return std::nullopt;
  return bytes;
}

}  // namespace quorin
