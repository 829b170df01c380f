#include "share/binary_level_reader.h"

#include "base/log.h"

namespace quorin {
namespace {

/// The work for an outline grows steeply with the points that cross in it. The largest puzzle that
/// the editor can make has 168.
constexpr std::size_t kMaxPoints = 256;

template <class... Args>
std::nullopt_t Refuse(fmt::format_string<Args...> reason, Args&&... args) {
  Log("BinaryLevelReader: {}", fmt::format(reason, std::forward<Args>(args)...));
  return std::nullopt;
}

// Each of these three gives none for a number that does not lie wholly within `bytes`.

std::optional<std::uint8_t> read(ByteView bytes, std::size_t index) {
  return index < bytes.size() ? std::optional(bytes[index]) : std::nullopt;
}

std::optional<std::uint16_t> read16(ByteView bytes, std::size_t index) {
  return BitConverterEndian::readUInt16(bytes, index, std::endian::big);
}

std::optional<std::int16_t> read16s(ByteView bytes, std::size_t index) {
  return BitConverterEndian::readInt16(bytes, index, std::endian::big);
}

PointList readShapePoints(ByteView bytes) {
  PointList points;
  for (const int byte : bytes) points.push_back(byte - 1);
  return points;
}

}  // namespace

struct BinaryLevelReader::Record {
  /// The entries that begin within the payload. The last may reach past the payload's end into what
  /// follows, but not past the end of the code.
  std::vector<ByteView> Entries(std::size_t size) const {
    std::vector<ByteView> entries;
    for (std::size_t at = 0; at < length && at + size <= rest.size(); at += size) {
      entries.push_back(rest.subspan(at, size));
    }
    return entries;
  }

  /// As much of the payload as is there.
  ByteView Payload() const { return rest.first(std::min(length, rest.size())); }

  std::size_t length;  ///< Of the payload, as declared.
  ByteView rest;       ///< From the payload to the end of the code.
};

BinaryLevelReader::BinaryLevelReader(ByteView data) {
  while (data.size() >= 2) {
    const Record record{data[1], data.subspan(2)};
    switch (static_cast<RecordType>(data[0])) {
      case RecordType::map_info: readMapInfo(record); break;
      case RecordType::forms: readForms(record); break;
      case RecordType::shape: readShape(record); break;
      case RecordType::cards: readCards(record); break;
      case RecordType::transformations: readTransformations(record); break;
      case RecordType::scheme: readScheme(record); break;
      default: readUnknownTLV(record);
    }
    data = record.rest.subspan(record.Payload().size());
  }
}

void BinaryLevelReader::readMapInfo(const Record& record) {
  if (const auto size = read16(record.Payload(), 0)) diameter_ = *size;
  if (const auto size = read16(record.Payload(), 2)) filing_ = *size;
}

void BinaryLevelReader::readForms(const Record& record) {
  for (const ByteView entry : record.Entries(3)) {
    const std::optional<Card::Form> form = Card::FormWithBytes(entry[0], entry[1]);
    const int sides = entry[2];
    if (!form || sides == 0) return;
    forms_.push_back({*form, sides});
  }
}

void BinaryLevelReader::readShape(const Record& record) {
  // Every copy of the game ignores a shape that nothing follows.
  if (record.length >= record.rest.size()) return;
  // An empty record still takes its index, as a piece of no figure.
  MapRecipe::Element& shape = shapes_.emplace_back();
  if (const auto code = read(record.Payload(), 0)) {
    shape = {FigureCodeBody::rawValue(*code), readShapePoints(record.Payload().subspan(1))};
  }
}

void BinaryLevelReader::readCards(const Record& record) {
  for (const ByteView entry : record.Entries(2)) cards_.push_back({entry[0], entry[1]});
}

void BinaryLevelReader::readTransformations(const Record& record) {
  using Step = Card::Transformation;
  for (const ByteView entry : record.Entries(4)) {
    const int turn = *read16s(entry, 2);
    transformations_.Set(entry[0], {Step::Visible(entry[1] != 0), Step::Rotate(turn)});
  }
}

void BinaryLevelReader::readScheme(const Record& record) {
  for (const ByteView rgb : record.Entries(3)) {
    colors_.push_back(ColorEx::Hex(rgb[0] << 16 | rgb[1] << 8 | rgb[2]));
  }
}

std::optional<Level> BinaryLevelReader::build() const {
  if (forms_.empty()) return Refuse("Zero forms");
  if (shapes_.empty()) return Refuse("Zero shapes");
  if (cards_.empty()) return Refuse("Zero cards");
  if (transformations_.empty()) return Refuse("Zero transformations");
  if (diameter_ < 1 || filing_ < 1) return Refuse("Invalid diameter, {}, {}", diameter_, filing_);

  std::optional<std::vector<Card>> started_cards = getStartedCards();
  if (!started_cards) return std::nullopt;
  Level level = Level::withCards(*std::move(started_cards), transformations_, diameter_);
  level.embededScheme = Scheme();
  return level;
}

std::optional<std::vector<Card>> BinaryLevelReader::getStartedCards() const {
  std::vector<Card> started_cards;
  std::size_t points = 0;
  for (const CardEntry entry : cards_) {
    std::optional<Card> card = StartedCard(entry);
    if (!card) continue;
    points += shapes_[entry.shape].points.size();
    if (points > kMaxPoints) return Refuse("Too many points");
    started_cards.push_back(std::move(*card));
  }
  if (started_cards.empty()) return Refuse("Fail to generate cards");
  return started_cards;
}

std::optional<Card> BinaryLevelReader::StartedCard(CardEntry entry) const {
  if (entry.form >= forms_.size()) return Refuse("Invalid formIndex {}", entry.form);
  if (entry.shape >= shapes_.size()) return Refuse("Invalid shapeIndex {}", entry.shape);
  const auto& [form, sides] = forms_[entry.form];
  const auto& [figure, points] = shapes_[entry.shape];
  if (figure == FigureCode::none) return std::nullopt;
  if (points.size() < 3) return Refuse("Invalid Path");
  return Card(sides, form, FigureCodeBody::shape(figure, points, filing_), /*visible=*/false);
}

std::optional<ColorScheme> BinaryLevelReader::Scheme() const {
  if (colors_.size() != 3) return std::nullopt;
  const Color background = colors_[0];
  const Color outline = colors_[1];
  return ColorScheme{background, outline, colors_[2], Lerp(outline, background, 0.2f)};
}

}  // namespace quorin
