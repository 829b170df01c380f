/*
 * Builds addresses from the packaged configuration and hands them to the device to open.
 */
#include <fmt/core.h>

#include "engine/platform/device.h"
#include "services/config.h"
#include "services/shared_startups.h"

namespace quorin {
namespace {

void Open(const std::string& address) { Engine::Current().platform().device.OpenLink(address); }

}  // namespace

void SharedStartups::SteamPage() {
  const Config& config = Config::Packaged();
  // Nothing is put between the page and the id, so `store_page` must bring its own separator.
  Open(fmt::format("{}{}?utm_source=demo", config.store_page, config.QuorinSteamAppId));
}

void SharedStartups::Discord() { Open(Config::Packaged().community); }

void SharedStartups::SitePage() { Open(Config::Packaged().site); }

void SharedStartups::OpenReview() { Open(Config::Packaged().review_page); }

void SharedStartups::Mailto() {
  // `%20` is a space in an address, and fmt leaves `%` as it is.
  Open(fmt::format("mailto:{}?subject=Quorin%20Game%20Support", Config::Packaged().support_mail));
}

}  // namespace quorin
