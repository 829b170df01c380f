#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene.h"
#include "gameplay/model.h"
#include "imaging/image.h"

namespace quorin {

class ButtonShaper;
class QRCard;
class TextNotificationNode;

/// The end of a puzzle that a player made: its card, with the solution in place of a QR code, among
/// stars and with a button that saves it. Nothing of it is seen until it is asked for.
class SolvedCard : public Component {
 public:
  SolvedCard(Node& node, TextNotificationNode& toast);

  /// What it does is up to the scene.
  ButtonShaper& okButton;

  /// Renders the card: the target, over the cards as the player left them.
  void CalculateQRcard(const Model& model);
  /// Shows that card on `holder`, `height` high.
  void addSolveCard(Node& holder, float height);
  /// Brings the stars and the buttons, for a screen that has the outline colour of `scheme`. Gives
  /// the scheme of whatever else is drawn on it.
  const ColorScheme& solvedQRCardScreen(const ColorScheme& scheme);

  void shareTap();
  /// Writes the card that is shown to `path`. A file there is replaced only by a complete new one.
  void recvSharepath(const std::filesystem::path& path) const;

 private:
  void saveCardToGallery(const Image& card);
  void Saved(bool success);

  ButtonShaper& share_button_;
  QRCard& qr_card_;
  TextNotificationNode& toast_;
  std::shared_ptr<const Image> cardtexture_;
  ColorScheme scheme_ = ColorScheme::defaultScheme;
};

}  // namespace quorin
