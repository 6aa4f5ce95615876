/*
 * Lets the user spend a footballer's free points on single abilities, by hand or by an automatic
 * draw, and sends the result to the server. SetPlayerParams loads the record into a saved
 * baseline, m_initParam and m_prevPoint, and a working copy, m_param and m_point; hand steps and
 * the draw change only the working copy. Rows call back into the window, which checks each step
 * and passes the new figures to the rows, the header and the buttons. A save or an item reset
 * brings back a new record, which TakeRecord stores and loads as the next baseline. After
 * InstantiateAllocateWindow, Init must supply the footballer.
 */
#include "training/allocate_window.h"

#include <algorithm>
#include <numeric>

#include "api/command.h"
#include "api/message.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "model/ability_lists.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/owned_footballer_data.h"
#include "model/player_information_text.h"
#include "model/stockyard_data_manager.h"
#include "model/team.h"
#include "model/team_define.h"
#include "model/team_manager.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/text.h"
#include "shop/item_messages.h"
#include "shop/item_use_messages.h"
#include "squad/profile/profile_widgets.h"
#include "squad/profile/profile_window.h"
#include "title/simple_tutorial_manager.h"
#include "training/player_ability_allocator.h"
#include "training/position_advice.h"
#include "training/training_messages.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/long_press.h"
#include "ui/dialog_manager.h"

// The profile header with what allocation needs beside it: level, mentality, captaincy, the total and the points left.
class AllocateHeader : public ProfileHeader {
 public:
  static constexpr platform::Color mLockGrayColor{125 / 255.f, 125 / 255.f, 125 / 255.f, 1};

  using ProfileHeader::SetPlayerParams;
  void SetPlayerParams(const Ref<Player>& player) override;
  void SetAllocatePtText(int pt);
  void SetTotalPoint(int total);
  void OnWake() override;

  Ref<platform::Text> eLvText, eTotalText, eAllocateLabelText, eAllocatePtText, eMentalText, eMentalLabelText,
      eCaptaincyText, eCaptaincyLabelText;
  Ref<LockBase> eAllocateBase;

  COMPONENT(AllocateHeader, OPTIONAL(eLvText, eTotalText, eAllocateLabelText, eAllocatePtText, eMentalText,
                                     eMentalLabelText, eCaptaincyText, eCaptaincyLabelText, eAllocateBase))
};

REGISTER_COMPONENT(AllocateParam);
REGISTER_COMPONENT(AllocateHeader);
REGISTER_COMPONENT(AllocateWindow);

namespace {

using platform::SetText;
using Label = PlayerInformationText::StatusLabel;
using ButtonType = BaseDialog::ButtonType;

// The position is the ability number that also indexes m_param and m_curParam, so the order must
// follow it: 0 gives FP_AGILTY and 12 gives GK_SAVING.
constexpr std::array<Label, AllocateWindow::NUM> LABEL_LIST = {
    Label::FP_AGILTY,   Label::FP_HEADER,   Label::FP_CONTROL,    Label::FP_ASSIST,        Label::FP_VISION,
    Label::DEFENSE,     Label::FP_TACKLE,   Label::FP_KICK_POWER, Label::FP_KICK_ACCURACY, Label::FP_SPEED,
    Label::TOUGHNESS,   Label::STAMINA,     Label::GK_SAVING,     Label::GK_JUMP,          Label::GK_POSITIONING,
    Label::GK_REACTION, Label::GK_COARCHING};

// The row is read without a null test, so the name must exist in the table. Settings that may be
// missing are read through GetConstantData, as in SetPlayerParams.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

std::string Format(const char* key, auto... values) {
  return Utility::StringFormat(TextDataManager::Change(key), values...);
}

void Lock(const Ref<LockButton>& button, bool locked) {
  if (button) button->mLocked(locked);
}

// Moves the text from where it stands now, so a second call moves it again; AllocateParam::Init
// prevents that with m_isModCapPos.
void Shift(const Ref<platform::Text>& text, float dx) {
  if (text) text->node()->SetAnchoredPosition(text->node()->anchored_position() + platform::Vec2(dx, 0));
}

void Paint(const Ref<platform::Text>& text, platform::Color color) {
  if (text) text->color = color;
}

void ShowTop(const std::string& message, ButtonType type, Dialog::Callback callback, const std::string& yes = {}) {
  DialogManager::GetInstance()->CallAppliDialogBase(message, type, std::move(callback), true, yes, false,
                                                    platform::TextAlign::Top);
}

}  // namespace

// Rows

void AllocateParam::Init(int type, bool is_keeper, const std::string& label, int base, int bonus, int allocatable_pt,
                         bool limit, CallBackClick callback, int cap, bool disp_cap) {
  // Init runs again on the same row after a save or reset, so each step here has to stand
  // repetition. The bonus given here becomes the floor at which the minus button locks.
  m_type = type;
  m_isKeeper = is_keeper;
  m_baseParam = base;
  m_abilityCap = cap;
  m_callback = std::move(callback);
  m_firstBonusParam = bonus;
  // The choice between the two texts has to be made before SetBonus runs below, because
  // SetBonusText writes only to an active one.
  if (eBonusText) eBonusText->node()->SetActive(!disp_cap);
  if (eCapText) eCapText->node()->SetActive(disp_cap);
  if (disp_cap && !m_isModCapPos) {
    Shift(eBaseText, BASE_TEXT_OFS_AT_DISP_CAP);
    Shift(ePlusText, PLUS_TEXT_OFS_AT_DISP_CAP);
    m_isModCapPos = true;
  }
  SetText(eLabelText, label);
  SetText(eBaseText, Format("MSG_PLAYERLIST_T_STUTAS_01", base));
  for (const Ref<LongPress>& press : {eMinusBtn, ePlusBtn}) {
    if (!press) continue;
    // Without this, a second Init would leave two listeners and one press would count as two
    // steps.
    press->onLongPress.RemoveListeners();
    press->eCallEventFirstPress = true;
  }
  if (eMinusBtn) eMinusBtn->onLongPress.Add(Bind([this] { OnClickMinusButton(); }));
  if (ePlusBtn) ePlusBtn->onLongPress.Add(Bind([this] { OnClickPlusButton(); }));
  m_minusLock = eMinusBtn ? eMinusBtn->node()->Get<LockButton>() : nullptr;
  m_plusLock = ePlusBtn ? ePlusBtn->node()->Get<LockButton>() : nullptr;
  SetBonus(bonus, limit);
  // This has to follow SetBonus, which unlocks the plus button of a row below its cap even when
  // there are no points to spend.
  if (allocatable_pt < 1) Lock(m_plusLock, true);
}

// The caller decides the plus lock, while the minus lock depends on the value from Init: starting
// at 3, a bonus of 4 can be stepped back and a bonus of 3 cannot.
void AllocateParam::SetBonus(int bonus, bool limit) {
  SetBonusText(bonus);
  Lock(m_plusLock, limit);
  Lock(m_minusLock, bonus == m_firstBonusParam);
}

void AllocateParam::SetBonusText(int bonus) {
  m_bonusParam = bonus;
  if (eBonusText && eBonusText->node()->active()) eBonusText->SetText(Format("MSG_PLAYERLIST_T_STUTAS_01_02", bonus));
  if (eCapText && eCapText->node()->active())
    eCapText->SetText(Format("MSG_PLAYERSTATUS_T_STATUS_CAP", bonus, m_abilityCap));
}

// The minus button is left alone, so points can still be taken back when none remain to add.
void AllocateParam::LimitLock() { Lock(m_plusLock, true); }

// Finds the text that Init left visible, so that the window colours the figure the user sees. The
// result is null when neither is active.
Ref<platform::Text> AllocateParam::ValidText() const {
  if (eBonusText && eBonusText->node()->active()) return eBonusText;
  if (eCapText && eCapText->node()->active()) return eCapText;
  return nullptr;
}

// A locked button still repeats while held: the window's own checks refuse what the lock shows.
void AllocateParam::OnClickPlusButton() {
  if (m_plusLock && m_plusLock->mLocked()) return;
  if (m_callback) m_callback(m_type, m_isKeeper, true);
}

void AllocateParam::OnClickMinusButton() {
  if (m_minusLock && m_minusLock->mLocked()) return;
  if (m_callback) m_callback(m_type, m_isKeeper, false);
}

// Header

void AllocateHeader::OnWake() {
  if (eAllocateBase) eAllocateBase->eLockedColor = platform::Color::FromBytes(110, 110, 110);
}

void AllocateHeader::SetPlayerParams(const Ref<Player>& player) {
  ProfileInfo::SetPlayerParams(player);
  if (!player) return;
  SetText(eLvText, Utility::StringFormat(TextDataManager::Change("MSG_PLAYERSTATUS_T_LEVEL_NUM"),
                                         Format("MSG_PLAYERLIST_T_LEVEL_NUM", player->mCurrentLevel),
                                         Format("MSG_PLAYERLIST_T_LEVEL_NUM", player->mMaxLevel)));
  const Ref<FieldPlayer> field = player->node()->Get<FieldPlayer>();
  const Ref<GoalKeeper> keeper = player->node()->Get<GoalKeeper>();
  const bool either = field || keeper;
  // A player with neither component shows 0 for mentality and captaincy, and the total text below
  // is not written at all.
  SetText(eMentalText, Format("MSG_PLAYERLIST_T_STUTAS_13", either ? player->mMental : 0));
  SetText(eCaptaincyText, Format("MSG_PLAYERLIST_T_STUTAS_21", either ? player->mCaptaincy : 0));
  if (field) {
    SetTotalPoint(field->OrgPlayerPower());
  } else if (keeper) {
    SetTotalPoint(keeper->OrgTotal());
  }
  SetAllocatePtText(player->mAllocatablePt);
}

// Works for unsaved points as well: the window calls it after each step, so the lock and the grey
// colour appear as soon as the last point is spent and go when one is taken back.
void AllocateHeader::SetAllocatePtText(int pt) {
  SetText(eAllocatePtText, Format("MSG_PLAYERLIST_T_POINT_NUM", pt));
  if (eAllocateBase) eAllocateBase->mLocked(pt < 1);
  const platform::Color color = pt < 1 ? mLockGrayColor : platform::Color::White();
  Paint(eAllocateLabelText, color);
  Paint(eAllocatePtText, color);
}

void AllocateHeader::SetTotalPoint(int total) { SetText(eTotalText, Format("MSG_PLAYERLIST_T_PARAM_NUM", total)); }

// Making and closing

Ref<AllocateWindow> AllocateWindow::InstantiateAllocateWindow() {
  const Ref<Node> object = platform::Instantiate(AllocateTemplateName);
  if (!object) return nullptr;
  ProfileWindow::StandWithProfile(object);
  const Ref<AllocateWindow> window = object->Get<AllocateWindow>();
  // A template without the component would leave an unusable object in the scene. The caller gets
  // null here, as for a missing template, and must test for it.
  if (!window) object->Destroy();
  return window;
}

// Inactive windows are included because ShowHelp hides the window while the guide is up. Nodes are
// destroyed without going through Close, so mEndCallback is not called.
void AllocateWindow::DeleteAllocateWindow() {
  for (const Ref<AllocateWindow>& window : platform::World::FindAll<AllocateWindow>(platform::Include::Inactive))
    window->node()->Destroy();
}

// Keeper rows stand in the order of KEEPER_LIST, so the index found is also the row's place in
// eGkParam. An ability outside the list gives -1, which callers must test before indexing.
int AllocateWindow::GetKeeperIndex(int ability) {
  const auto found = std::ranges::find(KEEPER_LIST, ability);
  return found == KEEPER_LIST.end() ? -1 : static_cast<int>(found - KEEPER_LIST.begin());
}

int AllocateWindow::LabelOf(int ability) {
  return ability >= 0 && ability < NUM ? static_cast<int>(LABEL_LIST[size_t(ability)]) : -1;
}

void AllocateWindow::OnStart() {
  m_registered = BackButtonManager::Instance()->AddList(node());
  if (!SimpleTutorialManager::IsEnable(SimpleTutorialManagerMode::CoachDescription) &&
      !DialogManager::GetInstance()->IsExistDialogAll())
    ShowHelp(true);
}

void AllocateWindow::OnStep() {
  // While a dialog is open the back button must not close the window beneath it.
  if (DialogManager::GetInstance()->IsExistDialogAll()) return;
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickClose(); }));
}

void AllocateWindow::OnDestroy() {
  // Close clears m_registered after leaving the list, so this serves windows destroyed by another
  // path, such as DeleteAllocateWindow.
  if (m_registered && BackButtonManager::Instance()) BackButtonManager::Instance()->DeleteList(node());
}

void AllocateWindow::OnClickClose() {
  Sound::PlayCancelSE();
  Close();
}

void AllocateWindow::Close() {
  if (m_registered) BackButtonManager::Instance()->DeleteList(node());
  m_registered = false;
  node()->Destroy();
  // The callback is moved out before it runs, so a second Close finds nothing to call. Null tells
  // the caller that the window closed; TakeRecord instead passes the footballer and keeps the
  // callback for later.
  if (const EndCallback done = std::exchange(mEndCallback, nullptr)) done(nullptr);
}

// Filling

void AllocateWindow::Init(const Ref<Player>& player, EndCallback callback, bool is_auto) {
  mEndCallback = std::move(callback);
  mIsAuto = is_auto;
  SetPlayerParams(player, is_auto);
}

// The stockyard is asked first, then the owned footballers. Nothing is cached, so a call after
// TakeRecord has stored a new record finds that one.
std::shared_ptr<OwnedFootballerData> AllocateWindow::Record() const {
  if (!mPlayer) return nullptr;
  if (auto stocked = StockyardDataManager::mInstance()->Get(mPlayer->m_OwnedFootballerID)) return stocked;
  return GameStateManager::mOwnedFootballerData.mValue().get(mPlayer->m_OwnedFootballerID);
}

// Whoever lacks a FieldPlayer component counts as a keeper; with no player at all the answer is
// false.
bool AllocateWindow::IsKeeper() const { return mPlayer && !mPlayer->node()->Get<FieldPlayer>(); }

void AllocateWindow::SetPlayerParams(const Ref<Player>& player, bool is_auto) {
  // Both settings are read before SetupRows, which passes m_isDispCap on to the rows. A missing
  // constant, or one of 0 or less, leaves its flag as it was.
  if (const auto caps = GameConstantDataManager::GetConstantData("CAPS_MAX"); caps && caps->intValue > 0)
    m_isDispCap = true;
  if (const auto color = GameConstantDataManager::GetConstantData("CAPS_MAX_COLOR"); color && color->intValue > 0)
    m_isCappedColor = true;
  mPlayer = player;
  if (eAdvice) {
    eAdvice->Init(player);
    eAdvice->SetCallBack(nullptr);
    eAdvice->SetOnClickAdviceCallBack(nullptr);
  }
  if (!player) return;
  if (eFpBase) eFpBase->SetActive(!IsKeeper());
  if (eGkBase) eGkBase->SetActive(IsKeeper());

  m_isStockYard = StockyardDataManager::mInstance()->Get(player->m_OwnedFootballerID) != nullptr;
  const auto record = Record();
  if (record) {
    m_curParam = LeveledAbilitiesOf(*record);
    // Baseline and working copy start out equal, which is what LockDecide takes as nothing to
    // save. Without a record the previous figures stay, and the rows are still built from them.
    m_initParam = m_param = record->GetAbilityArray();
    m_point = m_prevPoint = record->ability_bonus_point;
    if (record->commonData) {
      if (const auto rarity = RarityDataManager::Get(record->commonData->rarity_id)) m_abilityCap = rarity->ability_cap;
    }
  }
  SetupRows();
  Lock(e_OkLockButton, true);
  ShowUnsaved(false);
  if (eHeader) eHeader->SetPlayerParams(player);
  // The draw overwrites the rows and the decide lock, so it has to come after both are set up. The
  // automatic button is judged after it, because the draw changes m_point.
  if (is_auto) autoAllocation(record);
  setActiveAutoAllocButton(m_point, record, false);
  setActiveResetAllocateButton();
}

void AllocateWindow::SetupRows() {
  const auto row_init = [&](const Ref<AllocateParam>& row, int ability, bool keeper) {
    if (!row) return;
    // The row gets its ability number, not its place in the list, and hands that number back with
    // each press. For a keeper's first row this is KEEPER_LIST[0], not 0.
    row->Init(ability, keeper, PlayerInformationText::GetText(LABEL_LIST[size_t(ability)], false),
              m_curParam[size_t(ability)], m_param[size_t(ability)], mPlayer->mAllocatablePt,
              m_param[size_t(ability)] >= m_abilityCap,
              Bind([this](int type, bool is_keeper, bool up) { OnClickUpDownButton(type, is_keeper, up); }),
              m_abilityCap, m_isDispCap);
  };
  // Field rows are filled for a keeper too, although SetPlayerParams hides eFpBase for him.
  for (size_t i = 0; i < eFpParam.size() && i < size_t(FP_NUM); ++i) row_init(eFpParam[i], static_cast<int>(i), false);
  if (!IsKeeper()) return;
  for (size_t i = 0; i < eGkParam.size() && i < KEEPER_LIST.size(); ++i) row_init(eGkParam[i], KEEPER_LIST[i], true);
}

// Reverses the numbering of SetupRows: a field ability is its own row index, while a keeper's
// ability is looked up in KEEPER_LIST. An ability without a row gives null.
Ref<AllocateParam> AllocateWindow::RowOf(int ability) const {
  const bool keeper = IsKeeper();
  if (keeper) {
    const int index = GetKeeperIndex(ability);
    return index >= 0 && index < std::ssize(eGkParam) ? eGkParam[size_t(index)] : nullptr;
  }
  return ability >= 0 && ability < std::ssize(eFpParam) ? eFpParam[size_t(ability)] : nullptr;
}

void AllocateWindow::LockDecide() {
  // Comparing the points is enough because no ability can drop below its saved value: equal points
  // mean that nothing was added. From 5 points, one step up leaves 4 and unlocks the button;
  // taking it back gives 5 and locks it again.
  Lock(e_OkLockButton, m_point == m_prevPoint);
  ShowUnsaved(m_point != m_prevPoint);
}

void AllocateWindow::ShowUnsaved(bool unsaved) {
  if (eCancelText)
    eCancelText->SetText(TextDataManager::Change(unsaved ? "MSG_ALLOCATE_B_CANCEL" : "MSG_ALLOCATE_B_CLOSE"));
}

// Adds base and working bonus over all abilities, so the header's total follows steps that are not
// saved yet.
int AllocateWindow::calcTempTotalPoint() const {
  int total = 0;
  for (size_t i = 0; i < m_param.size(); ++i) total += m_curParam[i] + m_param[i];
  return total;
}

// Availability

bool AllocateWindow::setActiveAutoAllocButton(int points, std::shared_ptr<OwnedFootballerData> record,
                                              bool only_check) {
  if (!record && mPlayer) record = mPlayer->GetOwnedFootballer();
  // Three things are needed: points left, one ability below its cap, and a total below the
  // footballer's own limit. With a limit of 20, a sum of 19 passes and 20 fails, even if points
  // remain. The sums use the working copy, so unsaved steps count.
  bool usable = points > 0 && record;
  if (usable) {
    const bool keeper = record->commonData && record->commonData->IsGoalKeeper();
    bool below_cap = false;
    int sum = 0;
    const auto count = [&](int ability) {
      below_cap = below_cap || m_param[size_t(ability)] < m_abilityCap;
      sum += m_param[size_t(ability)];
    };
    if (keeper) {
      for (const int ability : KEEPER_LIST) count(ability);
    } else {
      for (int ability = 0; ability < FP_NUM; ++ability) count(ability);
    }
    usable = below_cap && sum < record->GetMaxAllocatableAbility();
  }
  // With only_check the answer comes back without touching the button, which lets
  // OnClickUpDownButton use the same rule to test a single step.
  if (!only_check) {
    if (eAutoAllocButton) eAutoAllocButton->SetInteractable(usable);
    if (eAutoAllocDisableMask) eAutoAllocDisableMask->SetActive(!usable);
  }
  return usable;
}

void AllocateWindow::setActiveResetAllocateButton() {
  if (!mPlayer) return;
  const auto record = Record();
  // Judged on the stored record, so unsaved steps make no difference. A total of 12 with 9 bonus
  // points leaves 3 and passes, while 12 with 12 leaves nothing to give back.
  const bool usable = record && record->GetParamTotal() - record->ability_bonus_point >= 1 && record->other_trade == 0;
  if (eResetAllocateButton) eResetAllocateButton->SetInteractable(usable);
  if (eResetAllocateDisableMask) eResetAllocateDisableMask->SetActive(!usable);
}

// Stepping

void AllocateWindow::OnClickUpDownButton(int type, bool is_keeper, bool up) {
  if (type < 0 || type >= NUM) return;
  // A reference into m_param, so the totals and checks after the step already see the new value.
  int& held = m_param[size_t(type)];
  if (up) {
    // The limits are tested again here because a row's lock covers only what it was last told.
    // Besides the cap, the footballer's limit on the total can refuse a step while points remain.
    if (held >= m_abilityCap || !setActiveAutoAllocButton(m_point, nullptr, true) || m_point < 1) return;
    --m_point;
    ++held;
    Sound::PlayDecideSE();
  } else {
    // Steps down stop at the saved value: with 3 saved and 5 shown, two points can come back and
    // no more. Points already saved come back through the reset item.
    if (held <= m_initParam[size_t(type)]) return;
    ++m_point;
    --held;
    Sound::PlayCancelSE();
  }
  if (eHeader) eHeader->SetTotalPoint(calcTempTotalPoint());
  if (is_keeper && GetKeeperIndex(type) == -1) return;
  const Ref<AllocateParam> row =
      is_keeper ? (GetKeeperIndex(type) < std::ssize(eGkParam) ? eGkParam[size_t(GetKeeperIndex(type))] : nullptr)
                : (type < std::ssize(eFpParam) ? eFpParam[size_t(type)] : nullptr);
  if (row) {
    // The stepped row is refreshed on its own, since the loop below may do no more than lock plus
    // buttons, which would leave this row's figure and minus lock out of date.
    row->SetBonus(held, held >= m_abilityCap);
    changeAutoAllocTextColor(type, row->ValidText());
  }
  if (eHeader) eHeader->SetAllocatePtText(m_point);

  const bool more = setActiveAutoAllocButton(m_point, nullptr, false);
  // One step can change what every other row may do. Spending the last point locks plus on all
  // rows; taking one back runs SetBonus on each, which unlocks plus wherever the ability is below
  // its cap.
  for (const Ref<AllocateParam>& each : is_keeper ? eGkParam : eFpParam) {
    if (!each) continue;
    if (m_point != 0 && more) {
      each->SetBonus(m_param[size_t(each->m_type)], m_param[size_t(each->m_type)] >= m_abilityCap);
    } else {
      each->LimitLock();
    }
  }
  LockDecide();
}

// Automatic allocation

void AllocateWindow::OnClickAutoAllocation() {
  autoAllocation(mPlayer ? mPlayer->GetOwnedFootballer() : nullptr);
  setActiveAutoAllocButton(m_point, nullptr, false);
  Sound::PlayDecideSE();
}

void AllocateWindow::autoAllocation(const std::shared_ptr<OwnedFootballerData>& record) {
  if (!record) return;
  const auto drawn = PlayerAbilityAllocator::CalcAbilityAllocation(*record);
  // When no allocation comes back, the hand-made steps and the points stay as they are.
  if (!drawn) return;
  m_additionalAbility = *drawn;
  // The draw is added to the saved values, not the working ones, so it replaces steps made by
  // hand. With 2 saved, 4 shown and 3 drawn, the result is 5. Points are counted from m_prevPoint
  // for the same reason: 10 less a draw of 8 leaves 2, and never less than 0.
  for (size_t i = 0; i < m_param.size(); ++i) m_param[i] = m_initParam[i] + (*drawn)[i];
  m_point = std::max(m_prevPoint - std::accumulate(drawn->begin(), drawn->end(), 0), 0);
  const bool keeper = record->commonData && record->commonData->IsGoalKeeper();
  for (const Ref<AllocateParam>& row : keeper ? eGkParam : eFpParam) {
    if (!row) continue;
    // Plus is locked on each row whatever points remain; a later step down makes
    // OnClickUpDownButton judge the rows afresh.
    row->SetBonus(m_param[size_t(row->m_type)], true);
    changeAutoAllocTextColor(row->m_type, row->ValidText());
  }
  if (eHeader) {
    eHeader->SetTotalPoint(calcTempTotalPoint());
    eHeader->SetAllocatePtText(m_point);
  }
  LockDecide();
}

void AllocateWindow::changeAutoAllocTextColor(int ability, const Ref<platform::Text>& text) {
  if (ability < 0 || ability >= NUM || !text) return;
  const size_t i = size_t(ability);
  // An ability keeps the mark only while its unsaved gain equals the draw. With 2 saved and 3
  // drawn, 5 is marked, a step down to 4 loses the mark, and a step back to 5 restores it.
  const bool drawn =
      m_additionalAbility && (*m_additionalAbility)[i] > 0 && m_param[i] - m_initParam[i] == (*m_additionalAbility)[i];
  text->color = drawn ? ABILITY_AUTO_ALLOCATED_COLOR : ABILITY_NORMAL_COLOR;
  // Tested last so that the capped colour wins over the automatic mark.
  if (m_isCappedColor && m_param[i] >= m_abilityCap) text->color = ABILITY_CAPPED_COLOR;
}

// Deciding

void AllocateWindow::OnClickDecideButton() {
  if (DialogManager::GetInstance()->IsExistDialogAll()) return;
  Sound::PlayDecideSE();
  ShowTop(TextDataManager::Change("MSG_PLAYERLIST_D_STATUS_01"), ButtonType::YesNoClose,
          Bind([this](Ref<Dialog>, int result) {
            if (result == static_cast<int>(BaseDialog::Result::Yes)) SetNewParameter();
          }),
          TextDataManager::Change("MSG_ALLOCATE_B_DECIDE"));
}

void AllocateWindow::SetNewParameter() {
  if (!mPlayer) return;
  std::array<std::optional<int>, Network::MessageAssignBonusPoints::kAbilities> points;
  // Gains are sent, not totals: 2 saved and 5 shown sends 3. Untouched abilities send 0 rather
  // than an empty value.
  for (size_t i = 0; i < points.size(); ++i) points[i] = m_param[i] - m_initParam[i];
  Network::Send<Network::MessageAssignBonusPoints>(Bind(&AllocateWindow::OnAssigned),
                                                   static_cast<int>(mPlayer->m_OwnedFootballerID), points);
}

bool AllocateWindow::OnAssigned(Network::Message& message) {
  const auto reply = message.As<Network::MessageAssignBonusPoints>();
  if (!reply) return false;
  if (!message.mIsSuccess) {
    using enum Network::StatusCode;
    switch (message.mStatusCode) {
      case INVALID_REQUEST_BODY:
      case USER_FOOTBALLER_NOT_FOUND:
      case NOT_ENOUGH_BONUS_POINT:
        return false;
      // This refusal closes both the allocation window and the profile, so the user does not go on
      // with the figures shown there.
      case LIMIT_BONUS_POINT:
        if (node()) node()->Destroy();
        ProfileWindow::DeleteProfileWindow();
        return false;
      default:
        ShowTop(TextDataManager::Change("MSG_PLAYERLIST_D_ERROR"), ButtonType::Ok, nullptr);
        return false;
    }
  }
  if (!node()) return true;
  TakeRecord(reply->mOwnedFootballer);
  return true;
}

void AllocateWindow::TakeRecord(const std::shared_ptr<OwnedFootballerData>& record) {
  if (!record || !mPlayer) return;
  // Storing comes first because SetPlayerParams below reads the record back through Record, which
  // would otherwise return the old one. m_isStockYard, set when the footballer was loaded, picks
  // the same store that Record finds him in.
  if (m_isStockYard) {
    StockyardDataManager::mInstance()->Add(record);
  } else {
    GameStateManager::OverwriteOwnedFootballerData(record);
  }
  // The footballer takes the record before the window reloads, since the header and the rows also
  // read figures from him, such as mAllocatablePt.
  mPlayer->SetParameter(record);
  if (const auto manager = TeamManager::GetInstance()) {
    manager->ApplyPassiveSkill(platform::World::Find<TheGame>(platform::Include::Inactive), mPlayer->mHisTeam);
  }
  if (const Ref<FieldPlayer> field = mPlayer->node()->Get<FieldPlayer>()) field->Positioning();
  if (mPlayer->mHisTeam) mPlayer->mHisTeam->UpdateTheTotal();
  // The callback is not cleared, so each save or reset reports the footballer and Close can still
  // report the end.
  if (mEndCallback) mEndCallback(mPlayer);
  // Makes the new record the baseline, which locks the decide button again. The draw is switched
  // off here, or it would spend the remaining points straight after a save.
  SetPlayerParams(mPlayer, false);
  // What is saved is no longer the automatic allocation's to mark: every row takes the plain look again, where the
  // marks of the points just saved stayed and the window read as if they were still to be saved.
  m_additionalAbility.reset();
  for (const Ref<AllocateParam>& row : IsKeeper() ? eGkParam : eFpParam) {
    if (row) changeAutoAllocTextColor(row->m_type, row->ValidText());
  }
}

// Resetting with an item

void AllocateWindow::OnClickResetAllocate() {
  if (!mPlayer) return;
  // The stacks are fetched before the user is asked, so the dialog in OnResetItems shows a count
  // from the reply.
  Network::Send<Network::MessageGetUserItemStacks>(Bind(&AllocateWindow::OnResetItems),
                                                   static_cast<int>(ItemCategoryId::STATUS_RESET));
  Sound::PlayDecideSE();
}

bool AllocateWindow::OnResetItems(Network::Message& message) {
  const auto reply = message.As<Network::MessageGetUserItemStacks>();
  if (!reply || !message.mIsSuccess) return false;
  // Stored before the window is checked, so the fresh stacks are kept even when the window has
  // gone. HaveItemStack below depends on this having run.
  GameStateManager::mItemStack.UpdateData(reply->mItems, reply->Category);
  if (!node()) return true;
  const int item_id = Constant("RESET_ALLOCATE_ITEM_ID");
  const auto item = ItemDataManager::Get(item_id);
  if (!item) return false;
  const int count = GameStateManager::HaveItemStack(item_id);
  const auto shown_again = Bind([this](Ref<Dialog>, int) { node()->SetActive(true); });
  if (count < 1) {
    ShowTop(Format("MSG_RESET_ALLOCATE_D_RESET_ERROR", item->name), ButtonType::Ok, shown_again);
    return true;
  }
  // The message shows the count now and after use: with 3 held and a cost of 1 it gives 3 and 1
  // fewer, 2.
  ShowTop(Format("MSG_RESET_ALLOCATE_D_RESET_CONFIRM", item->name, count, count - Constant("RESET_ALLOCATE_USE_COST")),
          ButtonType::YesNoClose, Bind([this, item_id, shown_again](Ref<Dialog> dialog, int result) {
            shown_again(dialog, result);
            if (result != static_cast<int>(BaseDialog::Result::Yes)) return;
            // The record is looked up when the user answers, not when the dialog opens, so the
            // request names the record held at that moment.
            const auto record = Record();
            if (!record) return;
            Network::Send<Network::MessageUseItemFootballerStatusReset>(Bind(&AllocateWindow::OnReset), record->id,
                                                                        item_id);
            Sound::PlayDecideSE();
          }),
          TextDataManager::Change("MSG_ALLOCATE_B_USE"));
  return true;
}

bool AllocateWindow::OnReset(Network::Message& message) {
  const auto reply = message.As<Network::MessageUseItemFootballerStatusReset>();
  if (!reply || !message.mIsSuccess) return false;
  if (!node()) return true;
  const auto record = Record();
  if (!record) return true;
  // The reply holds a list, so the footballer is picked by id, and empty entries are passed over.
  const auto found = std::ranges::find_if(
      reply->mUserFootballers, [&](const auto& footballer) { return footballer && footballer->id == record->id; });
  // A reply without him leaves the window as it was.
  if (found == reply->mUserFootballers.end()) return true;
  TakeRecord(*found);
  // The window's figures show the points given back: a later start has nothing of the band to tell.
  Network::Message::NoteDealShown(Network::Command::UseItemFootballerStatusReset);
  return true;
}

// Help

void AllocateWindow::OnClickHelpButton() {
  Sound::PlayDecideSE();
  ShowHelp(false);
}

// The first opening shows the guide by itself and marks it seen; the help button shows it again at any time.
void AllocateWindow::ShowHelp(bool first_time) {
  const auto shown_again = Bind([this](SimpleTutorialManagerMode) { node()->SetActive(true); });
  // Hidden while the guide is up, so each path below has to make the window active again, either
  // through shown_again or directly.
  node()->SetActive(false);
  const bool seen = SimpleTutorialManager::IsEnable(SimpleTutorialManagerMode::CoachDescription);
  if (!seen) {
    // A false result means that no guide opened and shown_again is not relied on, so the window is
    // brought back at once.
    if (!SimpleTutorialManager::CheckShow(SimpleTutorialManagerMode::CoachDescription, shown_again))
      node()->SetActive(true);
  } else if (!first_time) {
    SimpleTutorialManager::Show(SimpleTutorialManagerMode::CoachDescription, shown_again);
  } else {
    node()->SetActive(true);
  }
}

// Open windows go together with the session's others, without reporting to their callers.
HOOK(GameHooks::OnCloseSessionWindows) { AllocateWindow::DeleteAllocateWindow(); }
