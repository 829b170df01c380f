/*
 * Turns a line of text into calls on the driver and the outcome into JSON. `Execute` wraps the
 * line in `Words`, and `Perform` picks the action by its first word. Arguments are read and
 * checked to the end of the line before the driver is touched, which is why a malformed command
 * leaves the game as it was. A `CommandError` from anywhere on the way becomes the answer.
 */
#include "drive/protocol.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "app/options.h"
#include "engine/text.h"
#include "imaging/image_files.h"
#include "interface/button_shaper.h"

namespace quorin {
namespace {

using Json = nlohmann::ordered_json;

// Holds on both sides of zero. It also bounds one `wait` or `run`, to 60 million frames.
constexpr float kLargestNumber = 1e6f;

struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reads a command from left to right, and throws a `CommandError` at what does not belong.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  /// Empty at the end of the line.
  std::string Word() {
    std::string word;
    stream_ >> word;
    return word;
  }

  template <class T = float>
  T Number() {
    T number{};
    // An `int` stops at a decimal point: of `600.5` it takes 600, and the `.5` left over fails the
    // next read.
    if (!(stream_ >> number) || number < -kLargestNumber || number > kLargestNumber) {
      throw CommandError("expected a number, up to a million");
    }
    return number;
  }

  // Braces evaluate from left to right, so x is read before y.
  Vec2 Point() { return Vec2{Number(), Number()}; }

  float Seconds() {
    const float seconds = Number();
    if (seconds < 0) throw CommandError("time does not run backwards");
    return seconds;
  }

  PointerButton Button() {
    const std::string word = Word();
    // No word at all means the primary button.
    if (!word.empty() && word != "right") throw CommandError("unknown button: " + word);
    return word.empty() ? PointerButton::kPrimary : PointerButton::kSecondary;
  }

  /// The rest of the line, spaces and all.
  std::string File() {
    std::string file;
    // Skipping the blanks first makes a line with nothing more on it fail here. Blanks after the
    // name stay part of it.
    if (!std::getline(stream_ >> std::ws, file)) throw CommandError("expected a file");
    return file;
  }

  void End() {
    if (const std::string word = Word(); !word.empty()) throw CommandError("unexpected: " + word);
  }

  /// Passes on the argument just read, provided nothing follows it.
  template <class T>
  T Last(T argument) {
    // The argument was read before this body runs, so `End` sees just what follows it.
    End();
    return argument;
  }

 private:
  std::istringstream stream_;
};

Json ActiveNodes(Driver& driver) {
  Json nodes = Json::array();
  const auto describe = [&](const Node& node) {
    const Vec2 center = driver.ScreenPosition(node);
    Json entry{{"name", node.name}, {"x", center.x}, {"y", center.y}};
    if (const auto* const button = node.Get<ButtonShaper>()) {
      entry["icon"] = ToString(button->buttonShape);
    }
    if (const auto* const text = node.Get<Text>()) entry["text"] = text->text();
    nodes.push_back(std::move(entry));
  };
  // The roots themselves are not listed. An inactive child is passed over with everything below
  // it.
  for (const Node* const root : {&driver.engine.scene().root(), &driver.engine.lasting_root()}) {
    for (const Node* const node : root->children()) {
      if (node->active()) node->Walk(Among::kActive, describe);
    }
  }
  return nodes;
}

void Perform(Driver& driver, const std::string& verb, Words& words) {
  if (verb == "wait") {
    driver.Wait(words.Last(words.Seconds()));
  } else if (verb == "run") {
    driver.Run(words.Last(words.Seconds()));
  } else if (verb == "down") {
    // Needs a statement of its own: the arguments of a call are evaluated in no fixed order, and
    // the button might be read before the point.
    const Vec2 point = words.Point();
    driver.Down(point, words.Last(words.Button()));
  } else if (verb == "move") {
    driver.Move(words.Last(words.Point()));
  } else if (verb == "up") {
    driver.Up(words.Last(words.Point()));
  } else if (verb == "wheel") {
    const Vec2 point = words.Point();
    driver.Wheel(point, words.Last(words.Number()));
  } else if (verb == "back") {
    words.End();
    driver.Back();
  } else if (verb == "size") {
    const PixelSize size{words.Number<int>(), words.Last(words.Number<int>())};
    if (!IsScreenSize(size)) throw CommandError("not a screen size");
    driver.Resize(size);
  } else if (verb == "pick") {
    driver.picker.next_answer = words.File();
  } else if (verb == "shot") {
    const std::string file = words.File();
    if (const std::error_code error = WritePng(file, driver.Shot())) {
      throw CommandError(fmt::format("cannot write {}: {}", file, error.message()));
    }
  } else if (verb == "state") {
    // `Execute` adds the nodes, once the command has gone through.
    words.End();
  } else {
    throw CommandError("unknown command: " + verb);
  }
}

}  // namespace

std::string Execute(Driver& driver, const std::string& command) {
  Json answer;
  try {
    Words words(command);
    const std::string verb = words.Word();
    Perform(driver, verb, words);
    // A script may look at the player's files as soon as it has its answer.
    driver.engine.preferences().FinishWrite();
    answer = {{"scene", driver.engine.scene().name()}, {"quit", driver.engine.quitting()}};
    if (verb == "state") answer["nodes"] = ActiveNodes(driver);
  } catch (const CommandError& error) {
    answer = {{"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line. Bytes that are not UTF-8, as in an echoed
  // command, are replaced, where the default would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quorin
