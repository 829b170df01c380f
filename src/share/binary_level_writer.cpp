/*
 * Turns a map's cards, their moves and the colours into records, each a type byte, a length byte
 * and a payload. Different forms and shapes are written once, in order of first appearance, and
 * the cards refer to them by position, so the order of those records carries meaning. `build` must
 * run before `dataAsArray`, which has no bytes to return until then.
 */
#include "share/binary_level_writer.h"

#include <algorithm>

#include "imaging/image.h"

namespace quorin {
namespace {

void Append(Bytes& bytes, ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

}  // namespace

Bytes FigureCodeBody::packedShapeMatrixPoints(std::uint16_t reference, ElementTable table) {
  // The high byte is the figure and the low byte its element: 0x0203 splits into figure code 2 and
  // element 3.
  const FigureCode code = rawValue(reference >> 8);
  if (code == FigureCode::none) return {};
  const PointList points = table(code, reference & 0xFF);
  // The length counts the code byte too: points -1, 0 and 4 give the bytes 4, code, 0, 1, 5.
  Bytes bytes{static_cast<std::uint8_t>(1 + points.size()), static_cast<std::uint8_t>(code)};
  // The centre is point -1, which makes it byte 0.
  for (const int point : points) bytes.push_back(static_cast<std::uint8_t>(point + 1));
  return bytes;
}

template <class T>
void BinaryLevelWriter::Distinct<T>::Add(const T& value) {
  // A value not found yet gets the index that it takes once pushed: A, B, A leaves the values A, B
  // and the indexes 0, 1, 0.
  const auto index = std::ranges::find(values, value) - values.begin();
  if (index == std::ssize(values)) values.push_back(value);
  indexes.push_back(static_cast<std::uint8_t>(index));
}

auto BinaryLevelWriter::uniqueForms() const -> Distinct<CardFormRecord> {
  Distinct<CardFormRecord> forms;
  for (const Card& card : cards_) forms.Add({card.form, card.sides});
  return forms;
}

auto BinaryLevelWriter::uniqueShapes() const -> Distinct<std::uint16_t> {
  Distinct<std::uint16_t> references;
  for (const Card& card : cards_) references.Add(card.shape.reference);
  return references;
}

void BinaryLevelWriter::build() {
  // Lets `build` run again without appending a second copy.
  data_.clear();
  writeCards();
  writeTransformations();
  writeScheme();
}

void BinaryLevelWriter::writeCards() {
  const auto forms = uniqueForms();
  const auto shapes = uniqueShapes();
  writeForms(forms.values);
  writeShapes(shapes.values);
  writeCards(forms.indexes, shapes.indexes);
}

void BinaryLevelWriter::writeForms(const std::vector<CardFormRecord>& forms) {
  Bytes entries;
  for (const CardFormRecord& form : forms) Append(entries, form.bytes());
  WriteRecord(RecordType::forms, entries);
}

void BinaryLevelWriter::writeShapes(const std::vector<std::uint16_t>& references) {
  for (const std::uint16_t reference : references) {
    const Bytes packed = FigureCodeBody::packedShapeMatrixPoints(reference, table_);
    // A reference to no figure still writes an empty record, because the reader gives it an index
    // and the later shapes depend on that. The packed length is cut off since `WriteRecord` adds
    // its own.
    WriteRecord(RecordType::shape, packed.empty() ? ByteView() : ByteView(packed).subspan(1));
  }
}

void BinaryLevelWriter::writeCards(ByteView form_indexes, ByteView shape_indexes) {
  Bytes entries;
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    Append(entries, std::array{form_indexes[i], shape_indexes[i]});
  }
  WriteRecord(RecordType::cards, entries);
}

void BinaryLevelWriter::writeTransformations() {
  Bytes entries;
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const Card::Steps* steps = transformations_.Find(cards_[i].id);
    if (!steps) continue;
    bool visible = false;
    // Turns add up modulo 65536: a total of -90 is stored as 65446, which the reader takes back as
    // a signed -90.
    std::uint16_t turn = 0;
    for (const Card::Transformation step : *steps) {
      if (step.isVisibility()) visible = step.Bool();
      if (step.IsRotation()) turn += static_cast<std::uint16_t>(step.value);
    }
    entries.push_back(static_cast<std::uint8_t>(i));
    entries.push_back(visible);
    Append(entries, BitConverterEndian::GetBytes(turn, std::endian::big));
  }
  WriteRecord(RecordType::transformations, entries);
}

void BinaryLevelWriter::writeScheme() {
  Bytes entries;
  for (const Color color :
       {scheme_.backgroundColor, scheme_.outlineColor, scheme_.selectionColor}) {
    // Alpha is dropped. The reader tells the three colours apart by their order alone.
    const Color32 pixel = ToColor32(color);
    Append(entries, std::array{pixel.r, pixel.g, pixel.b});
  }
  WriteRecord(RecordType::scheme, entries);
}

void BinaryLevelWriter::WriteRecord(RecordType type, ByteView payload) {
  data_.push_back(static_cast<std::uint8_t>(type));
  // One byte, so a payload must not pass 255. Transformations take four bytes a card: 63 cards
  // make 252, and 64 would need 256.
  data_.push_back(static_cast<std::uint8_t>(payload.size()));
  Append(data_, payload);
}

}  // namespace quorin
