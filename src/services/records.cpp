/*
 * Holds the solved levels in memory and derives the completed chapters from them. Changes count up
 * commits_, and a save merges them with the list then on disk, using stored_, the levels as last
 * read or written, to tell local changes from those of another copy. If the merged set differs
 * from the one in memory, it replaces that one and the chapters are worked out again.
 */
#include "services/records.h"

#include <algorithm>
#include <stdexcept>

#include "base/list_extensions.h"
#include "base/log.h"
#include "catalogue/the_game.h"
#include "services/my_settings.h"

namespace quorin {
namespace {

constexpr std::string_view kMapNamesFileName = "m.dat";
constexpr int kSolvesToOpenEditor = 5;
/// Nobody gets this far within the tutorial, so such progress is worth keeping.
constexpr std::size_t kSolvesBeyondTutorial = 4;

std::filesystem::path DataFile(std::string_view name) {
  return Engine::Current().platform().folders.data / name;
}

/// The levels of the keys, without those that name none.
OrderedSet<MapName> LevelsOf(const JsonFileDataprovider::Strings& keys) {
  OrderedSet<MapName> levels;
  for (const std::string& key : keys) {
    try {
      // A malformed key costs only itself, and the rest of the list is still read.
      levels.Insert(MapName::FromKey(key));
    } catch (const std::invalid_argument& malformed) {
      Log("Records: skipped a {}", malformed.what());
    }
  }
  return levels;
}

void LogAll(std::string_view title, const auto& items) {
  std::string line = fmt::format("{} {}: ", title, items.size());
  for (const auto& item : items) line += item.ToString() + ", ";
  LogLine(line);
}

}  // namespace

Records::Records(Node& node) : SingletonComponent(node) { Load(); }

int Records::Solves(const Chapter& chapter) const {
  return std::ranges::count_if(chapter.mapNames(),
                               [&](const MapName& level) { return IsSolved(level); });
}

float Records::completeness(const Chapter& chapter) const {
  // With 3 of 12 levels solved this is 0.25. The lower bound of 1 makes a chapter without levels 0
  // instead of a division by zero.
  return Solves(chapter) / std::max<float>(chapter.mapNames().size(), 1);
}

bool Records::allSolved(const Chapter& chapter) const {
  return MySettings::godMod() || chapters_.contains(chapter);
}

bool Records::IsUnlocked(const Chapter& chapter) const {
  if (MySettings::godMod()) return true;
  // All the keys must be complete, and a chapter without keys passes straight through. The editor
  // also needs 5 solved levels of the tetragon chapter.
  for (const Chapter& key : chapter.keysToUnlock()) {
    if (!chapters_.contains(key)) return false;
  }
  return chapter != Chapter::editor || Solves(Chapter::tetragon) >= kSolvesToOpenEditor;
}

// Counts as a change even if the level was solved before. It does not touch chapters_, so a caller
// that wants the chapter completed calls Rebuild afterwards.
void Records::Solved(const MapName& level) {
  map_names_.Insert(level);
  ++commits_;
}

void Records::Rebuild(const Chapter& chapter) {
  // A chapter without levels compares 0 with 0 and so counts as complete. This only ever adds a
  // chapter; taking one out needs RebuildChapters.
  if (Solves(chapter) == std::ssize(chapter.mapNames())) chapters_.Insert(chapter);
}

void Records::RebuildAll() {
  RebuildChapters();
  SettleTutorial();
}

void Records::RebuildChapters() {
  chapters_.clear();
  for (const Chapter& chapter : TheGame::chapters()) Rebuild(chapter);
  Rebuild(Chapter::tutorial);
}

void Records::SettleTutorial() {
  // Needs chapters_ to be up to date, which is why RebuildAll calls RebuildChapters first. With no
  // solved level there is nothing to settle.
  if (allSolved(Chapter::tutorial) || map_names_.empty()) return;
  // With 3 solved levels the player starts over; with 4 the tutorial's levels are added as solved.
  // Either way the result can reach the file with the next save.
  map_names_.size() < kSolvesBeyondTutorial ? Reset() : CompleteChapter(Chapter::tutorial);
}

void Records::CompleteChapter(const Chapter& chapter) {
  SolveAll(chapter);
  chapters_.Insert(chapter);
}

void Records::SolveAll(const Chapter& chapter) {
  for (const MapName& level : chapter.mapNames()) Solved(level);
}

void Records::Reset() {
  map_names_.clear();
  chapters_.clear();
  ++commits_;
}

void Records::Save() {
  save_failed_ = !SaveMapNames();
  // After a failure commits_ keeps its count, so SaveUncomited will try again.
  if (!save_failed_) commits_ = 0;
}

bool Records::SaveMapNames() {
  OrderedSet<MapName> merged;
  const auto merge = [&](const std::optional<JsonFileDataprovider::Strings>& present) {
    // Without a usable list on disk there is nothing to merge with, and the levels in memory are
    // written whole.
    merged = present ? MergedWith(*present) : map_names_;
    return ListExtensions::Map(merged, [](const MapName& level) { return level.AsKey(); });
  };
  // Returning here leaves stored_ and map_names_ alone, so the next attempt still compares with
  // the right base.
  if (!provider_.Save(merge, DataFile(kMapNamesFileName))) return false;

  stored_ = merged;
  if (merged != map_names_) {
    map_names_ = std::move(merged);
    // RebuildAll would also settle the tutorial, and could thereby reset the progress just saved.
    RebuildChapters();
  }
  return true;
}

// Say stored_ holds A and B, memory holds A and C, and the disk now holds A, B and D. B was
// removed here and is dropped, D was added by another copy and stays, and C was solved here and
// comes last: A, D, C. A level of stored_ that the disk no longer has is not brought back.
OrderedSet<MapName> Records::MergedWith(const JsonFileDataprovider::Strings& present) const {
  OrderedSet<MapName> merged;
  for (const MapName& level : LevelsOf(present)) {
    const bool removed_here = stored_.contains(level) && !IsSolved(level);
    if (!removed_here) merged.Insert(level);
  }
  for (const MapName& level : map_names_) {
    const bool solved_here = !stored_.contains(level);
    if (solved_here) merged.Insert(level);
  }
  return merged;
}

void Records::SaveUncomited() {
  if (hasUncommited()) Save();
}

void Records::Load() {
  // Taken before RebuildAll, which may reset or add levels, so that these count as changes against
  // the file in the next merge.
  stored_ = LevelsOf(provider_.Load(DataFile(kMapNamesFileName)));
  map_names_ = stored_;
  RebuildAll();
}

void Records::OnQuit() {
  if (save_failed_) Save();
  SingletonComponent::OnQuit();
}

void Records::LogRecords() const {
  LogAll("Chapters", chapters_);
  LogAll("Maps", map_names_);
}

void Records::UnlockAll() {
  for (const Chapter& chapter : TheGame::chapters()) SolveAll(chapter);
  RebuildAll();
}

void Records::TestReset() {
  map_names_.clear();
  for (const MapName& level : Chapter::tetragon.mapNames()) map_names_.Insert(level);
  RebuildAll();
}

void Records::RemoveChapter(const Chapter& chapter) {
  for (const MapName& level : chapter.mapNames()) map_names_.Erase(level);
  chapters_.Erase(chapter);
}

void Records::ResetChapter(const Chapter& chapter) {
  for (const MapName& level : chapter.mapNames()) commits_ += map_names_.Erase(level);
}

void Records::SaveChapters(std::string_view file_name) {
  // This overload replaces the file's list without merging.
  provider_.Save(
      ListExtensions::Map(chapters_, [](const Chapter& chapter) { return chapter.value; }),
      DataFile(file_name));
}

void Records::LoadChapters(std::string_view file_name) {
  // What is loaded lasts until the next RebuildChapters, which clears it and goes by the solved
  // levels again.
  chapters_.clear();
  for (const std::string& id : provider_.Load(DataFile(file_name))) chapters_.Insert({id});
}

}  // namespace quorin
