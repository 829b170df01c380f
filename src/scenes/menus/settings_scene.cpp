/*
 * Runs the settings around one value, the current tab: taps change it, and `UpdateTabs` switches
 * the nodes on and off to match. A change of language is noticed by comparing codes each frame, a
 * change of sight arrives as a notification and recolours the screen. The back button, the
 * tutorial and a confirmed reset lead away to other scenes.
 */
#include "scenes/menus/settings_scene.h"

#include "base/log.h"
#include "gameplay/notification_center.h"
#include "interface/ask_node.h"
#include "interface/scene_kit.h"
#include "scenes/common/menu_scheme.h"
#include "scenes/common/sight_node.h"
#include "scenes/common/stars_blink.h"
#include "services/localize.h"
#include "services/records.h"
#include "services/scenes.h"
#include "services/sfx.h"

namespace quorin {
namespace {

/// How long the grid stays after a switch, for the player to see the marks move.
constexpr float kGridLingers = 0.1f;

}  // namespace

// `parts_` holds references, so the nodes and components in it must live as long as this component
// is in use.
SettingsScene::SettingsScene(Node& node, Parts parts)
    : Component(node), parts_(parts), local_code_(Localize::Instance()->code()) {
  parts_.askNode.onOk.AddListener(ResetData);
  parts_.askNode.onCancel.AddListener([this] { ShowTab(TabName::Settings); });
}

void SettingsScene::OnFirstFrame() {
  UpdateTabs();
  updateSight();
  // Registered after the first colouring, which `updateSight` has just done directly.
  Keep(NotificationCenter::Default().AddObserver(
      Notification::sight,
      [this](const Notification& notification) { SightChanged(notification); }));
}

void SettingsScene::OnFrame(float) {
  const std::string& code = Localize::Instance()->code();
  if (code == local_code_) return;
  // Stored before the tab is checked, so that a change seen on another tab is not taken for a new
  // one in the next frame.
  local_code_ = code;
  if (tab_ == TabName::Settings) return;
  // The value changes at once and the nodes follow after the pause. A back tap in between
  // therefore counts as one from the main tab.
  tab_ = TabName::Settings;
  StartRoutine(UpdateTabsSoon());
}

void SettingsScene::BackTap() {
  Sfx::ButtonTap();
  if (tab_ == TabName::Settings) return Scenes::LoadTree();
  ShowTab(TabName::Settings);
}

void SettingsScene::ResetTap() {
  Log("ResetDialog");
  ShowTab(TabName::Ask);
}

// The emptied records are saved before the intro loads.
void SettingsScene::ResetData() {
  Records& records = *Records::Instance();
  records.Reset();
  records.SaveUncomited();
  Scenes::LoadIntro();
}

void SettingsScene::GodModTap() { MySettings::set_godMod(!MySettings::godMod()); }

void SettingsScene::TutorialTap() {
  Sfx::ButtonTap();
  Scenes::LoadGame(Chapter::tutorial, true);
}

// The current tab stays as it is, so nothing has to be restored when the chooser closes. The
// scheme must be set before `UpdateSheme` applies it.
void SettingsScene::SightTap() {
  Sfx::ButtonTap();
  parts_.sightNode.scheme = ColorScheme::hexagonScheme;
  parts_.sightNode.UpdateSheme();
  parts_.sightNode.Open();
}

void SettingsScene::ShowTab(TabName tab) {
  tab_ = tab;
  UpdateTabs();
}

void SettingsScene::UpdateTabs() {
  if (tab_ == TabName::Sight) return;
  parts_.backButton.set_active(tab_ == TabName::Settings || tab_ == TabName::Language);
  parts_.settingsTab.set_active(tab_ == TabName::Settings);
  parts_.languageTab.set_active(tab_ == TabName::Language);
  parts_.askNode.node().set_active(tab_ == TabName::Ask);
}

Routine SettingsScene::UpdateTabsSoon() {
  co_await Seconds(kGridLingers);
  // Reads the tab as it is now, so a tap during the pause is respected.
  UpdateTabs();
}

void SettingsScene::SightChanged(const Notification& notification) {
  if (notification.As<Sight>()) updateSight();
}

// Asks for the scheme afresh and repaints the background, both tabs, the back button and the
// stars. The question and the sight chooser are not touched here.
void SettingsScene::updateSight() {
  const ColorScheme scheme = MenuScheme();
  camera().background = scheme.backgroundColor;
  for (const Node* part : {&parts_.backButton, &parts_.settingsTab, &parts_.languageTab}) {
    SetButtonsScheme(*part, scheme);
    NodeHelpers::tintChildrenText(*part, scheme.outlineColor);
  }
  parts_.stars.SetColor(scheme.outlineColor);
}

}  // namespace quorin
