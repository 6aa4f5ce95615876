#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

struct UserData;

// Shows the club's assistant, or a campaign's guest, in the node's raw image.
class AssistantImage : public platform::Component {
 public:
  static constexpr const char* RES_FOLDER = "Common/assistant1/";

  // The item id of the assistant on show, or -1.
  static int GetAssistantId() { return m_currentAssistantId; }
  // With a region, that region's assistant; with 0, the user's own.
  static void SetAssistantId(const std::shared_ptr<UserData>& user, int region_id);
  // Until an assistant's bundle is on the device, the region's own stands in for her.
  static std::shared_ptr<platform::Texture> GetAssistantTexture(int item_id);
  // The picture that SetImage shows now, for a screen that names it ahead; she does not become the one on show.
  static std::shared_ptr<platform::Texture> PictureToShow();
  // Her picture for a list or a banner: she does not become the assistant whose lines are spoken.
  static std::shared_ptr<platform::Texture> LoadPicture(int item_id);

  void SetImage();
  void OnEnable() override { SetImage(); }

 private:
  static inline int m_currentAssistantId = -1;

  int m_assistant_id = 0;

  COMPONENT(AssistantImage)
};
