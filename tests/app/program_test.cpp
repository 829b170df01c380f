/*
 * Runs the built programs as child processes and judges them from outside, by exit status, output
 * and what appears on a virtual display. `Start` launches a shell command and `Run` also waits for
 * its end; the other helpers ask about the process started last, so one of these two has to come
 * first. Tests that need a window create a display and pass its name in the command.
 */
#include <gmock/gmock.h>

#include "app/virtual_display.h"
#include "base/files.h"
#include "support/eventually.h"
#include "support/temporary_directory.h"

namespace quorin {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// The built programs, each run in an empty home with no display and no audio device.
class Program : public testing::Test {
 protected:
  /// `command` is for the shell, where $quorin and $drive are the programs.
  void Start(const std::string& command) {
    // `env -i` clears the environment, so no display is known unless the command names one. The
    // programs' paths travel as variables, which spares the commands from quoting them. `exec
    // 2>&1` puts error messages into `output()` too.
    process_ =
        ChildProcess::Start({"env", "-i", "PATH=/usr/bin:/bin", "SDL_AUDIODRIVER=none",
                             "HOME=" + home.path().string(), "quorin=" QUORIN_PROGRAM,
                             "drive=" QUORIN_DRIVE_PROGRAM, "sh", "-c", "exec 2>&1;" + command});
  }
  std::optional<int> ExitStatus() {
    return Eventually([&] { return process_->Poll(); });
  }
  std::optional<int> Run(const std::string& command) {
    Start(command);
    return ExitStatus();
  }
  // Asks whether there is a status, not which one, so a successful exit with 0 counts as ended.
  bool HasEnded() { return process_->Poll().has_value(); }
  const std::string& output() const { return process_->output(); }

  // GoogleTest makes a new fixture for each test, so no test sees files that another left in its
  // home.
  TemporaryDirectory home;

 private:
  std::unique_ptr<ChildProcess> process_;
};

TEST_F(Program, StartsDrawsAndClosesDespiteBrokenPreferencesAndNoSound) {
  // An error code is false on success, so this asserts that the file was written. Its JSON stops
  // in the middle of a string.
  ASSERT_FALSE(ReplaceFile(home / ".config/quorin/preferences.json", "{\"broken"));
  const VirtualDisplay display;
  ASSERT_EQ(display.CenterPixel(), 0xFFFFFFu);

  Start("DISPLAY=" + display.name() + R"( exec "$quorin" --scene ExitScene --size 320x200)");
  // The display starts out white, so a black centre proves that the program has drawn. Waiting for
  // its end as well lets an early exit fail at the next line, with its output, instead of using up
  // the wait.
  ASSERT_TRUE(Eventually([&] { return HasEnded() || display.CenterPixel() == 0; }));
  ASSERT_FALSE(HasEnded()) << output();
  display.AskToClose(display.FindWindow("Quorin").value());
  EXPECT_EQ(ExitStatus(), 0) << output();
}

TEST_F(Program, InstalledAndThenMovedItRunsInAWindowThatMatchesItsDesktopEntry) {
  // The steps are chained with `&&`, so the first that fails decides the status. The new folder
  // name has a space in it, which also tests paths that need quoting.
  ASSERT_EQ(Run("cd && '" QUORIN_CMAKE "' --install '" QUORIN_BUILD "' --prefix ~/installed"
                R"( && mv installed "moved here" && cd "moved here/share")"
                " && diff -r quorin '" QUORIN_BUILD "/share/quorin/'"
                " && desktop-file-validate applications/quorin.desktop"
                " && test -s icons/hicolor/scalable/apps/quorin.svg"),
            0)
      << output();

  const VirtualDisplay display;
  Start("DISPLAY=" + display.name() + R"( exec "$HOME/moved here/bin/quorin" --scene ExitScene)");
  ASSERT_TRUE(Eventually([&] { return HasEnded() || display.CenterPixel() == 0; }));
  ASSERT_FALSE(HasEnded()) << output();
  const VirtualDisplay::WindowId window = display.FindWindow("Quorin").value();
  EXPECT_TRUE(display.HasIcon(window)) << "The assets were not found";
  std::error_code error;
  // Desktops use this entry to match a window to its launcher, so it must equal the class that the
  // window really has.
  EXPECT_THAT(
      ReadFile(home / "moved here/share/applications/quorin.desktop", error, kMaxSmallFileBytes),
      HasSubstr("\nStartupWMClass=" + display.ClassOf(window) + "\n"));
  display.AskToClose(window);
  EXPECT_EQ(ExitStatus(), 0) << output();
}

TEST_F(Program, WithoutADisplayOrWithoutGlItSaysSoInOneLine) {
  EXPECT_EQ(Run(R"("$quorin")"), 1);
  EXPECT_THAT(output(), MatchesRegex("quorin: there is no display[^\n]*\n"));
  // SDL's dummy driver gets past the missing display, so the run fails at OpenGL instead.
  EXPECT_EQ(Run(R"(SDL_VIDEODRIVER=dummy "$quorin")"), 1);
  // The pattern has to match the whole output, so a second line would fail the test.
  EXPECT_THAT(output(), MatchesRegex("quorin: OpenGL ES 3 is not available[^\n]*\n"));
}

TEST_F(Program, ABadCommandLineGetsTheUsage) {
  // In turn: an unknown option, an unknown scene, a missing value, a missing height, a zero width,
  // trailing text, and a number too large for 32 bits.
  for (const std::string arguments : {"--fast", "--scene Nowhere", "--scene", "--size 12",
                                      "--size 0x5", "--size 5x5x", "--size 99999999999x5"}) {
    EXPECT_EQ(Run(R"("$quorin" )" + arguments), 2) << arguments;
    EXPECT_THAT(output(), HasSubstr("Usage: quorin")) << arguments;
  }
}

TEST_F(Program, HelpAndVersionNeedNoDisplay) {
  // No command here sets `DISPLAY`, so these options have to be answered before a window is
  // opened.
  EXPECT_EQ(Run(R"("$quorin" --help)"), 0);
  EXPECT_THAT(output(), HasSubstr("ExitScene"));
  EXPECT_EQ(Run(R"("$quorin" --version)"), 0);
  EXPECT_THAT(output(), MatchesRegex("quorin [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST_F(Program, TheDriverAnswersEachLineWithoutADisplay) {
  EXPECT_EQ(
      Run(R"(printf 'run 0.05\njump\nstate' | "$drive" --scene ExitScene --size 100x60 2>/dev/null)"),
      0);
  EXPECT_THAT(output(), testing::StartsWith(R"({"scene":"ExitScene","quit":false}
{"error":"unknown command: jump"}
{"scene":"ExitScene","quit":false,"nodes":[{"name":"Main Camera","x":50.0,"y":30.0})"));
}

}  // namespace
}  // namespace quorin
