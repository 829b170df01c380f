/*
 * Puts the settings screen together: a tab with two columns of buttons and the credits, a tab with
 * the language grid, and the back button, sight chooser, question and stars around them. The nodes
 * come first, because the logic component takes references to them; the taps are bound afterwards,
 * because they call the logic. Plates go behind the texts at the very end, when both tabs are
 * filled.
 */
#include "engine/engine.h"
#include "interface/resizers.h"
#include "interface/scene_kit.h"
#include "scenes/common/language_panel.h"
#include "scenes/common/sight_node.h"
#include "scenes/common/stars_blink.h"
#include "scenes/menus/build_text.h"
#include "scenes/menus/settings_scene.h"
#include "scenes/menus/text_plate.h"
#include "services/developer_mode.h"
#include "services/my_settings.h"
#include "services/sfx.h"
#include "services/shared_startups.h"

namespace quorin {
namespace {

constexpr int kRows = 4;
constexpr Vec2 kFirstButton{-4.9f, 2.95f};
constexpr Vec2 kButtonStep{6.3f, -1.5f};
constexpr float kLabelWidth = 4.6f;

constexpr const char* kLibrariesAndFonts =
    "SDL · OpenGL ES · GLU · GLM · Clipper · Pango · Cairo · Noto\n"
    "ZXing · libpng · libjpeg-turbo · TinyEXR · pugixml · nlohmann/json · {fmt}";
constexpr Anchors kCreditsBottom{{0.5f, 0.03f}, {0.5f, 0.03f}};
constexpr float kCreditsWidth = 14;
constexpr float kCreditsFontSize = 0.24f;
constexpr float kCreditsLine = 0.38f;

// An entry becomes a button at its place in the grid, and `key` serves twice: for the label's text
// and, with "Button" added, for the node's name.
struct Entry {
  const char* key;
  ShapeName shape;
  std::function<void()> on_tap;
};

// Plays the tap sound before the action. The action is called without a check, and an empty
// `std::function` throws when called, so entries without an action must not be wrapped. Nor should
// those that play the sound themselves, such as `SightTap` and `TutorialTap`, or it would start
// twice.
std::function<void()> Sounding(std::function<void()> on_tap) {
  return [on_tap = std::move(on_tap)] {
    Sfx::ButtonTap();
    on_tap();
  };
}

void AddEntries(Node& tab, SettingsScene& logic) {
  // Column by column. The two switches work themselves.
  const Entry entries[] = {
      {"Language", ShapeName::lang, Sounding([&] { logic.OpenLanguages(); })},
      {"Sight", ShapeName::sightFilled, [&] { logic.SightTap(); }},
      {"Tutorial", ShapeName::tutorial, SettingsScene::TutorialTap},
      {"Reset", ShapeName::trash, Sounding([&] { logic.ResetTap(); })},
      {"Sound", ShapeName::sound, {}},
      {"Music", ShapeName::music, {}},
      {"Rate", ShapeName::rate, Sounding(SharedStartups::OpenReview)},
      {"Mail", ShapeName::mail, Sounding(SharedStartups::Mailto)},
  };
  for (int i = 0; const auto& [key, shape, on_tap] : entries) {
    // The quotient picks the column and the remainder the row. "Music" has index 5, so column 1
    // and row 1, which is (-4.9 + 6.3, 2.95 - 1.5) = (1.4, 1.45).
    const Vec2 place = kFirstButton + Vec2(i / kRows, i % kRows) * kButtonStep;
    AddLabel(AddButton(tab, key + std::string("Button"), shape, on_tap, place), key,
             LabelSide::kRight, kLabelWidth);
    ++i;
  }
}

void AddUnlockSwitch(Node& tab) {
  const auto icon = [] {
    return MySettings::godMod() ? ShapeName::checkmark : ShapeName::levelpack;
  };
  ButtonShaper& button = AddPinnedButton(tab, "GodModButton", icon(), Edge::kTopRight);
  // `icon` is captured by value because it is a local that ends with this function, while the
  // button lives on in the scene. The setting is flipped before `icon()` reads it, so the button
  // shows the new state.
  button.events().tapAction.AddListener(Sounding([&button, icon] {
    SettingsScene::GodModTap();
    button.buttonShape = icon();
    button.needUpdate = true;
  }));
  AddLabel(button, "UnlockAll", LabelSide::kLeft);
}

void AddCredits(Node& tab) {
  Node& credits = tab.AddChild("CreditsPanel");
  credits.anchors = kCreditsBottom;
  // Stacked from the bottom up.
  float lines_below = 0;
  // Places a text by its centre and moves the pile up by its height. The version takes 1.5 lines
  // and is centred at 0.75 * 0.38 = 0.285; the libraries take the next 2 and are centred at 2.5 *
  // 0.38 = 0.95.
  const auto stack = [&](Text& text, float lines) -> Text& {
    text.font_size = kCreditsFontSize;
    text.node().position.y = (lines_below + lines / 2) * kCreditsLine;
    text.node().set_size({kCreditsWidth, lines * kCreditsLine});
    lines_below += lines;
    return text;
  };
  stack(AddText(credits, "Version"), 1.5f).node().Add<BuildText>();
  stack(AddText(credits, "Libraries"), 2).set_text(kLibrariesAndFonts);
  // The zero place and size are placeholders, since `stack` sets the height and the size.
  stack(AddLocalizedText(credits, "Credits", Vec2(0), Vec2(0)), 1.25f).bold = true;
}

}  // namespace

void BuildSettingsScene(Scene& scene) {
  StartScene(scene);
  // The tabs lie in the world, not on a canvas, so all of it slides away above the sight chooser.
  Node& settings_tab = scene.Add("SettingsTab");
  settings_tab.Add<ScreenResizer>();
  Node& language_tab = scene.Add("LanguageTab");
  // Hangs from the root and not from a tab, because the main tab and the language grid share it.
  ButtonShaper& back = AddPinnedButton(scene.root(), "BackButton", ShapeName::back, Edge::kTopLeft);

  auto& logic = scene.Add("SceneLogic")
                    .Add<SettingsScene>(SettingsScene::Parts{
                        .backButton = back.node(),
                        .settingsTab = settings_tab,
                        .languageTab = language_tab,
                        .sightNode = AddSightChooser(scene),
                        .askNode = AddAskNode(scene, "ResetTitle", "ResetMessage"),
                        .stars = AddStarField(scene),
                    });

  back.events().tapAction.AddListener([&] { logic.BackTap(); });
  AddEntries(settings_tab, logic);
  // Decided once, while the screen is built; turning the mode on later does not add the switch
  // here.
  if (Engine::Current().Resident<DeveloperMode>().on) AddUnlockSwitch(settings_tab);
  AddCredits(settings_tab);
  AddLanguageGrid(language_tab);
  // `AddBelow` gives plates to the texts it finds at that moment, so a text added to a tab after
  // this would have none.
  TextPlate::AddBelow(settings_tab);
  TextPlate::AddBelow(language_tab);
}

}  // namespace quorin
