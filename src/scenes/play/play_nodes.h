#pragma once

namespace quorin {

class BoardMask;
class ButtonShaper;
class MapNode;
class Minicards;
class Node;
class PauseNode;
class PreviewNode;
class SightNode;
class SolvedCard;

/// What stands in the play scene.
struct PlayNodes {
  MapNode& mapNode;
  PreviewNode& previewNode;
  Minicards& minicards;
  BoardMask& mask;
  ButtonShaper& pauseButton;
  ButtonShaper& sightButton;
  ButtonShaper& undoButton;
  PauseNode& pauseNode;
  SightNode& sightNode;
  SolvedCard& solvedCard;
  /// For the tutorial's hints.
  Node& canvas;
};

}  // namespace quorin
