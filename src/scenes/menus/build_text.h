#pragma once

#include "engine/text.h"
#include "services/build_record.h"

namespace quorin {

/// Has the text on its node show the version and the build number, such as "1.4.0.27".
class BuildText : public Component {
 public:
  explicit BuildText(Node& node) : Component(node) {
    node.Require<Text>().set_text(ApplicationVersion() + "." + BuildRecord::Build().buildNumber);
  }
};

}  // namespace quorin
