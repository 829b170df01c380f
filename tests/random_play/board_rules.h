#pragma once

namespace quorin {

class MapNode;
class Minicards;
class Model;

// What must be true of a board that has come to rest. Each throws if it is not.

/// The board, its overlay and the tray show the cards as the moves have left them.
void CheckBoard(const Model& model, const MapNode& board, const Minicards& tray);

/// A board that a fresh judge finds solved has been recognised, and no other.
void CheckVerdict(const Model& model);

}  // namespace quorin
