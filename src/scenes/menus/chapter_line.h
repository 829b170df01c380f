#pragma once

#include "catalogue/chapter.h"
#include "engine/shapes.h"

namespace quorin {

/// A branch of the tree. It is dotted and dim while the chapter at its end is locked.
class ChapterLine : public Component {
 public:
  ChapterLine(Node& node, const ColorScheme& scheme);

  void Setup(Chapter a, Chapter b, Vec2 start, Vec2 end);
  void Resetup();

  const Chapter& chapter() const { return chapter_; }
  Vec2 length() const { return end_ - start_; }
  const Line& line() const { return line_; }

 private:
  Chapter chapter_;
  Chapter end_chapter_;
  Vec2 start_{0};
  Vec2 end_{0};
  ColorScheme scheme_;
  Line& line_;
};

}  // namespace quorin
