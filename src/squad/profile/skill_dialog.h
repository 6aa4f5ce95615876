/*
 * Declares the dialog that explains skills, the entries it is filled with and the profile area
 * that shows a footballer's skills. The static Open overloads are the way in, one for each kind of
 * subject. An entry reports a press through OnClickEvent, passing itself as the base type, and
 * whoever set the callback decides what happens. SkillListDialog builds on the virtual parts: it
 * replaces setupSkillListDetails and does its own work before calling the base OnStart and
 * OnLateStep.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class Player;
struct OwnedFootballerData;

// One entry of a skill dialog.
class SkillElement : public platform::Component {
 public:
  MEMBER_ENUM(SkillElementType, SkillDetials, SkillListItem, SkillListDetails);
  using ClickEvent = std::function<void(const Ref<SkillElement>&)>;

  SkillElementType ElementType() const { return m_ElemetyType; }
  std::string SkillName() const;
  virtual void SetSkillName(const std::string& name);
  virtual void SetSkillDetails(const std::string& details);
  // Only the expanding list's entries open in place.
  virtual void SkillDetailsToggle() {}
  // Empty bodies, as for the toggle, let a dialog call these on an entry of whatever type without
  // first checking that it can open.
  virtual void OpenSkillDetails() {}
  virtual void CloseSkillDetails() {}
  void OnClick();

  // Not a lasting identity in the list of all skills: SkillListDialog overwrites it when it binds
  // the entry to another skill.
  int SkillID = 0;
  ClickEvent OnClickEvent;
  // SkillListDetailsElement ignores toggle, open and close unless this is SkillListDetails, so an
  // entry meant to expand cannot keep the default.
  SkillElementType m_ElemetyType = SkillElementType::SkillDetials;
  Ref<platform::Text> m_SkillNameText, m_SkillDetailsText;
  Ref<Node> m_SkillNameLayoutElement, m_SkillTextLayoutElement;

  COMPONENT(SkillElement,
            OPTIONAL(m_ElemetyType, m_SkillNameText, m_SkillDetailsText, m_SkillNameLayoutElement,
                     m_SkillTextLayoutElement),
            HANDLERS(OnClick))
};

// Skills explained in words: one footballer's, one skill, or all of them. A dialog opened from another hides it until
// it closes.
class SkillDialog : public platform::Component {
 public:
  enum class Mode { FootballerSkill, SingleSkill, SkillList };
  static constexpr const char* DETAILS_RESOURCES_PATH = "Common/Player/Window/SkillDialog";
  static constexpr const char* LIST_RESOURCES_PATH = "Common/Player/Window/SkillListDialog";
  static constexpr float InitializePosition = 1.0f;
  static constexpr float SkillListDetailsBottomMargin = 30;

  static Ref<SkillDialog> Open(const Ref<Player>& player);
  static Ref<SkillDialog> Open(const std::shared_ptr<OwnedFootballerData>& owned);
  static Ref<SkillDialog> Open(int skill_text_id);
  // As the list of all skills.
  static Ref<SkillDialog> Open();
  static std::string C_SKILL_DIALOG_CAPTION_FOOTBALLER();
  static std::string C_SKILL_DIALOG_CAPTION_SKILL();
  static std::string C_SKILL_DIALOG_CAPTION_SKILL_LIST();

  static int64_t getSkillCount();
  static int IndexToSkillId(int index);
  static bool getSkillDetails(int id, std::string& name, std::string& details);

  Mode DialogMode = Mode::FootballerSkill;
  std::function<void()> OnCloseEvent;
  bool EnableSkillListButton() const;
  void EnableSkillListButton(bool enable);

  void OnClose();
  void OnSkillList();
  // SkillListDialog does not override this; it wires its entries to its own OnSelectElement
  // instead.
  virtual void OnSelectedSkill(const Ref<SkillElement>& element);

  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnLateStep() override;
  void OnDestroy() override;

 protected:
  // The override in SkillListDialog creates no entries here, only data records that a fixed set of
  // entries is bound to later.
  virtual void setupSkillListDetails();
  void setupSkillDetails(const std::vector<int>& ids);
  Ref<SkillElement> AddElement(const Ref<Node>& prefab, int id, const std::string& name, const std::string& details);
  void ScrollToTop();

  Ref<Node> m_MaskObject, m_SkillListButtonObject, m_CloseButtonObject;
  Ref<platform::Text> m_CaptionText;
  Ref<Node> m_DetailsPrefab, m_ListItemPrefab, m_ListDetailsPrefab;
  bool m_UseSkillListDetails = false;
  Ref<Node> m_ScrollRoot;
  Ref<platform::ScrollView> m_ScrollRect;
  Ref<SkillDialog> m_ChildDialog;
  Ref<SkillElement> m_LastClickElement;
  int m_ForceTop = 2;

 private:
  static Ref<SkillDialog> openDetails(bool list);
  static Ref<SkillDialog> OpenFootballer(const std::vector<int>& ids);
  void OpenChild(const Ref<SkillDialog>& child);
  platform::Task PollBackKey();
  void exitDialog();

  COMPONENT(SkillDialog,
            OPTIONAL(m_MaskObject, m_SkillListButtonObject, m_CloseButtonObject, m_CaptionText, m_DetailsPrefab,
                     m_ListItemPrefab, m_ListDetailsPrefab, m_UseSkillListDetails, m_ScrollRoot, m_ScrollRect),
            HANDLERS(OnClose, OnSkillList))
};

// The profile's skill area: four slots and the passive skill.
class SkillViewer : public platform::Component {
 public:
  virtual void SetPlayerParams(const Ref<Player>& player);
  void DisplaySkillDialog();

  // The type does not fix the number of slots, so code that indexes them has to respect the size.
  std::vector<Ref<platform::Text>> eSkillText;
  Ref<platform::Text> ePassiveSkillText;

 private:
  // The handler DisplaySkillDialog takes no argument, and this is the one player reference the
  // class holds for it.
  Ref<Player> m_Player;

  COMPONENT(SkillViewer, OPTIONAL(eSkillText, ePassiveSkillText), HANDLERS(DisplaySkillDialog))
};
