/*
 * Turns differences between old and new user data into reports and shows them one after another.
 * The list appends its reports in showing order, and starting it copies them into a LevelUpReport
 * on a node of its own. If the club rose, its popup plays first and its callback starts the chain.
 * From then on the closing of one dialog calls ShowNext for the next report, with m_index as the
 * position, until the list runs out, the caller is called back and the node is destroyed.
 */
#include "squad/profile/levelup/level_up_report.h"

#include <stdexcept>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/secretary_window.h"
#include "home/stadium_level_up.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/base/format.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "services/tracking_manager.h"
#include "squad/profile/levelup/level_up_dialog.h"
#include "ui/controls/animation_controler.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(LevelUpReport);
REGISTER_COMPONENT(ClubLevelUp);

namespace {

using Type = LevelUpReportData::ReportType;
using Report = std::shared_ptr<LevelUpReportData>;

// The constant has to exist in the table, because the row is dereferenced straight away.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

std::string Assistant(const std::string& key) { return GameStateManager::GetAssistantMessage(key); }

// The name of the first item among the rewards.
std::string FirstItemName(const std::vector<AwardItem>& awards) {
  const int item_type = Constant("TARGET_TYPE_ITEM");
  for (const AwardItem& award : awards) {
    if (award.target_type != item_type) continue;
    const auto item = ItemDataManager::Get(award.target_value);
    // The search ends at the first item even if its row is not found. For a non-item reward
    // followed by items A and B the result is A's name, and if A has no row it is empty, not B's
    // name.
    return item ? item->name : std::string();
  }
  return {};
}

// Keeps the order of the rewards and fills in only m_AwardItem, which ShowNext later collects back
// into a plain list for the window.
LevelUpReportData::Rows RewardRows(const std::vector<AwardItem>& awards) {
  LevelUpReportData::Rows rows;
  for (const AwardItem& award : awards) rows.push_back(std::make_shared<LevelUpReportData::ListItemParam>(award));
  return rows;
}

}  // namespace

// Reports

std::string LevelUpReportData::ToString() const {
  return platform::Format("m_Type={0}, m_Message={1}, m_ItemParams={2}, m_OldStadiumType={3}, m_NewStadiumType={4}",
                          platform::EnumName(m_Type), m_Message, m_ItemParams.size(), m_OldStadiumType,
                          m_NewStadiumType);
}

Report LevelUpReportData::CreateFootballerLevelUp(Rows rows, const std::optional<std::string>& message) {
  return std::make_shared<LevelUpReportData>(Type::FootballerLevelUp, message.value_or(""), std::move(rows));
}

// Wraps one footballer in a list of one row and marks it as single. AutoAddFootballerLevelUp
// passes false for that mark even when it finds just one footballer, so the mark does not follow
// from the number of rows.
Report LevelUpReportData::CreateFootballerLevelUp(const std::optional<std::string>& message, int id,
                                                  const std::string& name, int oldLevel, int newLevel,
                                                  int oldExperience, int experience, int old_level_experience,
                                                  int level_experience, int limit_break) {
  return CreateFootballerLevelUp(
      {std::make_shared<ListItemParam>(id, name, oldLevel, newLevel, oldExperience, experience, old_level_experience,
                                       level_experience, true, limit_break)},
      message);
}

Report LevelUpReportData::CreateClubLevelUp(int oldLevel, int newLevel) {
  return std::make_shared<LevelUpReportData>(
      Type::ClubLevelUp, Utility::StringFormat(Assistant("MSG_CLUBLEVELUP_S_LEVELUP01"), oldLevel, newLevel), Rows{});
}

// Compares only the first and last level. A rise from 3 to 6 gives one line for each changed
// limit, with its value at 3 and at 6, and nothing about 4 and 5. A missing row for either level
// also gives null.
Report LevelUpReportData::CreateClubLevelUpCost(int oldLevel, int newLevel) {
  const auto before = ClubLevelDataManager::Get(oldLevel);
  const auto after = ClubLevelDataManager::Get(newLevel);
  if (!before || !after) return nullptr;
  std::string message;
  // Each pair joins a limit to its text key, so another limit needs just another pair. The first
  // pair fixes the type for the rest, so the members must all have the type of match_point_max.
  for (const auto& [field, key] :
       {std::pair{&ClubLevelData::match_point_max, "MSG_CLUBLEVELUP_S_LEVELUP01_PARAMETER01"},
        {&ClubLevelData::friend_cnt_max, "MSG_CLUBLEVELUP_S_LEVELUP01_PARAMETER03"},
        {&ClubLevelData::footballer_cnt_max, "MSG_CLUBLEVELUP_S_LEVELUP01_PARAMETER04"}}) {
    if ((*before).*field == (*after).*field) continue;
    // The break comes before each line, so the message starts with one, and a message that is
    // still empty after the loop means that nothing changed.
    message += "\n" + Utility::StringFormat(Assistant(key), (*before).*field, (*after).*field);
  }
  if (message.empty()) return nullptr;
  return std::make_shared<LevelUpReportData>(Type::ClubLevelUp, message, Rows{});
}

// A level without a row still gives a report, with an empty item name and no rewards.
// AutoAddClubLevelUp avoids this by asking only for levels whose reward list is not empty.
Report LevelUpReportData::CreateLevelUpAward(int newLevel) {
  const auto row = ClubLevelDataManager::Get(newLevel);
  const std::vector<AwardItem> awards = row ? row->levelup_award_item_list : std::vector<AwardItem>{};
  return std::make_shared<LevelUpReportData>(
      Type::AwardItem, Utility::StringFormat(Assistant("MSG_CLUBLEVELUP_S_LEVELUP02"), FirstItemName(awards)),
      RewardRows(awards));
}

Report LevelUpReportData::CreateLevelUpTeacherAward(int newLevel) {
  if (TeacherAwardDataManager::FailSafeAllData().empty()) return nullptr;
  const auto award = TeacherAwardDataManager::GetNowLevelDiscipleAward(newLevel);
  if (!award) return nullptr;
  return std::make_shared<LevelUpReportData>(
      Type::TeacherAwardItem,
      Utility::StringFormat(Assistant("MSG_CLUBLEVELUP_S_LEVELUP03"), FirstItemName(award->m_TeacherAwardItemList)),
      RewardRows(award->m_TeacherAwardItemList));
}

// Unlike the overload that takes a level, this one carries no reward, only the message of type
// TeacherEnd.
Report LevelUpReportData::CreateLevelUpTeacherAward() {
  return std::make_shared<LevelUpReportData>(Type::TeacherEnd, Assistant("MSG_CLUBLEVELUP_S_LEVELUP04"), Rows{});
}

Report LevelUpReportData::CreateLevelUpAbroadRelease() {
  return std::make_shared<LevelUpReportData>(Type::AbroadRelease, Assistant("MSG_CLUBLEVELUP_S_LEVELUP05"), Rows{});
}

Report LevelUpReportData::CreateLevelUpTeacherRelease() {
  return std::make_shared<LevelUpReportData>(Type::TeacherRelease, Assistant("MSG_CLUBLEVELUP_S_LEVELUP07"), Rows{});
}

// The new type picks the text: type 3 reads STADIUM_LEVEL_UP_COMMENT_3. Each stadium type a club
// can grow into therefore needs a text under such a key.
Report LevelUpReportData::CreateLevelUpGrowStadium(int old_stadium_type, int new_stadium_type) {
  return std::make_shared<LevelUpReportData>(
      Type::GrowStadium, Assistant(platform::Format("STADIUM_LEVEL_UP_COMMENT_{0}", new_stadium_type)),
      old_stadium_type, new_stadium_type);
}

// The list

bool LevelUpReportList::AutoAddFootballerLevelUp(const OwnedFootballerMap* oldOwnedFootballerData,
                                                 const OwnedFootballerMap* newOwnedFootballerData) {
  if (!oldOwnedFootballerData || !newOwnedFootballerData) return false;
  LevelUpReportData::Rows rows;
  for (const auto& [id, after] : *newOwnedFootballerData) {
    const auto before = oldOwnedFootballerData->get(id);
    // Walking the new map leaves out footballers who are gone, and those without an old entry are
    // skipped here. Experience alone is not enough: level 10 to 10 gives no row, while 10 to 12
    // gives a single row that spans both levels.
    if (!after || !before || after->level <= before->level) continue;
    const auto master = PcFootballerDataManager::Get(after->footballer_id);
    // The map's key finds the owned footballer, but the row carries the master's id, so m_Id need
    // not be unique within a report. A footballer without a master row is still listed, with an
    // empty name.
    rows.push_back(std::make_shared<LevelUpReportData::ListItemParam>(
        after->footballer_id, master ? master->name : std::string(), before->level, after->level, before->experience,
        after->experience, before->level_experience, after->level_experience, false, after->limit_break));
  }
  if (rows.empty()) return false;
  Add(LevelUpReportData::CreateFootballerLevelUp(std::move(rows), std::nullopt));
  return true;
}

bool LevelUpReportList::AutoAddClubLevelUp(const std::shared_ptr<UserData>& oldUserData,
                                           const std::shared_ptr<UserData>& newUserData) {
  if (!oldUserData || !newUserData) return false;
  const int from = oldUserData->level;
  const int to = newUserData->level;
  // Sends one event for each level gained, so a rise from 4 to 6 sends 5 and 6. When the level did
  // not rise the loop has no passes, which is why it can stand before the return below.
  if (const auto tracking = TrackingServices::TrackingManager::sInstance()) {
    for (int level = from + 1; level <= to; ++level) tracking->TrackEventClubLevelUp(level);
  }
  if (from >= to) return false;
  // The limits compare rows of the table, so it is loaded first.
  ClubLevelDataManager::LoadIfEmpty();
  Add(LevelUpReportData::CreateClubLevelUp(from, to));
  if (auto cost = LevelUpReportData::CreateClubLevelUpCost(from, to)) Add(std::move(cost));
  // The teacher comes from the previous value of the stored user data, not from oldUserData. A
  // missing id and an id of 0 both count as having no teacher.
  const auto& previous = GameStateManager::mUserData.mPrevValue();
  const bool has_teacher =
      !GameStateManager::DISABLE_INVITE_FLG && previous && previous->teacher_user_id && *previous->teacher_user_id != 0;
  // Visits every level gained, so a jump over several levels misses none of the exact level checks
  // below. Reports are grouped by level: all those for 5 come before those for 6.
  for (int level = from + 1; level <= to; ++level) {
    const auto row = ClubLevelDataManager::Get(level);
    const auto below = ClubLevelDataManager::Get(level - 1);
    if (row && !row->levelup_award_item_list.empty()) Add(LevelUpReportData::CreateLevelUpAward(level));
    // Compares neighbouring levels, so two changes of stadium within one rise give two reports,
    // each with its own old and new type.
    if (row && below && row->stadium_type != below->stadium_type) {
      Add(LevelUpReportData::CreateLevelUpGrowStadium(below->stadium_type, row->stadium_type));
    }
    if (has_teacher) {
      if (auto award = LevelUpReportData::CreateLevelUpTeacherAward(level)) Add(std::move(award));
      if (level > Constant("LIMIT_DISCIPLE_LEVEL")) Add(LevelUpReportData::CreateLevelUpTeacherAward());
    }
    if (!KeloUtility::IsLockedAbroad() &&
        (level == Constant("ABROAD_RELEASE_LEVEL_SLOT_1") || level == Constant("ABROAD_RELEASE_LEVEL_SLOT_2") ||
         level == Constant("ABROAD_RELEASE_LEVEL_SLOT_3"))) {
      Add(LevelUpReportData::CreateLevelUpAbroadRelease());
    }
    // True at a single level, the first one past the limit: with a limit of 30 that is level 31.
    // Unlike the teacher reports above, it does not depend on having a teacher.
    if (!GameStateManager::DISABLE_INVITE_FLG && level - 1 == Constant("LIMIT_DISCIPLE_LEVEL")) {
      Add(LevelUpReportData::CreateLevelUpTeacherRelease());
    }
  }
  return true;
}

// Decides whether StartReport opens with the club's popup. Null entries are allowed for, as
// ShowNext does too.
bool LevelUpReportList::IsExistLvUpTeam() const {
  return std::ranges::any_of(list, [](const Report& report) { return report && report->m_Type == Type::ClubLevelUp; });
}

void LevelUpReportList::StartReport(Callback callback) {
  LevelUpReport::StartReport(this, mTitle, std::move(callback));
}

// The chain

Ref<LevelUpReport> LevelUpReport::StartReport(const LevelUpReportList* list, const std::string& title,
                                              Callback callback) {
  const auto report = Node::Create("LevelUpReport")->Add<LevelUpReport>();
  report->m_index = 0;
  // Copies the pointers, so the caller may change or drop its list while the dialogs are still
  // being shown.
  if (list) report->m_list = list->list;
  report->m_callback = std::move(callback);
  report->mTitle = title;
  if (list && list->IsExistLvUpTeam()) {
    const Ref<Node> popup = platform::Instantiate(GameStateManager::GetInstance()->eClubLevelUp);
    const auto club = popup ? popup->Get<ClubLevelUp>() : nullptr;
    if (club) {
      // The chain waits here until the popup has played out. Its object may be gone by that time,
      // so the reference is tested before use.
      club->SetCallback([report](Ref<ClubLevelUp> shown) {
        if (shown) shown->node()->Destroy();
        if (report) report->ShowNext();
      });
      return report;
    }
    // A popup without the ClubLevelUp component could never call back, so it is removed and the
    // chain starts at once.
    if (popup) popup->Destroy();
  }
  // With nothing to show, this call already runs the callback and destroys the node, so the
  // caller's callback can run before StartReport returns.
  report->ShowNext();
  return report;
}

void LevelUpReport::ShowNext() {
  std::shared_ptr<LevelUpReportData> report;
  while (!report) {
    if (m_index >= static_cast<int>(m_list.size())) {
      // The member is emptied before the call, so the callback cannot run a second time even if it
      // leads back here.
      if (m_callback) std::exchange(m_callback, nullptr)();
      node()->Destroy();
      return;
    }
    // The index moves on before the dialog opens, so the next call takes the following report.
    // Null entries just send the loop round again.
    report = m_list[static_cast<size_t>(m_index++)];
  }
  // This is the link between dialogs. Each case has to pass it on or reach ShowNext in another
  // way, or the chain stops and the caller's callback never runs.
  const auto next = Bind([this](Ref<Dialog>, int) { ShowNext(); });
  const auto dialogs = DialogManager::GetInstance();
  const std::string title = TextDataManager::Change("MSG_CLUBLEVELUP_T_TITLE");
  // Footballer rows put default rewards in here, which does no harm because only the reward cases
  // below read the list.
  std::vector<AwardItem> rewards;
  for (const auto& row : report->m_ItemParams) {
    if (row) rewards.push_back(row->m_AwardItem);
  }
  switch (report->m_Type) {
    case Type::FootballerLevelUp: {
      std::vector<LevelUpReportData::ListItemParam> rows;
      for (const auto& row : report->m_ItemParams) {
        if (row) rows.push_back(*row);
      }
      dialogs->CallLevelUpDialog(mTitle, report->m_Message, LevelUpDialog::ButtonType::Ok, rows, next);
      break;
    }
    case Type::ClubLevelUp:
      dialogs->CallSecretaryWindowDialog(title, report->m_Message, SecretaryWindow::ButtonType::OK, {}, next);
      break;
    case Type::AwardItem:
    case Type::TeacherAwardItem:
    case Type::TeacherEnd:
    case Type::AbroadRelease:
    case Type::TeacherRelease:
    case Type::ShoesRelease:
      dialogs->CallSecretaryWindowDialog(title, report->m_Message, SecretaryWindow::ButtonType::OK, rewards, next);
      break;
    case Type::GrowStadium:
      // Kept in members because the growth scene starts only when the dialog closes, after this
      // call and its local report are gone.
      m_oldStadiumType = report->m_OldStadiumType;
      m_newStadiumType = report->m_NewStadiumType;
      dialogs->CallSecretaryWindowDialog(title, report->m_Message, SecretaryWindow::ButtonType::OK, {},
                                         Bind([this](Ref<Dialog>, int) { StartStadiumGrowth(); }));
      break;
    default:
      // A new report type needs a case above, or it ends here. EntireTrainingRelease has none, and
      // no factory in this file creates it.
      throw std::runtime_error("wrong report type=" + platform::EnumName(report->m_Type));
  }
}

void LevelUpReport::StartStadiumGrowth() {
  const Ref<Node> object = platform::Instantiate("Common/CrossOver/StadiumLevelUp");
  const auto growth = object ? object->Get<StadiumLevelUp>() : nullptr;
  // If the scene cannot be created or lacks its component, the growth is left out and the chain
  // goes on, so the remaining reports still appear.
  if (!growth) {
    if (object) object->Destroy();
    ShowNext();
    return;
  }
  growth->Play(m_oldStadiumType, m_newStadiumType, Bind([this](Ref<StadiumLevelUp> shown) {
                 if (shown) shown->node()->Destroy();
                 ShowNext();
               }));
}

// The club's popup

void ClubLevelUp::OnWake() {
  m_state = STATE::IN;
  // OnStep takes a set flag as the end of the opening animation, so it has to be cleared before
  // the first step.
  if (e_AnimCtrl) e_AnimCtrl->m_IsFinish = false;
}

void ClubLevelUp::OnStart() {
  const auto& user = GameStateManager::mUserData.mValue();
  if (!user) return;
  // Without an emblem the emblem pictures stay hidden.
  for (const auto& emblem : {e_Emblem, e_EmblemEffect, e_EmblemEffect2}) {
    if (!emblem) continue;
    // The picture is loaded only when there is an emblem id, since the second operand is not
    // evaluated otherwise. The node shows only if loading reports success as well.
    emblem->SetActive(user->emblem_item_id.has_value() &&
                      GameCommonManager::SetEmblemItemImage(emblem, user->emblem_item_id.value_or(0), true));
  }
  Sound::Play(Sound::JINGLE::ID_003);
}

void ClubLevelUp::OnStep() {
  // Without an animation controller everything counts as finished, so the popup accepts clicks
  // after its first step and closes without waiting for an animation.
  const bool finished = !e_AnimCtrl || e_AnimCtrl->m_IsFinish;
  switch (m_state) {
    case STATE::IN:
      if (finished) m_state = STATE::CLICK_WAIT;
      break;
    case STATE::OUT:
      if (finished) m_state = STATE::FINISH;
      break;
    case STATE::FINISH:
      GameStateManager::DeactivateChildren(node(), false);
      node()->SetActive(false);
      // The state stays FINISH, so emptying the member first keeps later steps from calling again.
      // The callback set by StartReport destroys this node, so no member may be used after it.
      if (m_callback) std::exchange(m_callback, nullptr)(Ref<ClubLevelUp>(this));
      break;
    default:
      break;
  }
}

void ClubLevelUp::OnClickButton() {
  // Clicks during the opening or closing animation are ignored, so the sound and the closing
  // animation start only once.
  if (m_state != STATE::CLICK_WAIT) return;
  Sound::StopJingle();
  Sound::PlayDecideSE();
  if (e_Animator) e_Animator->Play("ClubLevelUpOut", 0.f);
  // The flag is still set from the opening animation. Left that way, the next step would take the
  // closing one as finished and hide the popup at once.
  if (e_AnimCtrl) e_AnimCtrl->m_IsFinish = false;
  m_state = STATE::OUT;
}
