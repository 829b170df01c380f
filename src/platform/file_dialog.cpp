/*
 * Runs a file chooser as a child process and takes the chosen path from its output. `Open` starts
 * it; `Poll` gives nothing while it runs, then one answer, and drops the process.
 */
#include "platform/file_dialog.h"

#include "base/log.h"

namespace quorin {

void FileDialog::Open(const std::filesystem::path& folder) {
  const std::string patterns = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
  std::error_code missing;
  const std::filesystem::path real = std::filesystem::canonical(folder, missing);
  // Joining an empty path adds a trailing slash, which marks the start as a folder to look inside.
  const std::string start = missing ? "./" : (real / "").string();

  dialog_ = ChildProcess::Start({"zenity", "--file-selection", "--filename=" + start,
                                 "--file-filter=PNG, JPEG | " + patterns});
  if (!dialog_) dialog_ = ChildProcess::Start({"kdialog", "--getopenfilename", start, patterns});
  if (!dialog_) Log("There is no file dialog to choose a picture with: install zenity or kdialog");
}

std::optional<ImagePicker::Answer> FileDialog::Poll() {
  if (!dialog_) return Answer{};
  const std::optional<int> status = dialog_->Poll();
  if (!status) return std::nullopt;

  std::string file = dialog_->output();
  dialog_.reset();
  // Only one newline goes, since a file name may itself end in one.
  if (file.ends_with('\n')) file.pop_back();
  return *status == 0 && !file.empty() ? Answer{file} : Answer{};
}

}  // namespace quorin
