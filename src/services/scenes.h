#pragma once

#include <memory>

#include "catalogue/chapter.h"

namespace quorin {

class Model;
class MutableModel;

/// Every change of scene, and all that one scene hands to the next. A load takes place when the
/// next frame starts.
namespace Scenes {

inline constexpr const char* TreeKey = "TreeScene";
inline constexpr const char* ChaptersKey = "ChaptersScene";
inline constexpr const char* InterChapterKey = "InterChapterScene";
inline constexpr const char* GameKey = "GameScene";
inline constexpr const char* WishlistKey = "WishlistScene";
inline constexpr const char* SettingsKey = "SettingsScene";
inline constexpr const char* EditorChapterScene = "EditorChapterScene";
inline constexpr const char* EditorScene = "EditorScene";
inline constexpr const char* ExitKey = "ExitScene";
inline constexpr const char* IntroKey = "Intro";

// What was handed over last. Nothing clears it.

/// Whether the tutorial offers a way out to the settings, in place of the choice of language.
bool tutorialCanClose();
/// The chapter that the screen between chapters introduces.
Chapter chapter();
/// The puzzle to play or edit; `GetTestModel` before the first hand-over. Never null.
std::shared_ptr<Model> model();

/// Lets the play scene and the editor be opened directly.
std::shared_ptr<MutableModel> GetTestModel();

void LoadTree();
void LoadChapters();
void LoadChapterInter(const Chapter& chapter);
void LoadGame(std::shared_ptr<Model> model);
/// Starts the chapter's first level. Does nothing if it has none.
void LoadGame(const Chapter& chapter, bool inTutorialCanClose);
void LoadEditor(std::shared_ptr<MutableModel> model);
void LoadEditorChapter();
void LoadWhishlist();
void LoadSettings();
void LoadIntro();
void LoadExit();

}  // namespace Scenes
}  // namespace quorin
