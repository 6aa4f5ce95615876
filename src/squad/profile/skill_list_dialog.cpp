/*
 * Runs a scrolling list of all skills with a fixed set of entry widgets. setupSkillListDetails
 * makes one record per skill, and Rearrange stacks the records, finds the first visible one and
 * binds the widgets to it and its successors. A press goes through OnSelectElement to the entry,
 * which starts a clip and flips IsOpen in its record. While the clip scales the description,
 * ScalableSizeFilter reports the changing height, OnLateStep measures it and Rearrange moves the
 * entries below.
 */
#include "squad/profile/skill_list_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/sound.h"
#include "masterdata/tables/skill_tables.h"
#include "platform/scene/animator.h"
#include "platform/scene/clip_player.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(ScalableSizeFilter);
REGISTER_COMPONENT(SkillListDetailsElement);
REGISTER_COMPONENT(SkillListDialog);

// The filter

platform::LayoutHints ScalableSizeFilter::Hints() const {
  platform::LayoutHints hints;
  if (!m_ElementTransform) {
    hints.min = hints.preferred = hints.flexible = Vec2(0);
    return hints;
  }
  const Vec3 scale = m_ElementTransform->local_scale();
  // Scaling the size makes the layout follow the clip: a 300 by 120 text at vertical scale 0.5
  // asks for 300 by 60, and at scale 0 for no height.
  const Vec2 size = platform::PreferredSize(m_ElementTransform) * Vec2(scale.x, scale.y);
  hints.min = hints.preferred = size;
  hints.flexible = Vec2(0);
  return hints;
}

// An entry

void SkillListDetailsElement::OnStart() {
  // An entry not yet bound has no status and starts with the closed look.
  if (m_EnabledBackground && m_DisabledBackground) ShowState(status && status->IsOpen);
}

// Changes the look only; callers set IsOpen themselves.
void SkillListDetailsElement::ShowState(bool open) {
  if (m_EnabledBackground && m_DisabledBackground) {
    m_EnabledBackground->SetActive(open);
    m_DisabledBackground->SetActive(!open);
  }
  if (m_SkillNameText) m_SkillNameText->color = open ? m_EnabledNameColor : m_DisabledNameColor;
}

void SkillListDetailsElement::PlayClip(const char* clip) {
  if (const auto animator = Get<platform::Animator>(); animator && animator->HasState(clip)) {
    animator->Play(clip, 0.f);
  } else if (const auto player = Get<platform::ClipPlayer>()) {
    player->Play(clip, platform::ClipPlayer::StopMode::All);
  }
}

void SkillListDetailsElement::SkillDetailsToggle() {
  if (ElementType() != SkillElementType::SkillListDetails || !m_SkillDetailsText) return;
  // IsOpen turns false as soon as closing starts, while the area is still active, so a press
  // during the closing clip opens the entry again.
  const bool open = m_SkillTextBase ? m_SkillTextBase->active() && status && status->IsOpen
                                    : m_SkillDetailsText->node()->IsActiveInTree();
  if (open) {
    CloseSkillDetails();
  } else {
    OpenSkillDetails();
  }
}

void SkillListDetailsElement::OpenSkillDetails() {
  if (ElementType() != SkillElementType::SkillListDetails) return;
  ShowState(true);
  if (!m_SkillDetailsText) return;
  // Activated before the clip starts, so that the text is there while it grows.
  if (m_SkillTextBase) m_SkillTextBase->SetActive(true);
  PlayClip("Open");
  if (status) status->IsOpen = true;
}

void SkillListDetailsElement::CloseSkillDetails() {
  if (ElementType() != SkillElementType::SkillListDetails) return;
  ShowState(false);
  if (!m_SkillDetailsText) return;
  // The text area stays active while it shrinks; OnCloseAnimeEnd hides it.
  PlayClip("Close");
  if (status) status->IsOpen = false;
}

// Puts the entry straight into its final state without a clip. The scale must be reset because a
// re-bound widget still carries that of its previous skill.
void SkillListDetailsElement::SetupDetails(bool open) {
  ShowState(open);
  if (m_SkillTextBase) {
    m_SkillTextBase->SetActive(open);
    const auto filter = m_SkillTextBase->Get<ScalableSizeFilter>();
    if (open && filter && filter->ElementTransform()) filter->ElementTransform()->SetLocalScale(Vec3(1));
    if (!open && filter && filter->ElementTransform()) filter->ElementTransform()->SetLocalScale(Vec3(1, 0, 1));
  }
  if (const auto button = Get<platform::Button>()) button->SetInteractable(true);
}

void SkillListDetailsElement::OnOpenAnimeEnd() {
  if (OnOpenAnimeEndEvent) OnOpenAnimeEndEvent(Ref<SkillListDetailsElement>(this));
}

void SkillListDetailsElement::OnCloseAnimeEnd() {
  // The entry may have been reopened before the closing clip ended; IsOpen is then true and the
  // area has to stay.
  if (m_SkillTextBase && status && !status->IsOpen) m_SkillTextBase->SetActive(false);
  if (OnCloseAnimeEndEvent) OnCloseAnimeEndEvent(Ref<SkillListDetailsElement>(this));
}

// The list

void SkillListDialog::setupSkillListDetails() {
  // Records are appended without clearing, so a second call would list the skills twice.
  for (const auto& row : SkillTextsDataManager::SortedAllDataToArray()) {
    auto state = std::make_shared<SkillElementStatus>();
    state->ID = row->id;
    state->Name = row->name;
    state->Description = row->text;
    state->Size = m_ClosedElementSize;
    m_SkillElementStatus.push_back(std::move(state));
  }
}

void SkillListDialog::OnStart() {
  // With no records yet, this hides the entries. Hidden entries are not measured, so it then takes
  // a scroll or another Rearrange to bring them up.
  Rearrange();
  for (const auto& element : m_ElementList) {
    if (!element) continue;
    element->OnClickEvent = Bind([this](const Ref<SkillElement>& pressed) { OnSelectElement(pressed); });
    element->OnOpenAnimeEndEvent = Bind([this](const Ref<SkillListDetailsElement>& e) { OnOpenEndElement(e); });
    element->OnCloseAnimeEndEvent = Bind([this](const Ref<SkillListDetailsElement>& e) { OnCloseEndElement(e); });
  }
  SkillDialog::OnStart();
}

// Only leaves a request, so several scroll events in one step cost a single Rearrange in
// OnLateStep.
void SkillListDialog::OnScrolled(Vec2) { m_RearrangeRequest = true; }

void SkillListDialog::Rearrange() {
  float total = 0;
  for (const auto& state : m_SkillElementStatus) {
    // Sizes 80, 200 and 80 give positions 0, 80 and 280 and a content height of 360.
    state->Position = total;
    total += state->Size;
  }
  if (m_ScrollRoot) m_ScrollRoot->SetSizeDelta(Vec2(m_ScrollRoot->size_delta().x, total));
  int top = m_TopElementSkillIndex;
  // While a pressed entry is locked the top index stays put, so changing heights cannot re-bind
  // the widget in the middle of its clip.
  if (!m_SelectedLockStatus) {
    const float offset = m_ScrollRoot ? m_ScrollRoot->anchored_position().y : 0;
    top = -1;
    for (size_t i = 0; i < m_SkillElementStatus.size(); ++i) {
      // Picks the first record whose lower edge reaches the offset: with the sizes above, offset
      // 100 gives record 1, since 80 + 200 >= 100. An offset past the end leaves -1.
      if (m_SkillElementStatus[i]->Position + m_SkillElementStatus[i]->Size >= offset) {
        top = static_cast<int>(i);
        break;
      }
    }
  }
  for (size_t i = 0; i < m_ElementList.size(); ++i) {
    const auto& element = m_ElementList[i];
    if (!element) continue;
    const size_t index = static_cast<size_t>(top) + i;
    // The test of top is needed because -1 wraps as size_t: for i = 1 the sum comes back to 0 and
    // would pass as a valid index.
    if (top < 0 || index >= m_SkillElementStatus.size()) {
      element->node()->SetActive(false);
      continue;
    }
    element->node()->SetActive(true);
    const auto& state = m_SkillElementStatus[index];
    // Binding again without need would call SetupDetails and cut a running clip short.
    if (top != m_TopElementSkillIndex || element->status != state) {
      element->status = state;
      element->SkillID = state->ID;
      element->SetSkillName(state->Name);
      element->SetSkillDetails(state->Description);
      element->SetupDetails(state->IsOpen);
    }
    const Vec3 at = element->node()->local_position();
    element->node()->SetLocalPosition(Vec3(at.x, -state->Position, at.z));
  }
  m_TopElementSkillIndex = top;
}

void SkillListDialog::OnSelectElement(const Ref<SkillElement>& element) {
  const auto details = element.As<SkillListDetailsElement>();
  if (details && details->status) {
    m_SelectedLockStatus = details->status;
    // Opening the last entry lengthens the content at its end, so the scroll position is held at 0
    // until the lock is released.
    if (details->status == m_SkillElementStatus.back() && !details->status->IsOpen) {
      m_LockPosition = 0;
      m_IsLockPosition = true;
    }
    // Keeps one entry open at a time. A record held by a widget closes with its clip; one without
    // a widget just loses its flag and keeps its old Size until it is bound and measured again.
    for (const auto& state : m_SkillElementStatus) {
      if (state == details->status || !state->IsOpen) continue;
      const auto bound = std::ranges::find_if(m_ElementList, [&](const auto& e) { return e && e->status == state; });
      if (bound != m_ElementList.end()) {
        (*bound)->CloseSkillDetails();
      } else {
        state->IsOpen = false;
      }
    }
  }
  if (element) element->SkillDetailsToggle();
  Sound::PlayDecideSE();
}

void SkillListDialog::OnOpenEndElement(const Ref<SkillListDetailsElement>&) { m_ReleaseLockPosition = true; }
void SkillListDialog::OnCloseEndElement(const Ref<SkillListDetailsElement>&) { m_ReleaseLockPosition = true; }

void SkillListDialog::OnLateStep() {
  bool changed = m_RearrangeRequest;
  for (const auto& element : m_ElementList) {
    if (!element || !element->node()->active() || !element->status) continue;
    const float height = platform::PreferredSize(element->node()).y;
    // Differences of up to one unit are ignored: 80 to 80.6 changes nothing, 80 to 90 triggers a
    // Rearrange.
    if (std::abs(element->status->Size - height) > 1) {
      element->status->Size = height;
      changed = true;
    }
  }
  if (changed) {
    if (m_SelectedLockStatus && m_IsLockPosition && m_ScrollRect) {
      m_ScrollRect->SetNormalizedY(m_LockPosition);
      m_ScrollRect->StopMovement();
    }
    Rearrange();
    // Released after Rearrange, so this last pass still uses the locked top index. A clip's end
    // does not start a pass itself; the lock lasts until the next height change or scroll.
    if (m_ReleaseLockPosition) {
      m_SelectedLockStatus = nullptr;
      m_ReleaseLockPosition = false;
      m_IsLockPosition = false;
    }
    m_RearrangeRequest = false;
  }
  SkillDialog::OnLateStep();
}
