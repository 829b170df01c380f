/*
 * Runs the desktop services against a faked environment: scripts stand in for the dialog programs,
 * variables point the folders into a temporary directory, and SDL is told which audio driver to
 * use. The variables have to be set before the object under test is made or asked. What a test
 * cannot know at once, such as a dialog's answer or sound reaching a file, it polls for with
 * Eventually.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>

#include "base/files.h"
#include "base/log.h"
#include "base/resources.h"
#include "platform/file_dialog.h"
#include "platform/mixer_audio.h"
#include "platform/xdg_folders.h"
#include "support/eventually.h"
#include "support/scoped_variable.h"
#include "support/temporary_directory.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class Picking : public testing::Test {
 protected:
  // PATH holds nothing but the temporary folder, so a script can use only what the shell has built
  // in or what it names by its full path.
  void Install(const char* program, const std::string& script) {
    ASSERT_FALSE(ReplaceFile(folder / program, "#!/bin/sh\n" + script));
    fs::permissions(folder / program, fs::perms::owner_all);
  }

  // Two optionals are nested here: the outer one is empty while the dialog is open, and the file
  // inside is empty when the user cancelled. A dialog that does not answer in time makes value()
  // throw.
  std::optional<fs::path> Pick(const fs::path& start = "/") {
    FileDialog dialog;
    dialog.Open(start);
    return Eventually([&] { return dialog.Poll(); }).value().file;
  }

  // Has to stand before path, which is built from it.
  TemporaryDirectory folder;
  ScopedVariable path{"PATH", folder.path()};
};

TEST_F(Picking, WithoutADialogItSaysWhatToInstallAndCancels) {
  const LogCapture log;
  EXPECT_EQ(Pick(), std::nullopt);
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("install zenity or kdialog")));
}

TEST_F(Picking, ZenityComesBeforeKdialogAndNoShellReadsTheFolderName) {
  const fs::path album = fs::canonical(folder.path()) / "a $(b); 'c'";
  fs::create_directory(album);
  // The script puts a file name straight behind its second argument. The test passes only if the
  // folder arrives there with a slash at its end and with its quotes, spaces and $(b) untouched.
  Install("kdialog", R"(echo "$2card.png")");
  EXPECT_EQ(Pick(album), album / "card.png");

  // Kdialog is still installed, so this shows which one is preferred. A path is printed too, but
  // the exit status of 1 outweighs it.
  Install("zenity", "echo /cancelled.png; exit 1");
  EXPECT_EQ(Pick(album), std::nullopt);
}

TEST_F(Picking, AnOpenDialogBlocksNothingAndEndsWithTheGame) {
  // exec keeps the process id, so the id written by the shell is also that of the sleep.
  Install("zenity", R"(echo $$ > "$0.id"; exec /bin/sleep 1000)");
  std::string id;
  {
    FileDialog dialog;
    dialog.Open("/no/such/folder");
    std::error_code error;
    // The shell creates the file before it writes the id, so an empty file means to wait on.
    ASSERT_TRUE(Eventually(
        [&] { return !(id = ReadFile(folder / "zenity.id", error, kMaxSmallFileBytes)).empty(); }));
    EXPECT_FALSE(dialog.Poll());
  }
  // Signal 0 only asks whether the process exists. One that has ended but has not been waited for
  // would still count, so the dialog must also have collected it.
  EXPECT_EQ(kill(std::stoi(id), 0), -1);
}

TEST(Folders, TheEnvironmentComesFirstThenTheListThenTheDefaults) {
  const TemporaryDirectory home;
  // A relative path, an unset variable and an empty one all lead to the default.
  const ScopedVariable variables[]{{"HOME", home.path()},
                                   {"XDG_DATA_HOME", "relative"},
                                   {"XDG_CONFIG_HOME", std::nullopt},
                                   {"XDG_PICTURES_DIR", ""}};
  EXPECT_EQ(XdgFolders().data, home / ".local/share/quorin");
  EXPECT_EQ(XdgFolders().config, home / ".config/quorin");
  EXPECT_EQ(XdgFolders().pictures, home / "Pictures");

  // $HOME is replaced inside the quotes, and the line behind the # has no effect.
  ASSERT_FALSE(ReplaceFile(home / ".config/user-dirs.dirs",
                           "XDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n# XDG_PICTURES_DIR=\"/x\"\n"));
  EXPECT_EQ(XdgFolders().pictures, home / "Meine Bilder");

  const ScopedVariable chosen[]{{"XDG_DATA_HOME", "/data"}, {"XDG_PICTURES_DIR", "/photos"}};
  EXPECT_EQ(XdgFolders().data, "/data/quorin");
  EXPECT_EQ(XdgFolders().pictures, "/photos");
}

TEST(Mixer, WithoutADeviceItIsSilent) {
  const ScopedVariable driver("SDL_AUDIODRIVER", "none");
  // Stands before the mixer, so that it hears the message whichever call logs it. One line is
  // expected for all the calls together.
  const LogCapture log;
  MixerAudio audio;
  EXPECT_FALSE(audio.LoadClip(ResourcePath("sounds/buttonTap.ogg")));
  EXPECT_FALSE(audio.LoadMusic(ResourcePath("sounds/music.ogg")));
  audio.SetMusicVolume(1);
  audio.PlayMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("no audio device")));
}

TEST(Mixer, ClipsReachTheDeviceAndMusicPausesAndResumes) {
  const TemporaryDirectory folder;
  // SDL's disk driver writes the samples to a file instead of playing them.
  const ScopedVariable variables[]{{"SDL_AUDIODRIVER", "disk"},
                                   {"SDL_DISKAUDIOFILE", folder / "heard"}};
  MixerAudio audio;
  // Opening a pipe that has no writer blocks, so the loaders must turn it down without trying to
  // read it.
  ASSERT_EQ(mkfifo((folder / "pipe.ogg").c_str(), 0600), 0);
  EXPECT_FALSE(audio.LoadClip(folder / "missing.ogg"));
  EXPECT_FALSE(audio.LoadClip(folder / "pipe.ogg"));
  EXPECT_FALSE(audio.LoadMusic(folder / "pipe.ogg"));
  const AudioClip clip = audio.LoadClip(ResourcePath("sounds/buttonTap.ogg")).value();
  for (int i = 0; i < 40; ++i) audio.PlayClip(clip, 0.1f);
  EXPECT_TRUE(Eventually([&] {
    std::error_code error;
    // Silence is all zero bytes here, so one other byte proves that a clip was mixed in. The limit
    // is 4 GiB and needs the 64-bit type, as the shift would overflow an int.
    return ReadFile(folder / "heard", error, std::uint64_t{1} << 32).find_first_not_of('\0') !=
           std::string::npos;
  }));

  ASSERT_TRUE(audio.LoadMusic(ResourcePath("sounds/music.ogg")));
  // The second round begins by checking that the pause took hold, then that the music can go on.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.PlayMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.PauseMusic();
  }
}

}  // namespace
}  // namespace quorin
