#pragma once

#include <string>

#include "engine/scene.h"

namespace quorin {

class AskNode;
class SightNode;
class StarsBlink;
struct Notification;

/// The settings: a main tab of buttons, the language grid, the question before a reset, and the
/// sight chooser one screen below.
class SettingsScene : public Component {
 public:
  enum class TabName { None, Settings, Language, Sight, Ask };

  struct Parts {
    Node& backButton;
    Node& settingsTab;
    Node& languageTab;
    SightNode& sightNode;
    AskNode& askNode;
    StarsBlink& stars;
  };

  /// Binds both answers of the question.
  SettingsScene(Node& node, Parts parts);

  TabName tab() const { return tab_; }

  /// To the main tab, and from there to the tree.
  void BackTap();
  void OpenLanguages() { ShowTab(TabName::Language); }
  void ResetTap();
  /// Forgets all progress and starts the game over.
  static void ResetData();
  static void GodModTap();
  static void TutorialTap();
  void SightTap();

 private:
  void OnFirstFrame() override;
  void OnFrame(float) override;

  void ShowTab(TabName tab);
  void UpdateTabs();
  Routine UpdateTabsSoon();
  void SightChanged(const Notification& notification);
  void updateSight();

  Parts parts_;
  TabName tab_ = TabName::Settings;
  /// The language that was seen last.
  std::string local_code_;
};

void BuildSettingsScene(Scene& scene);

}  // namespace quorin
