/*
 * Shows skill names and descriptions in a scrolling dialog, and fills the skill lines of the
 * profile that lead to it. Each way of opening first collects ids of skill texts, then creates the
 * dialog from a resource, fills it with cloned entries and sets caption and mode. Dialogs stack: a
 * parent hides itself while its child is open and is shown again by the child's close event. While
 * active, a dialog polls the back key in a task, which has to be started anew after it was hidden.
 */
#include "squad/profile/skill_dialog.h"

#include "core/sound.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/passive_skill.h"
#include "model/player.h"
#include "platform/scene/layout.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "squad/profile/profile_window.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(SkillElement);
REGISTER_COMPONENT(SkillDialog);
REGISTER_COMPONENT(SkillViewer);

namespace {

// Footballers refer to skill rows, while the dialog works with text ids; this converts one into
// the other. An unknown row gives 0.
int SkillTextOf(int skills_row_id) {
  const auto row = SkillDataManager::Get(skills_row_id);
  return row ? row->skill_text_id : 0;
}

int PassiveTextOf(int passive_id) {
  const auto row = PassiveSkillDataManager::Get(passive_id);
  return row ? row->skill_text_id : 0;
}

}  // namespace

// Entries

std::string SkillElement::SkillName() const { return m_SkillNameText ? m_SkillNameText->text() : std::string(); }

void SkillElement::SetSkillName(const std::string& name) {
  if (!m_SkillNameText) return;
  m_SkillNameText->SetText(name);
  node()->name = "SkillElement:" + name;
}

void SkillElement::SetSkillDetails(const std::string& details) {
  if (m_SkillDetailsText) m_SkillDetailsText->SetText(details);
}

void SkillElement::OnClick() {
  if (OnClickEvent) OnClickEvent(Ref<SkillElement>(this));
}

// Opening

std::string SkillDialog::C_SKILL_DIALOG_CAPTION_FOOTBALLER() {
  return TextDataManager::Change("MSG_SKILL_DIALOG_CAPTION_FOOTBALLER");
}
std::string SkillDialog::C_SKILL_DIALOG_CAPTION_SKILL() {
  return TextDataManager::Change("MSG_SKILL_DIALOG_CAPTION_SKILL");
}
std::string SkillDialog::C_SKILL_DIALOG_CAPTION_SKILL_LIST() {
  return TextDataManager::Change("MSG_SKILL_DIALOG_CAPTION_SKILL_LIST");
}

// Creates the list or the details layout. An object without the dialog component is destroyed at
// once, so callers have to deal only with a finished dialog or null.
Ref<SkillDialog> SkillDialog::openDetails(bool list) {
  const Ref<Node> object = platform::Instantiate(list ? LIST_RESOURCES_PATH : DETAILS_RESOURCES_PATH);
  if (!object) return nullptr;
  ProfileWindow::StandWithProfile(object);
  const auto dialog = object->Get<SkillDialog>();
  if (!dialog) object->Destroy();
  return dialog;
}

Ref<SkillDialog> SkillDialog::Open(const Ref<Player>& player) {
  if (!player) return nullptr;
  // An owned footballer's record takes precedence. Only players without one are read from their
  // own skill slots, where a row is found by skill id and level together.
  if (const auto owned = player->GetOwnedFootballer()) return Open(owned);
  std::vector<int> ids;
  for (const auto& slot : player->mOwnedSkill) {
    using Column = Player::OwnedSkillType;
    const auto row = SkillDataManager::GetFromSkillIdAndLevel(slot[static_cast<size_t>(Column::SKILL_ID)],
                                                              slot[static_cast<size_t>(Column::LEVEL)]);
    if (row) ids.push_back(row->skill_text_id);
  }
  if (const auto passive = PassiveSkillDataManager::Get(player->mPassiveSkill->ID)) {
    ids.push_back(passive->skill_text_id);
  }
  return OpenFootballer(ids);
}

Ref<SkillDialog> SkillDialog::Open(const std::shared_ptr<OwnedFootballerData>& owned) {
  if (!owned) return nullptr;
  std::vector<int> ids;
  for (const int skill : {owned->skill_id1, owned->skill_id2, owned->skill_id3, owned->setplay_skill_id}) {
    // Slots whose id has no row are left out, so a footballer with two skills gets two entries and
    // no blank ones. The passive skill comes last and from its own table.
    if (SkillDataManager::Get(skill)) ids.push_back(SkillTextOf(skill));
  }
  if (PassiveSkillDataManager::Get(owned->passive_skill_id)) ids.push_back(PassiveTextOf(owned->passive_skill_id));
  return OpenFootballer(ids);
}

Ref<SkillDialog> SkillDialog::OpenFootballer(const std::vector<int>& ids) {
  const auto dialog = openDetails(false);
  if (!dialog) return nullptr;
  dialog->setupSkillDetails(ids);
  dialog->node()->name = "SkillDialog-FootballerSkill";
  if (dialog->m_CaptionText) dialog->m_CaptionText->SetText(C_SKILL_DIALOG_CAPTION_FOOTBALLER());
  dialog->DialogMode = Mode::FootballerSkill;
  return dialog;
}

Ref<SkillDialog> SkillDialog::Open(int skill_text_id) {
  const auto dialog = openDetails(false);
  if (!dialog) return nullptr;
  dialog->setupSkillDetails({skill_text_id});
  dialog->node()->name = "SkillDialog-Skill";
  if (dialog->m_CaptionText) dialog->m_CaptionText->SetText(C_SKILL_DIALOG_CAPTION_SKILL());
  dialog->DialogMode = Mode::SingleSkill;
  return dialog;
}

Ref<SkillDialog> SkillDialog::Open() {
  const auto dialog = openDetails(true);
  if (!dialog) return nullptr;
  dialog->setupSkillListDetails();
  dialog->node()->name = "SkillDialog-SkillList";
  if (dialog->m_CaptionText) dialog->m_CaptionText->SetText(C_SKILL_DIALOG_CAPTION_SKILL_LIST());
  dialog->DialogMode = Mode::SkillList;
  // The list is already the target of this button, so it is switched off here to keep a list from
  // opening another list.
  dialog->EnableSkillListButton(false);
  return dialog;
}

// Contents

int64_t SkillDialog::getSkillCount() { return SkillTextsDataManager::GetSkillTextsCount(); }

int SkillDialog::IndexToSkillId(int index) { return SkillTextsDataManager::IndexToSkillID(index); }

// Returns false for an unknown id and clears both strings, so no text from an earlier call is left
// in them.
bool SkillDialog::getSkillDetails(int id, std::string& name, std::string& details) {
  const auto row = SkillTextsDataManager::GetSkillTextsData(id);
  name = row ? row->name : std::string();
  details = row ? row->text : std::string();
  return row != nullptr;
}

Ref<SkillElement> SkillDialog::AddElement(const Ref<Node>& prefab, int id, const std::string& name,
                                          const std::string& details) {
  if (!prefab || !m_ScrollRoot) return nullptr;
  const Ref<Node> object = prefab->Clone(m_ScrollRoot);
  object->SetActive(true);
  // Position and scale are set explicitly after the clone has been attached to the scroll root, so
  // that it starts from neutral values there.
  object->SetLocalPosition(Vec3(0));
  object->SetLocalScale(Vec3(1));
  const auto element = object->Get<SkillElement>();
  if (!element) return nullptr;
  element->SkillID = id;
  element->SetSkillName(name);
  element->SetSkillDetails(details);
  return element;
}

void SkillDialog::setupSkillDetails(const std::vector<int>& ids) {
  for (const int id : ids) {
    std::string name, details;
    // Ids without a text are skipped silently. Entries made here get no click handler, so OnClick
    // does nothing on them.
    if (getSkillDetails(id, name, details)) AddElement(m_DetailsPrefab, id, name, details);
  }
  ScrollToTop();
}

void SkillDialog::setupSkillListDetails() {
  const int count = static_cast<int>(getSkillCount());
  for (int index = 0; index < count; ++index) {
    // Positions in the table are not ids: the loop runs over 0 to count - 1 and asks for the id at
    // each position.
    const int id = IndexToSkillId(index);
    std::string name, details;
    if (!getSkillDetails(id, name, details)) continue;
    const auto element = AddElement(m_UseSkillListDetails ? m_ListDetailsPrefab : m_ListItemPrefab, id, name, details);
    if (element) element->OnClickEvent = Bind([this](const Ref<SkillElement>& pressed) { OnSelectedSkill(pressed); });
  }
  if (m_ScrollRoot) {
    if (const auto group = m_ScrollRoot->Get<platform::LinearLayout>()) {
      group->gap = 0;
      // The margin is added to what the layout already has, so a second run on the same dialog
      // would add it twice.
      if (m_UseSkillListDetails) group->padding.bottom += SkillListDetailsBottomMargin;
    }
  }
  ScrollToTop();
}

void SkillDialog::ScrollToTop() {
  if (!m_ScrollRect) return;
  // Movement is stopped first; otherwise a scroll still under way could carry the content off the
  // position set next.
  m_ScrollRect->StopMovement();
  m_ScrollRect->SetNormalizedY(InitializePosition);
}

// Stacking

bool SkillDialog::EnableSkillListButton() const { return m_SkillListButtonObject && m_SkillListButtonObject->active(); }
void SkillDialog::EnableSkillListButton(bool enable) {
  if (m_SkillListButtonObject) m_SkillListButtonObject->SetActive(enable);
}

void SkillDialog::OnSelectedSkill(const Ref<SkillElement>& element) {
  if (!element) return;
  switch (element->ElementType()) {
    case SkillElement::SkillElementType::SkillListDetails:
      // Only one entry stays unfolded. With A open, pressing B closes A and unfolds B; pressing B
      // again passes this test and just toggles B.
      if (m_LastClickElement && m_LastClickElement != element) m_LastClickElement->CloseSkillDetails();
      element->SkillDetailsToggle();
      Sound::PlayDecideSE();
      break;
    case SkillElement::SkillElementType::SkillListItem:
      OpenChild(Open(element->SkillID));
      break;
    case SkillElement::SkillElementType::SkillDetials:
      break;
  }
  m_LastClickElement = element;
}

void SkillDialog::OnSkillList() { OpenChild(Open()); }

// Hides this dialog only when there is a child whose closing will show it again; a null child
// leaves everything as it is. The child's list button is switched off, so stacking does not
// continue from there.
void SkillDialog::OpenChild(const Ref<SkillDialog>& child) {
  if (!child) return;
  child->EnableSkillListButton(false);
  child->OnCloseEvent = Bind([this] { node()->SetActive(true); });
  m_ChildDialog = child;
  node()->SetActive(false);
  Sound::PlayDecideSE();
}

void SkillDialog::OnClose() {
  Sound::PlayCancelSE();
  exitDialog();
}

void SkillDialog::exitDialog() {
  // The event comes before the destruction, so the parent is shown again while this dialog's node
  // still exists.
  if (OnCloseEvent) OnCloseEvent();
  node()->Destroy();
}

// Lifecycle

void SkillDialog::OnWake() { BackButtonManager::Instance()->AddList(node()); }

void SkillDialog::OnStart() {
  StartTask(PollBackKey());
  ScrollToTop();
}

void SkillDialog::OnEnable() {
  // Hiding the dialog behind a child interrupts its polling, so it is started again on return. Old
  // tasks are stopped first, as two loops would handle one back press twice. The tests skip an
  // enable that comes before the dialog has woken and been registered.
  if (HasWoken() && BackButtonManager::Instance()->IsRegisterObject(node())) {
    StopAllTasks();
    StartTask(PollBackKey());
  }
}

platform::Task SkillDialog::PollBackKey() {
  while (true) {
    BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClose(); }));
    co_await platform::NextFrame();
  }
}

void SkillDialog::OnLateStep() {
  // Counts down the frames in which the top position is enforced: with 3, the next three late
  // steps scroll to the top, after which the player's own scrolling is left alone.
  if (m_ForceTop <= 0) return;
  --m_ForceTop;
  ScrollToTop();
}

void SkillDialog::OnDestroy() {
  // The child's event holds a call into this dialog. It is cleared so that a child closed later
  // does not try to show a destroyed parent.
  if (m_ChildDialog) m_ChildDialog->OnCloseEvent = nullptr;
  m_ChildDialog = nullptr;
  BackButtonManager::Instance()->DeleteList(node());
  StopAllTasks();
}

// The profile's skill area

void SkillViewer::SetPlayerParams(const Ref<Player>& player) {
  if (!player) return;
  // An empty slot leaves its line blank.
  const auto show = [](const Ref<platform::Text>& text, const std::string& name) {
    text->SetText(name);
    text->color = Color::White();
  };
  // Bounded by both the text fields and the number of skills, so a layout with fewer or more lines
  // than skills is never read past its end.
  for (size_t i = 0; i < eSkillText.size() && i < Player::SKILL_NUM; ++i) {
    if (eSkillText[i]) show(eSkillText[i], player->GetSkillNameByIndex(static_cast<int>(i)));
  }
  if (ePassiveSkillText) show(ePassiveSkillText, player->mPassiveSkill ? player->mPassiveSkill->Name() : std::string());
  // Kept for DisplaySkillDialog, which opens the dialog for the player shown last. A null player
  // returns above and leaves the earlier one in place.
  m_Player = player;
}

void SkillViewer::DisplaySkillDialog() {
  SkillDialog::Open(m_Player);
  Sound::PlayDecideSE();
}
