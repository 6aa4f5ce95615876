// Opens the profile of a sample footballer of the user's, of a keeper and of a reward, without a server.

#include <memory>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/user_data.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/scene/layout.h"
#include "squad/profile/growth/awake_dialog.h"
#include "squad/profile/growth/spilit_dialog.h"
#include "squad/profile/growth/spilit_effect.h"
#include "squad/profile/levelup/level_up_report.h"
#include "squad/profile/player_edit_window.h"
#include "squad/profile/profile_window.h"
#include "squad/profile/skill_dialog.h"
#include "tests/stages/sample_content.h"

namespace {

// Prefers a footballer whose other_can_rename is set, and otherwise takes the first of rarity 3 or
// more. The tables must hold such a row for the position, since `row` is read without a check.
std::shared_ptr<OwnedFootballerData> Sample(int64_t id, bool keeper, int level, int limit_break) {
  const auto master = PcFootballerDataManager::First([keeper](const PcFootballerData& row) {
    return row.IsGoalKeeper() == keeper && row.rarity_id >= 3 && row.other_can_rename != 0;
  });
  const auto fallback = PcFootballerDataManager::First(
      [keeper](const PcFootballerData& row) { return row.IsGoalKeeper() == keeper && row.rarity_id >= 3; });
  const auto row = master ? master : fallback;
  auto owned = std::make_shared<OwnedFootballerData>(id, GameStateManager::mUserId, OwnedFootballerType::Pc, row->id);
  owned->level = level;
  owned->limit_break = limit_break;
  owned->level_experience = 120;
  owned->ability_bonus_point = 3;
  owned->skill_id1 = row->skill_id1;
  owned->skill_id2 = row->skill_id2;
  owned->skill_id3 = row->skill_id3;
  owned->setplay_skill_id = row->setplay_skill_id;
  owned->passive_skill_id = row->passive_skill_id;
  owned->other_uniform_number = keeper ? 1 : 9;
  owned->other_can_trade = 1;
  // Comes last, when the fields above are filled in.
  owned->SetupMyTeam(0);
  return owned;
}

class ProfileStage : public platform::Component {
  void OnStart() override {
    // Signing in comes first, since Sample stamps each footballer with the current user id.
    SignInSampleUser(2);
    OwnedFootballerMap squad;
    // OpenFieldPlayer takes the squad's first child and OpenKeeper its second, so 101 has to stay
    // ahead of 102 when they are spawned.
    for (const auto& footballer : {Sample(101, false, 30, 3), Sample(102, true, 12, 0)})
      squad[footballer->id] = footballer;
    GameStateManager::mOwnedFootballerData.mValue(squad);
    ItemStackList stacks;
    for (const auto& item : ItemDataManager::Where([](const ItemData& row) { return row.awake_point > 0; })) {
      stacks.push_back(std::make_shared<ItemStack>(item->id, static_cast<int>(item->category), 3));
    }
    stacks.push_back(std::make_shared<ItemStack>(61, 30, 2));
    GameStateManager::mItemStack.UpdateData(stacks);
    SpawnSampleSquad(node(), squad);
  }

  void Open(const Ref<Player>& player) {
    const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow();
    if (!window) return;
    window->node()->SetActive(true);
    // The callback holds its own copy of the `window` reference, because it runs after this method
    // has returned.
    window->Init(
        player, [window](const Ref<Player>&) { ProfileWindow::DeleteProfileWindow(window); },
        ProfileWindow::Type::DEFAULT);
  }

  // Gives null when the squad is not spawned or too short: with two footballers, index 2 gives
  // null. OpenSkills, OpenRename and OpenAwakening pass that on, while OpenLimitBreak,
  // OpenPresentation and OpenCoaching use the result at once and so need the squad in place.
  Ref<Player> Nth(int index) const {
    const Ref<Node> holder = node()->Find("Squad");
    return holder && index < holder->ChildCount() ? holder->Child(index)->Get<Player>() : nullptr;
  }

  void OpenFieldPlayer() { Open(Nth(0)); }
  void OpenKeeper() { Open(Nth(1)); }
  void OpenReward() {
    const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow();
    if (!window) return;
    window->node()->SetActive(true);
    // A reward has no Player in the squad, so this profile is built from a master id instead. With
    // no footballer of rarity 5 it falls back to id 1.
    const auto row =
        PcFootballerDataManager::First([](const PcFootballerData& master) { return master.rarity_id == 5; });
    window->Init(
        1, row ? row->id : 1, 10, [window](const Ref<Player>&) { ProfileWindow::DeleteProfileWindow(window); },
        ProfileWindow::Type::AWARD, true, nullptr, nullptr);
  }

  void OpenSkills() { SkillDialog::Open(Nth(0)); }
  void OpenAllSkills() { SkillDialog::Open(); }
  void OpenRename() {
    const auto window = PlayerEditWindow::InstantiatePlayerEditWindow();
    if (window) window->Init(Nth(0), nullptr);
  }
  void OpenLimitBreak() {
    const auto owned = Nth(0)->GetOwnedFootballer();
    SpilitDialog::Show(owned, ProfileWindow::GetSpilitItemData(owned->commonData), nullptr);
  }
  void OpenAwakening() { AwakeDialog::Show(Nth(0), nullptr); }
  void OpenPresentation() {
    const Ref<Node> object = platform::Instantiate(ProfileWindow::SPILIT_EFFECT_RESOURCES_PATH);
    const auto owned = Nth(0)->GetOwnedFootballer();
    object->Get<SpilitEffect>()->StartEffect(owned->pcData, ProfileWindow::GetSpilitItemData(owned->commonData),
                                             nullptr);
  }

  // Fakes progress by comparing the stored data with changed copies. Nothing is written back here,
  // so each press shows the same steps: the user's level up by 2, footballer 101 from 30 to 32 and
  // 102 from 12 to 14.
  void OpenLevelUps() {
    auto before = GameStateManager::mUserData.mValue();
    auto after = std::make_shared<UserData>(*before);
    after->level = before->level + 2;
    OwnedFootballerMap old_squad, new_squad;
    for (const auto& [id, footballer] : GameStateManager::mOwnedFootballerData.mValue()) {
      old_squad[id] = footballer;
      // Copied before it is changed, since the map holds shared pointers and `old_squad` keeps the
      // same object.
      auto grown = std::make_shared<OwnedFootballerData>(*footballer);
      grown->level += 2;
      grown->experience += 2500;
      new_squad[id] = grown;
    }
    // Static, so that the list outlives this call while the report runs; the assignment then drops
    // the entries of the previous press.
    static LevelUpReportList list;
    list = {};
    list.SetTitle("Match result");
    list.AutoAddClubLevelUp(before, after);
    list.AutoAddFootballerLevelUp(&old_squad, &new_squad);
    list.StartReport(nullptr);
  }
  // Reports a single level-up put together by hand: the levels and limit break come from the first
  // footballer, 30 to 32 here, and the other figures are fixed. Its list is separate from the one
  // in OpenLevelUps.
  void OpenCoaching() {
    static LevelUpReportList list;
    list = {};
    const auto owned = Nth(0)->GetOwnedFootballer();
    list.SetTitle("Coaching");
    list.Add(LevelUpReportData::CreateFootballerLevelUp("A good session", owned->footballer_id, "", owned->level,
                                                        owned->level + 2, 5000, 8000, 40, 30, owned->limit_break));
    list.StartReport(nullptr);
  }

  COMPONENT(ProfileStage, HANDLERS(OpenFieldPlayer, OpenKeeper, OpenReward, OpenSkills, OpenRename, OpenLimitBreak,
                                   OpenAwakening, OpenPresentation, OpenLevelUps, OpenCoaching, OpenAllSkills))
};

}  // namespace

REGISTER_COMPONENT(ProfileStage);
