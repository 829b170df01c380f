/*
 * Keeps the stored language code and the selected string tables in step, from either side.
 * set_code stores first and lets a routine switch the tables, while ChangeLocale switches first
 * and stores only a language that was really selected.
 */
#include "services/localize.h"

namespace quorin {
namespace {

constexpr std::string_view LocaleKey = "LocaleKey";

}  // namespace

Localize::Localize(Node& node) : SingletonComponent(node) {
  set_code(engine().preferences().GetString(LocaleKey, code_));
}

void Localize::set_code(std::string code) {
  code_ = std::move(code);
  if (engine().string_tables().selected() != code_) ChangeLocale(code_);
  engine().preferences().SetString(LocaleKey, code_);
}

void Localize::ChangeLocale(std::string locale_code) {
  if (!processing_) StartRoutine(SetLocale(std::move(locale_code)));
}

Routine Localize::SetLocale(std::string locale_code) {
  processing_ = true;
  StringTables& tables = engine().string_tables();
  co_await tables.Initialization();
  tables.Select(locale_code);
  // The tables already have this code, so set_code stores it without starting another switch.
  if (tables.selected() == locale_code) set_code(locale_code);
  processing_ = false;
}

}  // namespace quorin
