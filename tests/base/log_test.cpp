/*
 * Checks that logged text cannot break its line or steer a terminal, while other scripts stay
 * readable.
 */
#include "base/log.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

TEST(Log, EscapesControlCharactersAndKeepsOtherScripts) {
  const LogCapture log;
  // U+009B is a control character too, although UTF-8 needs two bytes for it, as for the é that
  // passes.
  Log("read {}", "a\nb\x1b[2J\u009b é日");
  EXPECT_THAT(log.lines(), testing::ElementsAre("read a\\x0ab\\x1b[2J\\x9b é日"));
}

}  // namespace
}  // namespace quorin
