#include "catalogue/map_name.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/parse_int.h"
#include "catalogue/packs.h"

namespace quorin {
namespace {

const LevelPack* FindPack(std::string_view name) {
  for (auto pack : {TutorialPack, TetragonPack, TetragonSamePack, Hexagon18Pack, Hexagon36Pack,
                    HexagonSamePack, OctagramPack, OctagramSamePack, GeneratedPack}) {
    if (pack().name() == name) return &pack();
  }
  return nullptr;
}

}  // namespace

MapName MapName::FromKey(std::string_view key) {
  if (const auto colon = key.find(':'); colon != key.npos) {
    const std::string_view rest = key.substr(colon + 1);
    if (const auto number = ParseInt(rest.substr(0, rest.find(':')))) {
      return {std::string(key.substr(0, colon)), *number};
    }
  }
  throw std::invalid_argument(fmt::format("malformed level key \"{}\": expected name:number", key));
}

std::string MapName::AsKey() const { return fmt::format("{}:{}", name, n); }

std::string MapName::ToString() const { return fmt::format(DESCRIPTION_FORMAT, name, n); }

Level MapName::level() const {
  const LevelPack* pack = FindPack(name);
  return pack ? pack->levels(n) : Level{Map::Test(), {}, std::nullopt};
}

std::optional<TargetImprint> MapName::Imprint() const {
  const LevelPack* pack = FindPack(name);
  return pack ? pack->Imprints(n) : std::nullopt;
}

std::optional<PathSet> MapName::CentroidXor() const {
  const auto imprint = Imprint();
  if (!imprint) return std::nullopt;
  return imprint->grid.Xor(imprint->counts);
}

}  // namespace quorin
