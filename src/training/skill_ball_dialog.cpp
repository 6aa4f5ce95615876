/*
 * Runs one dialog in two forms: a list of footballers to choose from, and the five skill slots of
 * one footballer. An opener at the end creates the dialog, fills it through one of the
 * SetParameter methods and starts it. Row and slot panels keep a reference to the dialog and
 * report presses to it; it stores the choice in mSelectId and calls SetResult. From there OnStep
 * takes over: it waits for the closing animation and only then finishes with the result, so the
 * callback never runs straight from a press.
 */
#include "training/skill_ball_dialog.h"

#include "avatar/avatar_controller.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "masterdata/text_data.h"
#include "model/footballer_position_type.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "platform/scene/animator.h"
#include "platform/scene/node.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "squad/profile/profile_window.h"
#include "training/training_texts.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/profile_info.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ItemUseMisaEraserPanel);
REGISTER_COMPONENT(ItemUseSkillBallPanel);
REGISTER_COMPONENT(ItemUseSkillBallSkillPanel);
REGISTER_COMPONENT(SkillBallSelectButton);
REGISTER_COMPONENT(SkillBallDialog);

namespace {

using Slot = SkillBallDialog::SkillSlot;
// The slot number indexes the five-entry arrays in SkillIn, the panels of the slot form and the
// skill list, so a new slot needs an entry in each of them, in the same order.
constexpr int kSlots = static_cast<int>(Slot::Max);

std::string Text(std::string_view key) { return TextDataManager::Change(key); }

// The skill of a slot, by name, and whether a ball put it there.
struct SlotSkill {
  // Stays empty when the slot's id has no row in its table.
  std::string name;
  bool found = false;
  bool by_ball = false;
};

// Reads skill and ball from two parallel arrays in slot order. A ball id counts only when the
// skill itself was found: an unknown skill id with ball id 12 gives an empty name and by_ball
// false.
SlotSkill SkillIn(const OwnedFootballerData& record, int slot) {
  const std::array skills = {record.skill_id1, record.skill_id2, record.skill_id3, record.setplay_skill_id,
                             record.passive_skill_id};
  const std::array balls = {record.skill_ball_item_id1, record.skill_ball_item_id2, record.skill_ball_item_id3,
                            record.setplay_skill_ball_item_id, record.passive_skill_ball_item_id};
  SlotSkill skill;
  const int id = skills[size_t(slot)];
  // Passive ids belong to their own table; looking one up in the common table could return an
  // unrelated skill with the same number.
  if (slot == static_cast<int>(Slot::Passive)) {
    if (const auto row = PassiveSkillDataManager::Get(id)) skill = {row->name, true, false};
  } else if (const auto row = SkillDataManager::Get(id)) {
    skill = {row->name, true, false};
  }
  skill.by_ball = skill.found && balls[size_t(slot)] != 0;
  return skill;
}

// Slots count from 0 and the text keys from 1, so slot 0 reads MSG_ITEM_T_SKILLSET1.
std::string SlotLabel(int slot) { return Text(Utility::StringFormat("MSG_ITEM_T_SKILLSET{0}", slot + 1)); }

// Decides both whether the close button shows and whether the back key closes the dialog, so the
// two cannot disagree.
bool HasCloseButton(SkillBallDialog::ButtonType type) {
  using enum SkillBallDialog::ButtonType;
  return type == FootballerClose || type == SkillClose || type == Close;
}

}  // namespace

// A footballer of the list

void ItemUseMisaEraserPanel::SetParam(const Ref<SkillBallDialog>& dialog,
                                      const std::shared_ptr<OwnedFootballerData>& record) {
  // Both references are stored before the checks, so the select button can still report the
  // footballer when his master row is missing and the texts stay unfilled.
  mSkillBallDialog = dialog;
  mOwnedFootballerData = record;
  if (!record || !record->commonData) return;
  const CommonFootballerData& master = *record->commonData;
  if (ePosition) GameCommonManager::SetPositionImage(ePosition, master.position_id);
  // The image is shown only when SetRarityShortImage reports success, so a specialty it cannot
  // show leaves no old picture.
  if (eRareImage)
    eRareImage->SetActive(GameCommonManager::SetRarityShortImage(eRareImage, master.other_pc_footballers_specialty_id));
  if (eNationality) GameCommonManager::SetNationalityImage(eNationality, master.nationality_id);
  platform::SetText(ePlayerNameText, ProfileInfo::NameText(master.name, master.playing_year));
  platform::SetText(eLevelText, TrainingTexts::LevelText(record->level));
  platform::SetText(ePlayerPowerText, Utility::StringFormat(Text("MSG_ITEM_T_PLAYERPOWER"), record->GetTotal()));
  if (eAwakeText) {
    eAwakeText->SetText(Utility::StringFormat(Text("MSG_COMMON_T_PLAYER_AWAKE"), record->awake_level));
    eAwakeText->node()->SetActive(record->awake_level > 0);
  }
  const platform::Color star = platform::Color::Named(GameCommonManager::RarityColour(master.rarity_id));
  for (size_t i = 0; i < eRareStar.size(); ++i) {
    // Star i shows while i is below the rarity: rarity 3 with five stars shows indexes 0 to 2 and
    // hides 3 and 4.
    platform::SetShown(eRareStar[i], static_cast<int>(i) < master.rarity_id);
    if (const auto icon = eRareStar[i] ? eRareStar[i]->Get<platform::Graphic>() : nullptr) icon->color = star;
  }
  platform::SetText(eBtnOkText, Text("MSG_COMMON_B_SELECT"));
}

// Only the id travels to the dialog, which finds the record again in its own list.
void ItemUseMisaEraserPanel::OnButtonClickOk() {
  if (mSkillBallDialog && mOwnedFootballerData)
    mSkillBallDialog->OnButtonClickFootballer(static_cast<int>(mOwnedFootballerData->id));
}

// Opens the profile on a temporary figure, because ProfileWindow takes a Player and the list holds
// only records. The window is made first, so a failure to get the Player has to delete it again.
void ItemUseMisaEraserPanel::OnButtonClickPanel() {
  if (!mOwnedFootballerData || !mOwnedFootballerData->commonData) return;
  const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow();
  if (!window) return;
  // His figure wears the usual number of his position; without a master row there is none, and no profile.
  m_avatar = mOwnedFootballerData->CreateAvatar(node(), nullptr, true, 0);
  const Ref<Player> player = m_avatar ? m_avatar->node()->Get<Player>() : nullptr;
  if (!player) {
    ProfileWindow::DeleteProfileWindow(window);
    return;
  }
  player->SetParameter(mOwnedFootballerData);
  m_avatar->UpdateUniformNumber(UsualShirtNumber(mOwnedFootballerData->commonData->position_id, 0));
  m_avatar->PlayAnimation(PlayerAvatar::AnimationId::F_StandB);
  m_avatar->node()->name = mOwnedFootballerData->commonData->name;
  // The figure only carries the data for the profile and is not meant to be seen beside the list.
  m_avatar->SetVisible(false);
  window->node()->SetActive(true);
  // The figure must live as long as the profile that reads it, so both go together in this
  // callback, and the member is cleared to keep no reference to a destroyed figure.
  window->Init(player, Bind([this, window](const Ref<Player>&) {
                 ProfileWindow::DeleteProfileWindow(window);
                 if (m_avatar) m_avatar->node()->Destroy();
                 m_avatar = nullptr;
               }),
               ProfileWindow::Type::POINT_ERASER);
}

void ItemUseSkillBallPanel::SetParam(const Ref<SkillBallDialog>& dialog,
                                     const std::shared_ptr<OwnedFootballerData>& record) {
  ItemUseMisaEraserPanel::SetParam(dialog, record);
  // The base method returns quietly on a null record, so the check is needed again before the
  // record is dereferenced below.
  if (!record) return;
  for (int slot = 0; slot < SKILL_PANEL_NUM; ++slot) {
    const SlotSkill skill = SkillIn(*record, slot);
    // A layout may carry fewer texts than there are slots; a missing one becomes null here and is
    // passed over.
    const auto label = slot < static_cast<int>(eSkillText.size()) ? eSkillText[size_t(slot)] : nullptr;
    const auto name = slot < static_cast<int>(eSkillNameText.size()) ? eSkillNameText[size_t(slot)] : nullptr;
    platform::SetText(label, SlotLabel(slot));
    if (!name) continue;
    name->SetText(Utility::StringFormat(Text("MSG_ITEM_T_PLAYERSKILL1"), skill.name));
    // A skill set by a ball borrows the outline colour of its slot label, which marks it in the
    // list; other skills get black.
    name->outline_color = skill.by_ball && label ? label->outline_color : Color::Black();
  }
}

// A slot of the slot form

void ItemUseSkillBallSkillPanel::SetParam(const Ref<SkillBallDialog>& dialog, int slot, const std::string& name) {
  mSkillBallDialog = dialog;
  // This is the number that OnButtonClick hands back, counted from 0, unlike the label shown
  // beside it.
  mId = slot;
  platform::SetText(eSkillNameText, name);
  platform::SetText(eBtnText, Text("MSG_COMMON_T_SKILL02"));
  platform::SetText(eSkillText, SlotLabel(slot));
  eBtnOk->node()->SetActive(true);
}

void ItemUseSkillBallSkillPanel::OnButtonClick() {
  if (mSkillBallDialog) mSkillBallDialog->OnButtonClickSkill(mId);
}

void ItemUseSkillBallSkillPanel::SetButtonEnable(bool enable) { eBtnOk->SetInteractable(enable); }

bool ItemUseSkillBallSkillPanel::IsButtonEnabled() const { return eBtnOk->interactable(); }

void ItemUseSkillBallSkillPanel::SetSkillNameColor(const Color& color) {
  if (eSkillNameText) eSkillNameText->color = color;
}

void ItemUseSkillBallSkillPanel::SetSkillNameOutlineColor(const Color& color) {
  if (eSkillNameText) eSkillNameText->outline_color = color;
}

void ItemUseSkillBallSkillPanel::EnableSkillNameOutline(bool by_ball) {
  // The outline is on for each slot and only its colour tells a ball's skill from the others, by
  // the same rule as in the footballer list.
  SetOutlineEnable(true);
  SetSkillNameOutlineColor(by_ball && eSkillText ? eSkillText->outline_color : Color::Black());
}

void ItemUseSkillBallSkillPanel::SetOutlineEnable(bool enable) {
  // The name and the slot label switch together, so their outlines always match.
  for (const auto& text : {eSkillNameText, eSkillText}) {
    if (text) text->outline = enable ? 1.f : 0.f;
  }
}

void ItemUseSkillBallSkillPanel::SetErrorText(const std::string& text) {
  if (!e_SkillErrorText) return;
  e_SkillErrorText->SetText(text);
  e_SkillErrorText->node()->SetActive(true);
}

void ItemUseSkillBallSkillPanel::DisableErrorText() { platform::SetShown(e_SkillErrorText, false); }

// The buttons' colour

void SkillBallSelectButton::OnStart() {
  // The button is expected on the same node. Without one the state counts as disabled, and the
  // graphics get the disabled colour from the start.
  m_Button = node()->Get<platform::Button>();
  m_IsEnabled = m_Button && m_Button->interactable();
  Paint(m_IsEnabled);
}

void SkillBallSelectButton::OnStep() {
  if (!m_Button) {
    // A button that has gone is painted disabled once; m_IsEnabled is then false, so later steps
    // skip the work.
    if (m_IsEnabled) Paint(m_IsEnabled = false);
    return;
  }
  // The state is polled because SetButtonEnable changes the button without telling this component.
  // Painting happens only on a change, so a colour set from elsewhere stays until the next one.
  if (m_Button->interactable() != m_IsEnabled) Paint(m_IsEnabled = m_Button->interactable());
}

void SkillBallSelectButton::Paint(bool enabled) {
  for (const auto& graphic : eTargetGraphics) {
    if (graphic) graphic->color = enabled ? eEnabledColor : eDisabledColor;
  }
}

// The dialog

void SkillBallDialog::SetTitleText(const std::string& text) { platform::SetText(eTitleText, text); }

void SkillBallDialog::SetMessage(const std::string& text) {
  Ref<platform::Text> label = eMessageInfoText;
  // A layout that does not wire the message field can still show the text through a node named
  // InfoText.
  if (!label) {
    const Ref<Node> info = node()->FindDeep("InfoText");
    label = info ? info->Get<platform::Text>() : nullptr;
  }
  platform::SetText(label, text);
}

void SkillBallDialog::UpdateButtonType() {
  if (!eButtonClose) return;
  eButtonClose->SetActive(false);
  // Everything is switched off first, so a change from a type with a close button to one without
  // leaves nothing showing. For a type that has one, the children are turned on again before their
  // parent.
  GameStateManager::DeactivateChildren(eButtonClose, false);
  if (!HasCloseButton(mButtonType)) return;
  GameStateManager::DeactivateChildren(eButtonClose, true);
  eButtonClose->SetActive(true);
}

void SkillBallDialog::SetButtonType(ButtonType type) {
  mButtonType = type;
  UpdateButtonType();
}

void SkillBallDialog::SetParameterOwnedFootballerDataList(
    ButtonType type, const std::vector<std::shared_ptr<OwnedFootballerData>>& records, int item_id) {
  SetButtonType(type);
  mFootballerDataList = records;
  platform::SetShown(eListWindow, true);
  platform::SetShown(eUseSkillBall, false);
  // The content starts at height 0 and takes the dialog's width; AddRow then sets the height anew
  // for each row.
  if (eScrollWindow) eScrollWindow->SetSize({node()->size().x, 0});
  // The type picks the row: SkillClose gets rows that also list the skills, FootballerClose gets
  // the plain ones, and other types add no rows.
  const Ref<Node> row_template = type == ButtonType::SkillClose        ? eItemUseSkillBallPanelTemplate
                                 : type == ButtonType::FootballerClose ? eItemUseMisaEraserPanelTemplate
                                                                       : nullptr;
  if (row_template) {
    for (const auto& record : records) AddRow(row_template, record);
  }
  // The list goes back to its top, and stopping the movement keeps leftover scrolling from
  // carrying it away again.
  if (eScrollWindow) eScrollWindow->SetAnchoredPosition({0, 0});
  if (scrollArea) scrollArea->StopMovement();
  platform::SetText(eTextListWindow, Text("MSG_ITEM_T_PLAYERLIST"));
  SetMessage(Utility::StringFormat(Text("MSG_COMMON_T_USETARGETPLAYER"), GameCommonManager::GetItemName(item_id)));
}

void SkillBallDialog::AddRow(const Ref<Node>& row_template, const std::shared_ptr<OwnedFootballerData>& record) {
  if (!eScrollWindow) return;
  const Ref<Node> row = row_template->Clone(eScrollWindow);
  row->SetActive(true);
  const auto panel = row->Get<ItemUseMisaEraserPanel>();
  // Added even when the clone has no panel, because the list size serves as the row count for the
  // layout below. RowAt can therefore return null for a valid index.
  mPanelList.push_back(panel);
  const float height = row->size().y;
  const auto layout = eScrollWindow->Get<platform::LinearLayout>();
  const float spacing = layout ? layout->gap : 0.f;
  const float n = static_cast<float>(mPanelList.size());
  // Anchor and pivot at the top centre make the y offset below count down from the top edge of the
  // content.
  row->SetAnchors({0.5f, 1}, {0.5f, 1});
  row->SetPivot({0.5f, 1});
  // n includes this row: at height 100 and gap 10 the third row sits at -220, and the content
  // grows to 330, with one gap left under the last row.
  row->SetAnchoredPosition({0, -(height + spacing) * (n - 1)});
  eScrollWindow->SetSize({eScrollWindow->size().x, height * n + spacing * n});
  if (panel) panel->SetParam(Ref<SkillBallDialog>(this), record);
}

Ref<ItemUseMisaEraserPanel> SkillBallDialog::RowAt(int index) const {
  return index >= 0 && index < RowCount() ? mPanelList[size_t(index)] : nullptr;
}

// Fills the slot form in order: the footballer's panel and a guide message, then the slot names,
// then which slots can be pressed. The names must come first because by_ball from the same read
// decides the buttons for one kind of item and the outlines for both.
void SkillBallDialog::SetParameterOwnedFootballerData(ButtonType type,
                                                      const std::shared_ptr<OwnedFootballerData>& record, int item_id) {
  mFootballerData = record;
  if (ePlayerInfo) ePlayerInfo->SetParam(Ref<SkillBallDialog>(this), record);
  SetMessage(Utility::StringFormat(Text("MSG_ITEM_T_SKILLBALLGUID2"), GameCommonManager::GetItemName(item_id)));
  const auto panel_at = [&](int slot) {
    return slot < static_cast<int>(eItemUseSkillBallSkillPanel.size()) ? eItemUseSkillBallSkillPanel[size_t(slot)]
                                                                       : nullptr;
  };
  // Entries start empty, so a null record still fills the panels, with blank names and no ball
  // marks.
  std::array<SlotSkill, kSlots> skills{};
  for (int slot = 0; slot < kSlots; ++slot) {
    if (record) skills[size_t(slot)] = SkillIn(*record, slot);
    if (const auto panel = panel_at(slot)) panel->SetParam(Ref<SkillBallDialog>(this), slot, skills[size_t(slot)].name);
  }
  const auto item = ItemDataManager::Get(item_id);
  // An item without a master row is handled like a skill ball, and CheckUseableSkillBall then
  // decides what it allows.
  if (!item || item->category != ItemCategoryId::SKILL_SPOIT) {
    int override_slot = 0;
    const int usable = CheckUseableSkillBall(record, item_id, override_slot);
    for (int slot = 0; slot < kSlots; ++slot) {
      const auto panel = panel_at(slot);
      if (!panel) continue;
      panel->DisableErrorText();
      // A result of 0 opens the slots up to Logic03 for a free choice, and a positive one names a
      // single slot counted from 1: 4 enables slot 3 alone. A negative result matches no slot, so
      // all buttons stay off.
      const bool pressable = usable == 0 ? slot <= static_cast<int>(Slot::Logic03) : usable == slot + 1;
      panel->SetButtonEnable(pressable);
    }
    // The reason replaces the guide message set above; a duplicate of a tactics skill has its own
    // text.
    if (usable < 0) {
      SetMessage(Text(usable == ErrorInvalidDuplicateTactics ? "MSG_ERROR_LEVEL_DEFICTIT_SKILLBALL_TACTICS"
                                                             : "MSG_ERROR_LEVEL_DEFICTIT_SKILLBALL"));
    }
  } else {
    for (int slot = 0; slot < kSlots; ++slot) {
      const auto panel = panel_at(slot);
      if (!panel) continue;
      panel->DisableErrorText();
      // With this item only a slot whose skill came from a ball can be chosen.
      panel->SetButtonEnable(skills[size_t(slot)].by_ball);
    }
  }
  // Done for both kinds of item, so the ball marks do not depend on which slots can be pressed.
  for (int slot = 0; slot < kSlots; ++slot) {
    if (const auto panel = panel_at(slot)) panel->EnableSkillNameOutline(skills[size_t(slot)].by_ball);
  }
  SetButtonType(type);
  platform::SetShown(eUseSkillBall, true);
  platform::SetText(ePlayerTextTitle, Text("MSG_ITEM_T_PLAYERSET"));
  platform::SetText(eTextListWindow, Text("MSG_ITEM_T_SKILLLISTTITLE"));
}

// Lets the table's check run only with a record and a known ball. Otherwise override_slot is set
// to 0 so that the caller never reads a stale value next to the error code.
int SkillBallDialog::CheckUseableSkillBall(const std::shared_ptr<OwnedFootballerData>& record, int item_id,
                                           int& override_slot) {
  if (record && SkillBallDataManager::GetFromSkillBallItemId(item_id))
    return SkillBallDataManager::CheckSkillBallUseableSlot(item_id, record, override_slot);
  override_slot = 0;
  return ErrorInvalidArguments;
}

// Uses the slot order of SkillIn, so an entry can be read with the slot number in mSelectId.
// Before a footballer is set or chosen it gives five zeros.
std::array<int, 5> SkillBallDialog::GetOwnedFootballerSkillList() const {
  if (!mFootballerData) return {};
  const auto& record = *mFootballerData;
  return {record.skill_id1, record.skill_id2, record.skill_id3, record.setplay_skill_id, record.passive_skill_id};
}

Ref<Node> SkillBallDialog::GetButton(Result result) const {
  switch (result) {
    case Result::Close:
      return eButtonClose;
    // These results come from buttons on many rows or slots, so there is no single node to return.
    case Result::Footballer:
    case Result::Skill:
      return nullptr;
    default:
      throw std::runtime_error("wrong button idnt=" + std::to_string(static_cast<int>(result)));
  }
}

// Keeps the chosen record as well as its id, so the skill list can be read for him afterwards. An
// id that is not in the list leaves the earlier record in place.
void SkillBallDialog::OnButtonClickFootballer(int id) {
  Sound::PlayDecideSE();
  mSelectId = id;
  for (const auto& record : mFootballerDataList) {
    if (record && static_cast<int>(record->id) == id) {
      mFootballerData = record;
      break;
    }
  }
  SetResult(Result::Footballer);
}

void SkillBallDialog::OnButtonClickSkill(int slot) {
  Sound::PlayDecideSE();
  // Here mSelectId is a slot number and after a footballer press it is his id; the result tells
  // which one was meant.
  mSelectId = slot;
  SetResult(Result::Skill);
}

void SkillBallDialog::OnButtonClickClose() {
  Sound::PlayCancelSE();
  SetResult(Result::Close);
}

void SkillBallDialog::SetResult(Result result) {
  // The opening animation may have left the flag true. Without clearing it, the next OnStep would
  // take the closing animation as done and finish at once.
  if (m_AnimCtrl) m_AnimCtrl->m_IsFinish = false;
  state = Status::Out;
  mResult = result;
  if (m_Anim) m_Anim->SetTrigger("Out");
}

void SkillBallDialog::OnStart() {
  Dialog::OnStart();
  m_Anim = node()->Get<platform::Animator>();
  m_AnimCtrl = node()->Get<AnimationControler>();
  if (m_AnimCtrl) m_AnimCtrl->m_IsFinish = false;
  const Vec3 at = node()->local_position();
  // Centres the dialog on its parent but keeps its depth.
  node()->SetLocalPosition({0, 0, at.z});
  platform::SetShown(eItemUseSkillBallPanel, false);
  platform::SetShown(eItemUseMisaEraserPanel, false);
  state = Status::In;
  if (m_Anim) m_Anim->SetTrigger("In");
}

void SkillBallDialog::OnStep() {
  switch (state) {
    case Status::In:
      // Without an animation controller there is nothing to wait for, so the dialog moves on at
      // the next step; the closing state works the same way.
      if (!m_AnimCtrl || m_AnimCtrl->m_IsFinish) state = Status::Normal;
      break;
    case Status::Normal:
      // The back key is read only in this state, so it cannot close the dialog during either
      // animation.
      OnBackKey([this] {
        if (HasCloseButton(mButtonType)) OnButtonClickClose();
      });
      break;
    case Status::Out:
      if (!m_AnimCtrl || m_AnimCtrl->m_IsFinish) {
        // The state changes before Finish, so a further step falls into the default branch and the
        // callback is not run a second time.
        state = Status::None;
        Finish(static_cast<int>(mResult));
      }
      break;
    default:
      break;
  }
}

// The openers

Ref<Node> DialogManager::CallSkillBallUseFootballer(SkillBallDialog::ButtonType type, const std::string& title,
                                                    const std::vector<std::shared_ptr<OwnedFootballerData>>& data,
                                                    int itemId, Dialog::Callback callback) {
  // The list is filled and titled before StartDialog, so the dialog never starts with empty rows.
  // The callback gets the Result as a number.
  const Ref<SkillBallDialog> dialog =
      CreateDialog<SkillBallDialog>(CallType::SkillBall, "Common/SkillBall/Prefab/SkillBallFootballerDialog");
  dialog->SetParameterOwnedFootballerDataList(type, data, itemId);
  dialog->SetTitleText(title);
  return StartDialog(CallType::SkillBall, dialog, std::move(callback));
}

// Opens the slot form from its own prefab but with the same call type and class as the list. It
// takes no title, since this form sets its headings itself.
Ref<Node> DialogManager::CallSkillBallUseSkill(SkillBallDialog::ButtonType buttonType,
                                               const std::shared_ptr<OwnedFootballerData>& footballer, int item_id,
                                               Dialog::Callback callback) {
  const Ref<SkillBallDialog> dialog =
      CreateDialog<SkillBallDialog>(CallType::SkillBall, "Common/SkillBall/Prefab/SkillBallSlotDialog");
  dialog->SetParameterOwnedFootballerData(buttonType, footballer, item_id);
  return StartDialog(CallType::SkillBall, dialog, std::move(callback));
}
