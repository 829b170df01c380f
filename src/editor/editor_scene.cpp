#include "editor/editor_scene.h"

#include <algorithm>

#include "base/log.h"
#include "editor/puzzle.h"
#include "editor/unlocked_cards.h"
#include "engine/engine.h"
#include "gameplay/notification_center.h"
#include "interface/animations.h"
#include "scenes/play/beside_board.h"
#include "scenes/play/card_saving.h"
#include "scenes/play/repaint.h"
#include "services/scenes.h"
#include "services/sfx.h"
#include "services/shared_startups.h"
#include "share/texture_export.h"

namespace quorin {
namespace {

constexpr std::array kSchemes = {ColorScheme::defaultScheme,   ColorScheme::hexagonScheme,
                                 ColorScheme::whiteOnBlack,    ColorScheme::blackOnWhite,
                                 ColorScheme::octagram4Scheme, ColorScheme::octagram8Scheme};

constexpr float kStartUpDelay = 0.1f;
/// How much of the room beside the board the palette takes.
constexpr float kPaletteShare = 0.9f;
constexpr float kToastHeight = 0.8f;
constexpr char kTrembleKey[] = "idleKey";

void SetEnabled(ButtonShaper& button, bool enabled) {
  button.events().set_enabled(enabled);
  button.needUpdate = true;
}

}  // namespace

EditorScene::EditorScene(Node& node, Parts parts)
    : Component(node), parts_(parts), model_(Scenes::model()) {}

void EditorScene::OnFirstFrame() {
  parts_.mapNode.LoadModel(model_);
  parts_.minicards.Load(model_);
  parts_.pauseNode.Load(*model_);
  setupScroll();
  // After the tray's own, so that it has its new size by the time it is placed.
  RegisterObservers();
  updateSight();
  CardsChanged();
  StartRoutine(StartUp());
}

void EditorScene::setupScroll() {
  parts_.palette.LoadLevels(UnlockedCards(), [this](const Card& card) { AddCard(card); });
}

Routine EditorScene::StartUp() {
  SetMode(Mode::kStarting);
  co_await Seconds(kStartUpDelay);
  SetMode(Mode::kComposing);
}

void EditorScene::RegisterObservers() {
  const auto observe = [this](std::string_view name, void (EditorScene::*handler)()) {
    Keep(NotificationCenter::Default().AddObserver(
        name, [this, handler](const Notification&) { (this->*handler)(); }));
  };
  observe(Notification::sight, &EditorScene::SightChanged);
  observe(Notification::cardsChanged, &EditorScene::CardsChanged);
  observe(Notification::historyChanged, &EditorScene::HistoryChanged);
}

void EditorScene::AutoResize() {
  if (screen_.Changed()) Layout();
}

void EditorScene::Layout() {
  const Vec2 screen = camera().VisibleSize();
  const float board = parts_.mapNode.renderDiameter();

  Node& tray = parts_.minicards.node();
  tray.position.x = BesideBoard(screen.x, board, tray.size().x);
  for (ButtonShaper* button : {&parts_.addButton, &parts_.removeButton}) {
    button->node().position.x = -BesideBoard(screen.x, board, 2 * button->r());
  }

  const float room = (screen.x - board) / 2;
  parts_.palette.sizeRatio.x = kPaletteShare * room / screen.x;
  parts_.scrollNode.SetSize(screen * parts_.palette.sizeRatio);
  parts_.scrollNode.node().position.x = (room - screen.x) / 2;
  parts_.scrollNode.Layout();
}

// Modes

void EditorScene::SetMode(Mode mode) {
  mode_ = mode;
  const bool palette = mode == Mode::kPalette;
  const bool paused = mode == Mode::kPaused;

  for (ButtonShaper* button : noneScrollButtons()) {
    const bool in_top_row = button == &parts_.pauseButton || button == &parts_.shareButton;
    button->node().set_active(in_top_row ? mode == Mode::kComposing : !palette);
  }
  parts_.scrollNode.node().set_active(palette);
  parts_.pauseNode.node().set_active(paused);

  engine().scene().raycaster().set_enabled(mode != Mode::kStarting);
  parts_.mapNode.set_isUserInteractionEnabled(!palette);
  parts_.mapNode.set_touchable(!palette && !paused);
  parts_.minicards.set_touchable(!paused);
}

std::array<ButtonShaper*, 5> EditorScene::noneScrollButtons() const {
  return {&parts_.pauseButton, &parts_.shareButton, &parts_.schemeButton, &parts_.removeButton,
          &parts_.addButton};
}

void EditorScene::TapFx() { Sfx::ButtonTap(); }

void EditorScene::addTap() {
  SetRemoveMode(false);
  showScrollNode();
}

void EditorScene::PauseTap() { SetMode(Mode::kPaused); }

void EditorScene::ResumeTap() { SetMode(Mode::kComposing); }

void EditorScene::bgTap() {
  if (mode_ == Mode::kPalette) return hideScrollNode();
  if (mode_ != Mode::kPaused) return deselect();
  Log("BgTap Resume");
  ResumeTap();
}

void EditorScene::removeModeTap() {
  // Tiles that tremble must answer to a tap, which they do not while the game is paused.
  ResumeTap();
  SetRemoveMode(!parts_.minicards.editing());
}

void EditorScene::SetRemoveMode(bool removing) {
  if (removing == parts_.minicards.editing()) return;
  parts_.minicards.set_editing(removing);

  auto& runner = parts_.removeButton.node().Require<SKActionBehaviour>();
  if (removing) return trembleAnimation(runner);
  runner.RemoveAllActions();
  runner.set_rotation(0);
}

void EditorScene::trembleAnimation(SKActionBehaviour& runner) {
  StartTrembling(runner, kTrembleKey);
}

// Cards and colours

void EditorScene::AddCard(const Card& card) {
  if (editable() && model_->level().map.cards.size() < kMaxCards) {
    editable()->addCard(card.copyWithNewId());
  }
}

void EditorScene::CardsChanged() {
  const Map& board = model_->level().map;
  const bool has_cards = !board.cards.empty();
  parts_.palette.Filter(has_cards ? std::optional(board.form()) : std::nullopt);
  SetEnabled(parts_.removeButton, has_cards);
  if (!has_cards) SetRemoveMode(false);
  updateShareButtonState();
  Layout();
}

void EditorScene::schemeTap() {
  const auto current = std::ranges::find(kSchemes, model_->scheme);
  if (current == kSchemes.end()) return;
  model_->scheme = kSchemes[(current - kSchemes.begin() + 1) % kSchemes.size()];
  NotificationCenter::Default().Post(Notification::sight);
}

void EditorScene::updateSight() {
  Repaint(*model_, parts_.mapNode, parts_.minicards);
  parts_.palette.Redraw(model_->scheme);
  parts_.textNotificationNode.scheme = model_->scheme;
}

// Export

bool EditorScene::canExport() const { return Puzzle::OnBoard(*model_).HasPicture(); }

void EditorScene::updateShareButtonState() { SetEnabled(parts_.shareButton, canExport()); }

std::shared_ptr<const Image> EditorScene::qrCardTexture() const {
  return Puzzle::OnBoard(*model_).RenderCard();
}

void EditorScene::shareTap() {
  TapFx();
  saveCardToGallery();
}

void EditorScene::saveCardToGallery() {
  if (engine().gallery().IsBusy()) return;
  if (const auto card = qrCardTexture()) {
    SaveCardToAlbum(*card, Puzzle::kFileName, *this, [this](bool success) { Saved(success); });
  }
}

void EditorScene::Saved(bool success) {
  if (!success) return;
  ShowSavedToast(parts_.textNotificationNode, model_->scheme, kToastHeight);
  // On a desktop, saving a card is how it is shared.
  SharedStartups::SubmitAchievementCrafter();
}

void EditorScene::recvSharepath(const std::filesystem::path& path) {
  if (!path.empty() && saveQRCardAtFilepath(path)) SharedStartups::SubmitAchievementCrafter();
}

bool EditorScene::saveQRCardAtFilepath(const std::filesystem::path& path) const {
  const auto card = qrCardTexture();
  return card && TextureExportExtension::WriteToFile(*card, path, TextureExportExtension::Png);
}

// Leaving

void EditorScene::TreeTap() {
  NotificationCenter::Default().Clear();
  Scenes::LoadTree();
}

void EditorScene::EditorChapter() {
  NotificationCenter::Default().Clear();
  Scenes::LoadEditorChapter();
}

void EditorScene::Restart() {
  if (!editable()) return;
  NotificationCenter::Default().Clear();
  Scenes::LoadEditor(editable()->restartedMutableCopy());
}

// The scene

void BuildEditorScene(Scene& scene) {
  constexpr float kButtonRise = 0.8f;

  StartScene(scene);
  Node& root = scene.root();
  EndlessScrollNode& pager = AddPager(root, "ScrollNode");
  auto& palette = pager.node().AddChild("CardSelectNode").Add<CardSelectNode>();
  pager.LoadPages({&palette});

  using enum ShapeName;
  const EditorScene::Parts parts{
      .mapNode = AddMapNode(scene),
      .minicards = AddMinicards(scene),
      .pauseNode = AddPauseNode(scene),
      .scrollNode = pager,
      .palette = palette,
      .textNotificationNode = AddToast(scene.AddCanvas(), "CardSaved"),
      .pauseButton = AddPinnedButton(root, "PauseButton", dot, Edge::kTopLeft),
      .shareButton = AddPinnedButton(root, "ShareButton", shareSolid, Edge::kTopRight),
      .schemeButton = AddPinnedButton(root, "SchemeButton", schemeSwitcher, Edge::kBottomLeft),
      .addButton = AddButton(root, "AddButton", plusSolid, {}, {0, kButtonRise}),
      .removeButton = AddButton(root, "RemoveButton", minusSolid, {}, {0, -kButtonRise}),
  };
  auto* const editor = &scene.Add("SceneLogic").Add<EditorScene>(parts);

  const auto bind = [editor](ButtonShaper& button, void (EditorScene::*handler)()) {
    button.events().tapAction.AddListener(EditorScene::TapFx);
    button.events().tapAction.AddListener(std::bind_front(handler, editor));
  };
  bind(parts.pauseButton, &EditorScene::PauseTap);
  bind(parts.schemeButton, &EditorScene::schemeTap);
  bind(parts.addButton, &EditorScene::addTap);
  bind(parts.removeButton, &EditorScene::removeModeTap);
  parts.shareButton.events().tapAction.AddListener([editor] { editor->shareTap(); });
  parts.pauseNode.Bind({.pack = [editor] { editor->EditorChapter(); },
                        .tree = [editor] { editor->TreeTap(); },
                        .restart = [editor] { editor->Restart(); }});
  AddBackground(scene, [editor] { editor->bgTap(); });
}

}  // namespace quorin
