#include "editor/editor_chapter_scene.h"

#include "base/log.h"
#include "drawing/shape_extension.h"
#include "editor/puzzle.h"
#include "editor/unlocked_cards.h"
#include "engine/engine.h"
#include "interface/random.h"
#include "scenes/common/menu_scheme.h"
#include "scenes/play/card_saving.h"
#include "services/developer_mode.h"
#include "services/new_model.h"
#include "services/scenes.h"
#include "services/sfx.h"
#include "services/shared_startups.h"
#include "share/card_photo.h"

namespace quorin {
namespace {

constexpr float kToastParked = 1.2f;
constexpr float kToastHeight = 0.88f;

LevelIdentifier EditorLevelId() { return {1, Chapter::editor}; }

template <class T>
const T& AnyOf(const std::vector<T>& items) {
  return items[Random::Below(std::ssize(items))];
}

}  // namespace

EditorChapterScene::EditorChapterScene(Node& node, Parts parts, const ColorScheme& scheme)
    : Component(node), parts_(parts), scheme_(scheme) {}

void EditorChapterScene::OnCreate() {
  const Node& root = engine().scene().root();
  SetButtonsScheme(root, scheme_);
  NodeHelpers::tintChildrenText(root, scheme_.outlineColor);
  camera().background = scheme_.backgroundColor;

  parts_.unlockText.node().set_active(false);
  if (UnlockedCards().empty()) NoEditorMessage();
}

void EditorChapterScene::NoEditorMessage() {
  parts_.playCardButton.node().position = parts_.addButton.node().position;
  parts_.addButton.node().set_active(false);
  parts_.unlockText.node().set_active(true);
}

void EditorChapterScene::TreeTap() {
  Sfx::ButtonTap();
  Scenes::LoadTree();
}

void EditorChapterScene::EditNewMap() {
  Sfx::ButtonTap();
  Scenes::LoadEditor(NewMutableModel(Level{Map{Level::standardSize}}, EditorLevelId()));
}

void EditorChapterScene::OpenCard() {
  Sfx::ButtonTap();
  BrowseImages();
}

void EditorChapterScene::BrowseImages() {
  Gallery& gallery = engine().gallery();
  if (gallery.IsBusy()) return;
  const auto permission = gallery.Pick(*this, [this](const auto& path) { LoadCardImage(path); });
  Log("Permission result: {}", ToString(permission));
}

void EditorChapterScene::LoadCardImage(const std::optional<std::filesystem::path>& path) {
  const std::optional<std::string> text = path ? ReadCard(*path) : std::nullopt;
  text ? LoadBase64(*text) : FailToReadCard();
}

void EditorChapterScene::LoadBase64(std::string_view text) {
  std::optional<Level> level = LevelOfCardText(text);
  if (!level) return FailToReadCard();
  Scenes::LoadGame(NewModel(*std::move(level), EditorLevelId()));
  SharedStartups::SubmitAchievementPlayCard();
}

void EditorChapterScene::FailToReadCard() {
  parts_.errorText.scheme = scheme_;
  parts_.errorText.ShowOnce(kToastParked, kToastHeight);
}

void EditorChapterScene::ExportRandomLevel(TextNotificationNode& toast) const {
  const Chapter& chapter = AnyOf(TheGame::chapters());
  const Level level = AnyOf(chapter.mapNames()).level();
  const Puzzle puzzle{level.GetRestoredMap(), level.restoreTransformationForQR(), chapter.scheme()};
  if (const auto card = puzzle.RenderCard()) {
    SaveCardToAlbum(*card, Puzzle::kFileName, toast, [&toast, scheme = scheme_](bool success) {
      if (success) ShowSavedToast(toast, scheme, kToastHeight);
    });
  }
}

void EditorChapterScene::showDebug(std::shared_ptr<const Image> image) {
  node().Require<Sprite>().image = std::move(image);
}

void EditorChapterScene::showDebug(std::vector<Color32> pixels, int width, int height) {
  auto image = std::make_shared<Image>(width, height);
  pixels.resize(image->pixels.size());
  image->pixels = std::move(pixels);
  showDebug(std::move(image));
}

Routine EditorChapterScene::WaitAndHide(Text& text, float duration) {
  co_await Seconds(duration / 2);
  while (text.color.a > 0) {
    text.color.a -= engine().delta_time() / (duration / 2);
    co_await NextFrame();
  }
  text.node().set_active(false);
}

void BuildEditorChapterScene(Scene& scene) {
  constexpr Vec2 kEmblemPlace{0, 1.3f};
  constexpr float kEmblemSize = 3.6f;
  constexpr Vec2 kLeftPlace{-3, -1.5f};
  constexpr Vec2 kRightPlace{3, -1.5f};
  constexpr Vec2 kHintDrop{0, -0.4f};
  constexpr Vec2 kHintSize{5.6f, 2.2f};
  constexpr float kLabelWidth = 5.6f;

  StartScene(scene);
  const ColorScheme scheme = MenuScheme();
  ShapeExtension::AddPolygones(scene.Add("Emblem", kEmblemPlace),
                               Chapter::editor.AsterismXorPath(kEmblemSize), scheme.outlineColor,
                               0);

  using enum ShapeName;
  Node& root = scene.root();
  Node& canvas = scene.AddCanvas();
  AddPinnedButton(root, "BackButton", back, Edge::kTopLeft, EditorChapterScene::TreeTap);
  const EditorChapterScene::Parts parts{
      .addButton =
          AddButton(root, "AddButton", plusSolid, EditorChapterScene::EditNewMap, kLeftPlace),
      .playCardButton = AddButton(root, "PlayCardButton", playCardSolid, {}, kRightPlace),
      .unlockText = AddLocalizedText(canvas, "EditorLocked", kRightPlace + kHintDrop, kHintSize),
      .errorText = AddToast(canvas, "CardReadError"),
  };
  AddLabel(parts.addButton, "NewPuzzle", LabelSide::kBelow, kLabelWidth);
  AddLabel(parts.playCardButton, "PlayCard", LabelSide::kBelow, kLabelWidth);

  auto& door = scene.Add("SceneLogic").Add<EditorChapterScene>(parts, scheme);
  parts.playCardButton.events().tapAction.AddListener([&door] { door.OpenCard(); });
  if (Engine::Current().Resident<DeveloperMode>().on) {
    AddPinnedButton(
        root, "ExportButton", shareSolid, Edge::kTopRight,
        [&door, &toast = AddToast(canvas, "CardSaved")] { door.ExportRandomLevel(toast); });
  }
}

}  // namespace quorin
