#pragma once

#include "imaging/image.h"

namespace quorin {

/// `image`, which is not empty, at another size. It is smooth whether it grows or shrinks.
Image Resized(const Image& image, int width, int height);

}  // namespace quorin
