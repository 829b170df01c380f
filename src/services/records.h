#pragma once

#include <string_view>

#include "base/ordered_set.h"
#include "catalogue/chapter.h"
#include "services/json_file_dataprovider.h"
#include "services/singleton_component.h"

namespace quorin {

/// The player's progress. Only the solved levels are stored, in m.dat in the data folder; which
/// chapters are complete follows from them.
class Records final : public SingletonComponent<Records> {
 public:
  static constexpr const char* kName = "Records";

  /// Reads the file.
  explicit Records(Node& node);

  /// The solved levels, oldest first.
  const OrderedSet<MapName>& mapNames() const { return map_names_; }
  /// The completed chapters.
  const OrderedSet<Chapter>& chapters() const { return chapters_; }

  bool IsSolved(const MapName& level) const { return map_names_.contains(level); }
  /// How many of the chapter's levels are solved.
  int Solves(const Chapter& chapter) const;
  /// The same as a share from 0 to 1.
  float completeness(const Chapter& chapter) const;
  /// Both hold for every chapter under `MySettings::godMod`.
  bool allSolved(const Chapter& chapter) const;
  bool IsUnlocked(const Chapter& chapter) const;

  // Changes. They reach the file with the next save.

  void Solved(const MapName& level);
  /// Counts the chapter as complete if all its levels are solved.
  void Rebuild(const Chapter& chapter);
  /// Works the completed chapters out afresh, and settles an unfinished tutorial: a player with a
  /// few levels starts over, one with more is let off.
  void RebuildAll();
  void CompleteChapter(const Chapter& chapter);
  void Reset();

  // The file.

  bool hasUncommited() const { return commits_ > 0; }
  /// Merges with what another copy of the game has saved since this one last read or wrote the
  /// file: the levels that it added are kept, those that it removed stay removed, and then come
  /// the levels solved here. The store takes on the result. If the write fails the changes stay
  /// uncommitted, and quitting tries once more.
  void Save();
  void SaveUncomited();
  /// Takes what can be made out of the file, which may be nothing.
  void Load();

  // For development.

  void LogRecords() const;
  void UnlockAll();
  /// Leaves exactly the tetragon levels solved, then `RebuildAll`.
  void TestReset();
  /// Forgets the chapter's levels and its completion, without counting that as a change.
  void RemoveChapter(const Chapter& chapter);
  /// Forgets the chapter's levels, but not its completion.
  void ResetChapter(const Chapter& chapter);
  /// The completed chapters, to and from a file of the data folder.
  void SaveChapters(std::string_view file_name);
  void LoadChapters(std::string_view file_name);

 private:
  void OnQuit() override;

  void SolveAll(const Chapter& chapter);
  void RebuildChapters();
  void SettleTutorial();
  bool SaveMapNames();
  OrderedSet<MapName> MergedWith(const JsonFileDataprovider::Strings& present) const;

  OrderedSet<MapName> map_names_;
  OrderedSet<Chapter> chapters_;
  /// The solved levels as this store last read or wrote them.
  OrderedSet<MapName> stored_;
  JsonFileDataprovider provider_;
  int commits_ = 0;
  bool save_failed_ = false;
};

}  // namespace quorin
