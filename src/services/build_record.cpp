/*
 * Gives the build number and the version fixed at compile time.
 */
#include "services/build_record.h"

namespace quorin {

BuildRecord BuildRecord::Build() { return {QUORIN_BUILD_NUMBER}; }

std::string ApplicationVersion() { return QUORIN_VERSION; }

}  // namespace quorin
