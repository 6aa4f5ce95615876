// The list of all skills, whose entries open in place to show what each skill does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/auto_layout.h"
#include "squad/profile/skill_dialog.h"

// What must outlive a widget's binding to a skill. Scrolling an open entry away and back restores
// it from here, and records are compared by pointer, not by ID.
struct SkillElementStatus {
  int ID = 0;
  std::string Name;
  std::string Description;
  // Sum of the sizes of the records before it, rewritten by each Rearrange.
  float Position = 0;
  // The closed height at first, then the last height measured on a bound widget.
  float Size = 0;
  bool IsOpen = false;
};

// Lets a description area grow with the vertical scale of its inner node.
class ScalableSizeFilter : public platform::LayoutSource {
 public:
  const Ref<Node>& ElementTransform() const { return m_ElementTransform; }
  platform::LayoutHints Hints() const override;

  // Without it the filter asks for no space at all.
  Ref<Node> m_ElementTransform;

  COMPONENT(ScalableSizeFilter, OPTIONAL(m_ElementTransform))
};

class SkillListDetailsElement : public SkillElement {
 public:
  using AnimeEndEvent = std::function<void(const Ref<SkillListDetailsElement>&)>;

  // Shared with the dialog's record list, so setting IsOpen here is seen there; null until
  // Rearrange first binds the entry.
  std::shared_ptr<SkillElementStatus> status;
  AnimeEndEvent OnOpenAnimeEndEvent, OnCloseAnimeEndEvent;

  void SkillDetailsToggle() override;
  void OpenSkillDetails() override;
  void CloseSkillDetails() override;
  void SetupDetails(bool open);
  void OnOpenAnimeEnd();
  void OnCloseAnimeEnd();
  void OnStart() override;

  Color m_EnabledNameColor = Color::White();
  Color m_DisabledNameColor = Color::Black();
  Ref<Node> m_EnabledBackground, m_DisabledBackground;
  Ref<Node> m_SkillTextBase;

 private:
  void ShowState(bool open);
  void PlayClip(const char* clip);

  COMPONENT(SkillListDetailsElement,
            OPTIONAL(m_EnabledNameColor, m_DisabledNameColor, m_EnabledBackground, m_DisabledBackground,
                     m_SkillTextBase),
            HANDLERS(OnOpenAnimeEnd, OnCloseAnimeEnd))
};

// A small pool of entries re-bound to the visible part of the list; each entry's height follows its animation.
class SkillListDialog : public SkillDialog {
 public:
  // Sets the same value as the base default, so a change of that default would not reach this
  // class.
  SkillListDialog() { m_ForceTop = 2; }

  void OnScrolled(Vec2 value);
  void OnSelectElement(const Ref<SkillElement>& element);
  void OnOpenEndElement(const Ref<SkillListDetailsElement>& element);
  void OnCloseEndElement(const Ref<SkillListDetailsElement>& element);
  void Rearrange();
  const std::vector<std::shared_ptr<SkillElementStatus>>& States() const { return m_SkillElementStatus; }
  int TopIndex() const { return m_TopElementSkillIndex; }

  void OnStart() override;
  void OnLateStep() override;

 protected:
  void setupSkillListDetails() override;

 private:
  // Must be enough to fill the view with closed entries, with one cut off at each end: a view 400
  // high over entries of 80 needs 6.
  std::vector<Ref<SkillListDetailsElement>> m_ElementList;
  std::vector<std::shared_ptr<SkillElementStatus>> m_SkillElementStatus;
  // Only a starting estimate; OnLateStep replaces it for entries on screen.
  float m_ClosedElementSize = 80;
  // -1 means that no record is in view.
  int m_TopElementSkillIndex = -1;
  bool m_RearrangeRequest = false;
  // While set, Rearrange keeps the top index instead of deriving it from the scroll position.
  std::shared_ptr<SkillElementStatus> m_SelectedLockStatus;
  bool m_ReleaseLockPosition = false;
  float m_LockPosition = 0;
  bool m_IsLockPosition = false;

  COMPONENT(SkillListDialog, OPTIONAL(m_ElementList, m_ClosedElementSize), HANDLERS(OnScrolled))
};
