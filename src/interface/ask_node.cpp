#include "interface/ask_node.h"

#include "engine/camera.h"
#include "services/sfx.h"

namespace quorin {

AskNode::AskNode(Node& node, Parts parts) : Component(node), parts_(parts) {
  parts_.okButton.events().tapAction.AddListener([this] { okTap(); });
  parts_.cancelButton.events().tapAction.AddListener([this] { cancelTap(); });
}

void AskNode::okTap() {
  Sfx::Play(SFX::buttonTap);
  onOk.Invoke();
}

void AskNode::cancelTap() {
  Sfx::Play(SFX::buttonTap);
  onCancel.Invoke();
}

// The screen behind may give its own scheme to all buttons, these included.
void AskNode::OnEnable() {
  parts_.okButton.setScheme(kScheme);
  parts_.cancelButton.setScheme(kScheme);
}

void AskNode::OnLateFrame() { parts_.square.scale = Vec3(camera().VisibleSize(), 1); }

}  // namespace quorin
