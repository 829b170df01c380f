/*
 * Renders the card of a solved puzzle, shows it with stars and buttons, and saves it to the album
 * or to a given path. `addSolveCard` passes on the texture that `CalculateQRcard` stored last, so
 * the card must be rendered first. Both ways of saving take their image from the card on show, and
 * do nothing if it has none.
 */
#include "scenes/play/solved_card.h"

#include <chrono>

#include "base/log.h"
#include "interface/button_shaper.h"
#include "interface/scene_kit.h"
#include "scenes/common/stars_blink.h"
#include "scenes/play/button_backing.h"
#include "scenes/play/card_saving.h"
#include "services/sfx.h"
#include "share/qr_card.h"
#include "share/texture_export.h"

namespace quorin {
namespace {

constexpr float kButtonsFromCenter = 3.7f;
constexpr int kButtonsOrder = 1'000'000;
constexpr float kToastHeight = 0.9f;

}  // namespace

SolvedCard::SolvedCard(Node& node, TextNotificationNode& toast)
    : Component(node),
      okButton(AddButton(node, "OkButton", ShapeName::checkmark, Sfx::ButtonTap,
                         {kButtonsFromCenter, 0})),
      share_button_(AddButton(node, "ShareButton", ShapeName::shareSolid, [this] { shareTap(); },
                              {-kButtonsFromCenter, 0})),
      qr_card_(node.AddChild("QRCard").Add<QRCard>()),
      toast_(toast) {
  okButton.sortingOrder = share_button_.sortingOrder = kButtonsOrder;
  // A star would shine through them.
  ButtonBacking::AddBelow(node);
  node.set_active(false);
}

void SolvedCard::CalculateQRcard(const Model& model) {
  const auto start = std::chrono::steady_clock::now();
  cardtexture_ = QRCard::RenderCard(kSolvedCardSize, model.level().map, model.transformedMap(),
                                    model.scheme, kNoLevelCode);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  Log("qrCard.RenderCard duration: {:.3f}", taken.count());
}

void SolvedCard::addSolveCard(Node& holder, float height) {
  // The card moves out of this node, so it does not depend on the node being active, which it is
  // not before `solvedQRCardScreen`.
  qr_card_.node().SetParent(holder);
  qr_card_.Show(cardtexture_, height);
}

const ColorScheme& SolvedCard::solvedQRCardScreen(const ColorScheme& scheme) {
  // Background and outline change places, so that what is drawn stands out on a screen in the old
  // outline colour. The selection colour stays, and the last one lies halfway between background
  // and outline.
  scheme_ = {scheme.outlineColor, scheme.backgroundColor, scheme.selectionColor,
             Lerp(scheme.backgroundColor, scheme.outlineColor, 0.5f)};
  SetButtonsScheme(node(), scheme_);
  node().set_active(true);
  node().AddChild("Stars").Add<StarsBlink>(scheme_.outlineColor).SetColor(scheme_.outlineColor);
  // This refers to a member, which the next call overwrites and which the toast after a save uses
  // too.
  return scheme_;
}

void SolvedCard::shareTap() {
  Sfx::ButtonTap();
  if (const auto card = qr_card_.image()) saveCardToGallery(*card);
}

void SolvedCard::saveCardToGallery(const Image& card) {
  SaveCardToAlbum(card, "QuorinSolvedCard.png", *this, [this](bool success) { Saved(success); });
}

void SolvedCard::Saved(bool success) {
  // A failed save brings no toast.
  if (success) ShowSavedToast(toast_, scheme_, kToastHeight);
}

void SolvedCard::recvSharepath(const std::filesystem::path& path) const {
  const auto card = qr_card_.image();
  // Without an image or a path, nothing is written.
  if (card && !path.empty())
    TextureExportExtension::WriteToFile(*card, path, TextureExportExtension::Png);
}

}  // namespace quorin
