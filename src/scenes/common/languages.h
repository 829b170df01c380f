#pragma once

#include <array>
#include <string_view>

namespace quorin {

struct Language {
  std::string_view code;
  /// Its own name for itself, in capitals by its own rules (Greek drops its accents), so that the
  /// grid reads the same whatever the system's locale.
  std::string_view caption;
};

/// In the order of the language grid, row by row.
// clang-format off
inline constexpr auto kLanguages = std::to_array<Language>({
    {"en", "ENGLISH"},
    {"uk", "УКРАЇНСЬКА"},
    {"es", "ESPAÑOL"},
    {"ja", "日本語"},
    {"fr", "FRANÇAIS"},
    {"de", "DEUTSCH"},
    {"it", "ITALIANO"},
    {"ko", "한국어"},
    {"pt", "PORTUGUÊS"},
    {"nl", "NEDERLANDS"},
    {"no", "NORSK"},
    {"zh-Hans", "简体中文"},
    {"da", "DANSK"},
    {"sv", "SVENSKA"},
    {"fi", "SUOMI"},
    {"zh-Hant", "繁體中文"},
    {"el", "ΕΛΛΗΝΙΚΑ"},
    {"ro", "ROMÂNĂ"},
    {"pl", "POLSKI"},
    {"ar", "العربية"},
    {"sk", "SLOVENČINA"},
    {"bg", "БЪЛГАРСКИ"},
    {"cs", "ČEŠTINA"},
    {"hi", "हिंदी"},
    {"hr", "HRVATSKI"},
    {"ca", "CATALÀ"},
    {"vi", "TIẾNG VIỆT"},
    {"he", "עִבְֿרִית"},
    {"tr", "TÜRKÇE"},
    {"id", "INDONESIA"},
    {"ms", "MELAYU"},
    {"th", "ไทย"},
});
// clang-format on

}  // namespace quorin
