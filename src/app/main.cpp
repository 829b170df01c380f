/*
 * Runs the game in a window. Launch handles the command line and calls Play, which builds the
 * platform's parts, sets the engine on them and loops until the engine quits: input, one frame,
 * drawing, waiting.
 */
#include "app/launch.h"
#include "app/scene_table.h"
#include "platform/desktop_device.h"
#include "platform/event_pump.h"
#include "platform/file_dialog.h"
#include "platform/frame_pacer.h"
#include "platform/gl_renderer.h"
#include "platform/mixer_audio.h"
#include "platform/pango_text_shaper.h"
#include "platform/xdg_folders.h"

namespace quorin {
namespace {

/// Just enough for the game's clock to keep up with the real one.
constexpr int kMinimizedFrameRate = 10;

void Play(const Options& options) {
  // The order of these locals matters: they are destroyed in reverse, so the engine goes before
  // the renderer, the audio and the other parts it was given.
  Window window(options.size);
  GlRenderer renderer(window);
  PangoTextShaper text_shaper;
  MixerAudio audio;
  FileDialog file_dialog;
  DesktopDevice device;
  Engine engine({renderer, text_shaper, audio, file_dialog, device, XdgFolders()}, GameScenes(),
                window.pixel_size());
  StartGame(engine, options);

  EventPump events(window, engine);
  FramePacer pacer;
  // The first frame gets 0 seconds, and each later one what the pacer returned. A minimized window
  // skips drawing, yet its frames still run.
  for (float elapsed = 0; !engine.quitting();) {
    events.Pump();
    engine.RunFrame(elapsed);
    const bool is_seen = !window.IsMinimized();
    if (is_seen) renderer.Present(engine.Draw());
    elapsed = pacer.Wait(is_seen ? engine.target_frame_rate : kMinimizedFrameRate);
  }
}

}  // namespace
}  // namespace quorin

int main(int argc, char** argv) { return quorin::Launch("quorin", argc, argv, quorin::Play); }
