#pragma once

#include <filesystem>

namespace quorin {

class Audio;
class Device;
class ImagePicker;
class Renderer;
class TextShaper;

/// Where the player's files are kept. None of the folders need exist yet.
struct UserFolders {
  std::filesystem::path data;
  std::filesystem::path config;
  std::filesystem::path pictures;
};

/// Everything a platform provides. It must outlive the engine.
struct Platform {
  Renderer& renderer;
  TextShaper& text_shaper;
  Audio& audio;
  ImagePicker& image_picker;
  Device& device;
  UserFolders folders;
};

}  // namespace quorin
