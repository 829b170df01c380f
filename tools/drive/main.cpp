/*
 * Plays the game from a script: starts it offscreen, runs a first frame, then answers each line of
 * standard input with one line until the input ends.
 */
#include <iostream>

#include "app/launch.h"
#include "app/scene_table.h"
#include "drive/protocol.h"
#include "platform/offscreen_graphics.h"
#include "platform/xdg_folders.h"

namespace quorin {
namespace {

void Drive(const Options& options) {
  OffscreenGraphics graphics;
  Driver driver(graphics.renderer, graphics.text_shaper, XdgFolders(), GameScenes(), options.size);
  StartGame(driver.engine, options);
  driver.Frame();
  for (std::string command; std::getline(std::cin, command);) {
    // `std::endl` flushes, so a script waiting on a pipe gets its answer.
    std::cout << Execute(driver, command) << std::endl;
  }
}

}  // namespace
}  // namespace quorin

int main(int argc, char** argv) {
  return quorin::Launch("quorin-drive", argc, argv, quorin::Drive);
}
