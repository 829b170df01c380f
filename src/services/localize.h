#pragma once

#include <string>

#include "services/singleton_component.h"

namespace quorin {

/// The language of the interface. It starts out with the one the player chose last.
class Localize final : public SingletonComponent<Localize> {
 public:
  static constexpr const char* kName = "Localize";

  explicit Localize(Node& node);

  const std::string& code() const { return code_; }
  /// Takes and stores the code at once; the texts follow through `ChangeLocale`.
  void set_code(std::string code);

  /// Switches the texts in a later frame, and only then takes and stores the code. Does nothing for
  /// a language that is not on offer, or while another switch is under way.
  void ChangeLocale(std::string locale_code);

  /// For a caller that only wants the service to exist.
  void EmptyMethod() const {}

 private:
  Routine SetLocale(std::string locale_code);

  std::string code_ = "en";
  bool processing_ = false;
};

}  // namespace quorin
