#include "share/binary_level_writer.h"

#include <algorithm>

#include "imaging/image.h"
#include "model/figure.h"

namespace quorin {
namespace {

void Append(Bytes& bytes, ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

/// The position of `item` among `distinct`, which gains it if it is new.
template <class T>
std::uint8_t Intern(std::vector<T>& distinct, const T& item) {
  const auto position = std::ranges::find(distinct, item) - distinct.begin();
  if (position == std::ssize(distinct)) distinct.push_back(item);
  return static_cast<std::uint8_t>(position);
}

}  // namespace

Bytes FigureCodeBody::packedShapeMatrixPoints(std::uint16_t reference) {
  constexpr std::size_t kFirstPoint = 2;
  const std::vector<int> items = shapeMatrixPoints(reference);
  Bytes bytes(items.begin(), items.end());
  // The centre is point -1, which makes it byte 0.
  for (std::size_t i = kFirstPoint; i < bytes.size(); ++i) ++bytes[i];
  return bytes;
}

Bytes BinaryLevelWriter::build(Packer pack) {
  data_.clear();
  writeCards(pack);
  writeTransformations();
  writeScheme();
  return data_;
}

void BinaryLevelWriter::writeCards(Packer pack) {
  std::vector<CardFormRecord> unique_forms;
  std::vector<std::uint16_t> unique_shapes;
  Bytes entries;
  for (const Card& card : cards_) {
    entries.push_back(Intern(unique_forms, {card.form, card.sides}));
    entries.push_back(Intern(unique_shapes, card.shape.reference));
  }
  writeForms(unique_forms);
  writeShapes(unique_shapes, pack);
  WriteRecord(RecordType::cards, entries);
}

void BinaryLevelWriter::writeForms(const std::vector<CardFormRecord>& forms) {
  Bytes entries;
  for (const CardFormRecord& form : forms) Append(entries, form.bytes());
  WriteRecord(RecordType::forms, entries);
}

void BinaryLevelWriter::writeShapes(const std::vector<std::uint16_t>& references, Packer pack) {
  for (const std::uint16_t reference : references) {
    const Bytes packed = pack(reference);
    WriteRecord(RecordType::shape, packed.empty() ? ByteView() : ByteView(packed).subspan(1));
  }
}

void BinaryLevelWriter::writeTransformations() {
  Bytes entries;
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const Card::Steps* steps = transformations_.Find(cards_[i].id);
    if (!steps) continue;
    bool visible = false;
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
    const Color32 pixel = ToColor32(color);
    Append(entries, std::array{pixel.r, pixel.g, pixel.b});
  }
  WriteRecord(RecordType::scheme, entries);
}

void BinaryLevelWriter::WriteRecord(RecordType type, ByteView payload) {
  data_.push_back(static_cast<std::uint8_t>(type));
  data_.push_back(static_cast<std::uint8_t>(payload.size()));
  Append(data_, payload);
}

}  // namespace quorin
