#pragma once

#include "catalogue/chapter.h"
#include "model/sight.h"

/// The player's choices, other than language and sound.
namespace quorin::MySettings {

/// The regular sight unless another is stored.
Sight sight();
/// Stores the sight and posts it as the notification "sight".
void set_sight(const Sight& sight);

/// The colours to draw in: those of the player's sight if it has any, else the screen's `own`.
ColorScheme SightSchemeOr(const ColorScheme& own);

/// Remembers the chapter chosen last. One that is not in `TheGame::chapters` is not remembered.
void SaveChaptersIndex(const Chapter& chapter);
void SaveChaptersIndex(int index);
/// 0 unless a number is stored. It may lie outside `TheGame::chapters`.
int LoadChaptersIndex();

/// A developer's switch: every chapter counts as open and complete. It ends with the run.
bool godMod();
void set_godMod(bool on);

}  // namespace quorin::MySettings
