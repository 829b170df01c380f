/*
 * Keeps the best percent of each achievement and the best score of each leaderboard, in memory and
 * in a JSON file. A report can only raise a best, and its write is posted to the engine, where one
 * save covers whatever is unsaved by then. `unsaved_` stays set when a write fails, so the next
 * save tries again.
 */
#include "services/game_service.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "services/config.h"

namespace quorin {
namespace {

using Json = nlohmann::json;

constexpr const char* kFileName = "achievements.json";
constexpr const char* kPercentsKey = "achievements";
constexpr const char* kScoresKey = "scores";
constexpr std::int64_t kHighestScore = std::numeric_limits<std::int32_t>::max();

template <class T>
T Best(const std::map<std::string, T>& bests, const std::string& id) {
  const auto found = bests.find(id);
  return found == bests.end() ? 0 : found->second;
}

/// Whether `result` was a new best.
template <class T>
bool Improve(std::map<std::string, T>& bests, const std::string& id, T result) {
  // An id without an entry counts as 0 and the comparison is strict, so a first result of 0 leaves
  // no entry.
  const bool is_better = result > Best(bests, id);
  if (is_better) bests[id] = result;
  return is_better;
}

/// Improves `bests` by the numbers from 0 to `highest` of `stored[key]`. False if it held
/// anything else.
template <class T>
bool ReadBests(const Json& stored, const char* key, T highest, std::map<std::string, T>& bests) {
  const auto table = stored.find(key);
  if (table == stored.end() || !table->is_object()) return false;
  bool sound = true;
  for (const auto& [id, value] : table->items()) {
    // Anything but a number becomes -1, which the range check then refuses as it does other
    // negatives.
    const double number = value.is_number() ? value.template get<double>() : -1;
    const bool in_range = number >= 0 && number <= highest;
    // Good entries are taken even beside bad ones: with a `highest` of 100, a table of 50 and 400
    // keeps the 50 and still gives false. For whole-number bests a fraction is cut off, so 12.7
    // counts as 12.
    if (in_range) Improve(bests, id, static_cast<T>(number));
    sound &= in_range;
  }
  return sound;
}

/// Improves the bests by those in the text of a file. False if it is damaged.
bool ReadAll(std::string_view text, std::map<std::string, double>& percents,
             std::map<std::string, std::int64_t>& scores) {
  try {
    const Json stored = Json::parse(text);
    // Both tables are read before the results are joined, so damage in the percents does not cost
    // the scores.
    const bool percents_sound = ReadBests(stored, kPercentsKey, GameService::kComplete, percents);
    const bool scores_sound = ReadBests(stored, kScoresKey, kHighestScore, scores);
    return percents_sound && scores_sound;
  } catch (const Json::exception&) {
    return false;
  }
}

}  // namespace

GameService::GameService(Node& node)
    : SingletonComponent(node), file_(engine().platform().folders.data / kFileName) {
  Load();
}

void GameService::SignIn(std::function<void(SignInStatus)> done) {
  // The answer is posted and not given within the call, and it is a fixed local player.
  engine().Post(*this, [this, done = std::move(done)] {
    player_ = Player{"Player", "local"};
    done(SignInStatus::Success);
  });
}

void GameService::ReportProgress(const std::string& achievement_id, double percent,
                                 std::function<void(bool)> done) {
  // With `|=`, a report that brings nothing new does not hide an earlier best that still has to be
  // saved.
  unsaved_ |= Improve(percents_, achievement_id, percent);
  engine().Post(*this, [this, done = std::move(done)] {
    SaveChanges();
    // This is also true when the report was no new best and nothing is left to save.
    done(!unsaved_);
  });
}

void GameService::ReportScore(const std::string& leaderboard_id, std::int64_t score) {
  unsaved_ |= Improve(scores_, leaderboard_id, score);
  engine().Post(*this, [this] { SaveChanges(); });
}

double GameService::BestPercent(Achievement achievement) const {
  const auto id = AchievementExtension::GetString(achievement);
  return id ? Best(percents_, *id) : 0;
}

std::int64_t GameService::BestScore() const {
  return Best(scores_, Config::Packaged().leaderboardId);
}

void GameService::OnQuit() {
  // This is the last chance for a best whose posted save has not run or has failed.
  SaveChanges();
  SingletonComponent::OnQuit();
}

void GameService::Load() {
  try {
    const std::optional<std::string> text = file_.Read();
    // Bests that could be read from a damaged file are kept all the same.
    if (text && !ReadAll(*text, percents_, scores_)) {
      Log("GameService: {} is damaged", file_.path().string());
    }
  } catch (const std::exception& failure) {
    Log("GameService: cannot read {}: {}", kFileName, failure.what());
  }
}

void GameService::SaveChanges() {
  if (!unsaved_) return;
  // Another copy of the game may have saved bests of its own since, and the best of both count.
  decltype(percents_) percents;
  decltype(scores_) scores;
  const std::error_code error = file_.Write([&](auto present) -> std::optional<std::string> {
    // The copies start from this run's bests and are then improved by the file's: 40 here and 70
    // there gives 70. The members stay untouched until the write has succeeded.
    percents = percents_;
    scores = scores_;
    // If the present file is damaged, no new text is offered in its place.
    if (present && !ReadAll(*present, percents, scores)) return std::nullopt;
    const Json stored = {{kPercentsKey, percents}, {kScoresKey, scores}};
    return stored.dump(2) + "\n";
  });
  if (error) Log("GameService: cannot write {}: {}", file_.path().string(), error.message());
  unsaved_ = static_cast<bool>(error);
  if (!error) {
    // From here on this run also knows the bests that another copy had saved.
    percents_ = std::move(percents);
    scores_ = std::move(scores);
  }
}

}  // namespace quorin
