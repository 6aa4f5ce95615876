#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class SecretaryWindow;
struct LoginItem;

namespace Login {

class ComebackBonus;
class ContinuesBonus;
class NormalBonus;

// One kind of login bonus: its panel, and the secretary reading out what was received.
class LoginBonusWindow : public platform::Component {
 public:
  enum class BONUS { COMEBACK, NORMAL, SPECIAL, CONTINUES, NUM };

  void InitBonus(BONUS kind, int index, bool immediate);
  // The pictures of the rewards that InitBonus shows, at the size that their frames draw them at, and the secretary
  // who reads them out; a footballer's portrait, drawn as it comes, is not among them.
  std::vector<std::shared_ptr<platform::Texture>> PicturesItWillShow(BONUS kind, int index) const;
  void ScreenOff(BONUS kind);
  void Clear();
  void Exit();
  bool IsClickAreaSecretary() const { return m_secretary_clicked; }
  void ClearClickAreaSecretary() { m_secretary_clicked = false; }
  void OnButtonClickAreaSecretary();

  static void setStringBuilderLoginItems(const std::vector<LoginItem>& items, int page_lines, std::string& text);
  // The position of today in the five-day cycle, or 0.
  static int get_normal_index();

  void OnEnable() override;
  void OnStep() override;

 private:
  void Announce(std::string heading, const std::vector<LoginItem>& items);

  Ref<ComebackBonus> eComebackBonus;
  Ref<NormalBonus> eNormalBonus;
  Ref<ContinuesBonus> eContinuesBonus;
  Ref<SecretaryWindow> eSecretaryWindow;
  int ePageLineCount = 4;
  bool m_secretary_clicked = false;

  COMPONENT(LoginBonusWindow, FIELDS(eComebackBonus, eNormalBonus, eContinuesBonus, eSecretaryWindow, ePageLineCount))
};

}  // namespace Login
