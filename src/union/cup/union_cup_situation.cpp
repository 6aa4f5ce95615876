/*
 * Fills a union's standing in a cup and passes taps on its buttons back to the screen that owns
 * it. Each Init overload notes its owner, or none, and goes through one fill, which hands the data
 * to the heading, the record and the member list. The list clones a template row for each ranked
 * member. The PicturesItWillShow functions name the pictures for the same data without touching a
 * node, so a change to what Init shows must be made there too. Exit drops the list's textures, and
 * the OnEnable methods set missing rank icons again from the rank they kept.
 */
#include "union/cup/union_cup_situation.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "api/union_cup_records.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/raw_image.h"
#include "social/club_information.h"
#include "ui/controls/scroll_grid_view_control.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_history.h"
#include "union/cup/union_cup_scenes.h"
#include "union/cup/union_cup_ui.h"
#include "union/guild.h"
#include "union/union_screen_support.h"
#include "union/union_utility.h"

REGISTER_COMPONENT(UnionCup::UnionCupSituation);
REGISTER_COMPONENT(UnionCup::UnionCupSituationInfo);
REGISTER_COMPONENT(UnionCup::UnionCupSituationScore);
REGISTER_COMPONENT(UnionCup::UnionCupSituationRanking);
REGISTER_COMPONENT(UnionCup::UnionCupMemberPanel);

namespace UnionCup {

// Images on inactive nodes are included, so that rows switched off at the time give up their
// textures too.
void Ui::ReleasePictures(const Ref<Node>& node) {
  if (!node) return;
  for (const auto& picture : node->GetAllInChildren<platform::RawImage>(platform::Include::Inactive))
    picture->texture = nullptr;
}

void Ui::SetUnionEmblem(const Ref<Node>& picture, int guild_item_id) {
  if (picture) picture->SetActive(GameCommonManager::ChangeImage(picture, UnionEmblemPicture(guild_item_id)));
}

// Null when the id has no row in the union item table. PicturesItWillShow adds this result to its
// list unchecked, so that list can hold null entries.
GameCommonManager::TexturePtr Ui::UnionEmblemPicture(int guild_item_id) {
  const auto row = GuildItemsDataManager::Get(guild_item_id);
  return row ? row->LoadImage() : nullptr;
}

using namespace Ui;

namespace {

// The rank's number is written beside its icon from 4 on: the first three have icons of their own.
void SetRank(const Ref<platform::Text>& text, int rank) {
  Set(text, Ordinal(rank));
  // A rank below 1 has no icon of its own either, so its text would be shown; a member's row
  // without a rank hides the text itself instead of calling this.
  Show(text, rank < 1 || rank > GameCommonManager::RANKING_ICON_BASE_BORDER);
}

}  // namespace

// --- The standing.

void UnionCupSituation::Init(const Ref<GuildCupTopMenuScene>& scene, const std::shared_ptr<Guild>& guild,
                             int schedule_id, const std::shared_ptr<GuildCupResult>& result) {
  // Each overload sets both owners, clearing the one that does not apply. The click methods ask
  // the top menu first, so a top menu left from an earlier fill would take the taps meant for the
  // history.
  m_guildCupTopMenuScene = scene;
  m_unionCupHistory = nullptr;
  fill(guild, schedule_id, result, false);
}

void UnionCupSituation::Init(const Ref<UnionClient::UnionCupHistory>& history, const std::shared_ptr<Guild>& guild,
                             int schedule_id, const std::shared_ptr<GuildCupResult>& result) {
  m_guildCupTopMenuScene = nullptr;
  m_unionCupHistory = history;
  fill(guild, schedule_id, result, false);
}

void UnionCupSituation::Init(const std::shared_ptr<Guild>& guild, int schedule_id,
                             const std::shared_ptr<GuildCupResult>& result) {
  m_guildCupTopMenuScene = nullptr;
  m_unionCupHistory = nullptr;
  // Without an owner there is nobody to answer the buttons, so force_setting hides them even when
  // the union shown is the user's own.
  fill(guild, schedule_id, result, true);
}

void UnionCupSituation::fill(const std::shared_ptr<Guild>& guild, int schedule_id,
                             const std::shared_ptr<GuildCupResult>& result, bool force_setting) {
  // From here on m_guild is not null, and the heading and the record get this resolved union, not
  // the argument.
  m_guild = TheUnion(guild);
  m_scheduleId = schedule_id;
  m_guildCupResult = result;
  if (eUnionCupSituationInfo) eUnionCupSituationInfo->Init(m_guild);
  if (eUnionCupSituationScore) eUnionCupSituationScore->Init(m_guild, schedule_id, result, force_setting);
  // No top menu counts as history, so a past cup and a standing without an owner share the same
  // wording for an empty list.
  if (eUnionCupSituationRanking) eUnionCupSituationRanking->Init(result, schedule_id, !m_guildCupTopMenuScene);
}

// The given pointer is handed back as it is, not copied. Otherwise a new record is built, and if
// there is no user data either it keeps its default fields. The result can thus be dereferenced
// unchecked, as PicturesItWillShow does.
std::shared_ptr<Guild> UnionCupSituation::TheUnion(const std::shared_ptr<Guild>& guild) {
  if (guild) return guild;
  // The user's own union, as the club's record names it.
  auto own = std::make_shared<Guild>();
  if (const auto user = GameStateManager::mUserData.mValue()) {
    own->guild_id = user->guild_id;
    own->nationality_id = user->guild_nationality_id;
    own->guild_emblem_guild_item_id = user->guild_emblem_guild_item_id;
    own->guild_name = user->guild_name;
  }
  return own;
}

std::vector<GameCommonManager::TexturePtr> UnionCupSituation::PicturesItWillShow(
    const std::shared_ptr<Guild>& guild, const std::shared_ptr<GuildCupResult>& result) {
  const std::shared_ptr<Guild> shown = TheUnion(guild);
  std::vector<GameCommonManager::TexturePtr> pictures = {UnionEmblemPicture(shown->guild_emblem_guild_item_id),
                                                         GameCommonManager::NationalityPicture(shown->nationality_id)};
  if (result && result->guild_ranking)
    pictures.push_back(GameCommonManager::RankingIconPicture(*result->guild_ranking));
  // Listed makes the same choice of members here as for the rows. The order can differ from the
  // rows', because the result is sorted only when the list is filled.
  for (const auto& member : UnionCupSituationRanking::Listed(result)) {
    std::ranges::move(UnionCupMemberPanel::PicturesItWillShow(*member), std::back_inserter(pictures));
  }
  return pictures;
}

void UnionCupSituation::ClickCupInfo() {
  if (m_guildCupTopMenuScene) return m_guildCupTopMenuScene->ClickCupInfo();
  if (m_unionCupHistory) m_unionCupHistory->ClickCupInfo();
}

void UnionCupSituation::ClickUnionRanking() {
  if (m_guildCupTopMenuScene) return m_guildCupTopMenuScene->ClickRanking();
  if (m_unionCupHistory) m_unionCupHistory->ClickRanking();
}

void UnionCupSituation::Exit() {
  if (eUnionCupSituationRanking) eUnionCupSituationRanking->ReleaseRawImageTexture();
}

// --- The heading.

void UnionCupSituationInfo::Init(const std::shared_ptr<Guild>& guild) {
  Set(eTitleText, Text("MSG_GUILDCUP_T_UNIONSTATUS01"));
  if (!guild) return;
  SetUnionEmblem(eEmblemImage, guild->guild_emblem_guild_item_id);
  if (eNationalityImage) GameCommonManager::SetNationalityImage(eNationalityImage, guild->nationality_id, true);
  Set(eGuildNameText, guild->guild_name);
}

// --- The record.

void UnionCupSituationScore::Init(const std::shared_ptr<Guild>& guild, int schedule_id,
                                  const std::shared_ptr<GuildCupResult>& result, bool force_setting) {
  // All texts are emptied first, so that a refill with an unranked result does not keep the rank
  // and points of the union shown before.
  for (const auto& text : {eTitleText, eRankingText, eTotalPointTitleText, eTotalPointText, eTotalPointDetailText,
                           eAwardPointTitleText, eAwardPointText})
    Set(text, std::string());
  Set(eTitleText, Text("MSG_GUILDCUP_T_UNIONRECORD_SUBTITLE"));
  Set(eTotalPointTitleText, Text("MSG_GUILD_B_GUILDCUPPOINT2"));
  Set(eAwardPointTitleText, Text("MSG_COMMON_T_PARTICIPATIONAWARD"));
  Set(eCupInfoButton.text, Text("MSG_GUILDCUP_B_CUPDATA"));
  Set(eUnionRankingButton.text, Text("MSG_GUILDCUP_B_ORDERDETAILS"));
  Set(eNotRecoadText, Text("MSG_GUILD_T_NO_GAMEPLAY_DATA"));

  // A result that has come without a union rank is treated like no result: the notice takes the
  // place of the record.
  const bool ranked = result && result->guild_ranking;
  Show(eRecoad, ranked);
  Show(eNotRecoadText, !ranked);
  // Zero tells OnEnable that there is no icon to restore. Without this reset, a refill without a
  // rank could bring back the icon of the earlier one.
  m_rank = 0;
  if (ranked) {
    const int rank = *result->guild_ranking;
    SetRank(eRankingText, rank);
    m_rank = rank;
    if (eRankingImage) GameCommonManager::SetRankingIconImage(eRankingImage, rank);
    Set(eTotalPointText, Format("MSG_GUILD_B_GUILDCUPPOINT", result->total_guild_get_point.value_or(0)));
    Set(eTotalPointDetailText,
        Format("MSG_GUILD_T_GUILDCUPPOINT_DETAIL", UnionUtility::GetTotalGuildGetNonBonusPoint(result.get()),
               UnionUtility::GetTotalGuildGetBonusPoint(result.get())));
  }
  const auto row = GuildCupSchedulesDataManager::Get(schedule_id);
  // The mark depends on the total and not on the rank, and the threshold itself is enough: with a
  // condition of 1000, a total of 1000 shows it and 999 does not. A missing schedule row or total
  // hides it.
  Show(eClearTelopImage,
       row && result && result->total_guild_get_point && *result->total_guild_get_point >= row->condition_join_award);
  Set(eAwardPointText, row ? Format("MSG_COMMON_T_PARTICIPATIONAWARD2", row->condition_join_award) : std::string());

  const auto user = GameStateManager::mUserData.mValue();
  // The buttons need a loaded user whose guild id matches. When the caller gave no union, TheUnion
  // copied the id from that same user, so the comparison holds.
  const bool own = guild && user && user->guild_id == guild->guild_id && !force_setting;
  Show(eCupInfoButton.button, own);
  Show(eUnionRankingButton.button, own);
}

// A picture released by the standing's exit gets its icon back.
void UnionCupSituationScore::OnEnable() {
  // A picture that still has its texture is left alone, so switching the panel on again does not
  // set the icon a second time.
  if (m_rank != 0 && eRankingImage && !GameCommonManager::GetTexture(eRankingImage))
    GameCommonManager::SetRankingIconImage(eRankingImage, m_rank);
}

void UnionCupSituationScore::OnClickCupInfo() {
  if (eUnionCupSituation) eUnionCupSituation->ClickCupInfo();
}

void UnionCupSituationScore::OnClickUnionRanking() {
  if (eUnionCupSituation) eUnionCupSituation->ClickUnionRanking();
}

void UnionCupSituationScore::OnClickPointSummary() {
  const auto dialogs = DialogManager::GetInstance();
  // While any dialog is open the tap does nothing, not even the sound, so summaries cannot pile
  // up.
  if (!dialogs || dialogs->IsExistDialogAll()) return;
  UnionClient::UnionMessageDialog(Text("MSG_GUILD_T_UNION_SCORE_SUMMARY"), BaseDialog::ButtonType::Ok);
  Sound::PlayDecideSE();
}

// --- The members.

void UnionCupSituationRanking::Init(const std::shared_ptr<GuildCupResult>& result, int schedule_id, bool history) {
  // The release comes before the grid is reset, because it walks the nodes under the layout and
  // reaches only rows that are still there.
  ReleaseRawImageTexture();
  if (eGridView) eGridView->Reset();
  Set(eRankingTitleText, Text("MSG_COMMON_T_RANK"));
  Set(eClubNameTitleText, Text("MSG_COMMON_T_NAME"));
  Set(eAcquisitionTitleText, Text("MSG_COMMON_T_POINT"));
  // The list starts in its empty state and the first listed member turns it round. A null result
  // and a result without ranked members therefore both end on the notice, with no check of their
  // own.
  Show(eRecoad, false);
  Show(eNotRecoadText, true);
  Set(eNotRecoadText, Text(history ? "MSG_GUILD_T_NO_JOIN_GAME" : "MSG_GUILD_T_NO_GAMEPLAY_DATA"));
  if (eMemberPanel) eMemberPanel->SetActive(false);
  if (!result) return;
  // This sorts the shared result in place, so other holders of it see the new order as well. Being
  // stable, it keeps members that compare equal in the order they came in.
  std::ranges::stable_sort(result->guild_cup_members, GuildCupMemberToSortAtInGuildRanking);
  for (const auto& member : Listed(result)) {
    Show(eRecoad, true);
    Show(eNotRecoadText, false);
    if (!eGridView || !eMemberPanel) continue;
    const Ref<Node> row = eMemberPanel->Clone(eGridView->eContentPanel);
    // The template was switched off above, so its clone has to be switched on by itself.
    row->SetActive(true);
    if (const auto panel = row->Get<UnionCupMemberPanel>()) panel->Init(member, schedule_id);
    eGridView->AddObject(row);
  }
  if (eScrollbar && eScrollRect && eLayout) {
    // The layout is rebuilt before its size is read, so that the rows just added count. The bar
    // appears only when the content is taller than the view: at a view height of 400, content of
    // 400 hides it and 401 shows it.
    platform::RebuildLayout(eScrollRect);
    eScrollbar->SetActive(eScrollRect->size().y < eLayout->size().y);
  }
}

std::vector<std::shared_ptr<GuildCupMember>> UnionCupSituationRanking::Listed(
    const std::shared_ptr<GuildCupResult>& result) {
  std::vector<std::shared_ptr<GuildCupMember>> listed;
  if (!result) return listed;
  for (const auto& member : result->guild_cup_members) {
    // The test is whether a rank is present, not what its value is. Null entries are skipped, and
    // the order of the result is kept.
    if (member && member->in_guild_ranking) listed.push_back(member);
  }
  return listed;
}

void UnionCupSituationRanking::ReleaseRawImageTexture() { ReleasePictures(eLayout); }

// --- A member.

void UnionCupMemberPanel::Init(const std::shared_ptr<GuildCupMember>& member, int /*schedule_id*/) {
  // The clone keeps its x and y but is put at depth 0 and unit scale, whatever it took over from
  // the template or its new parent.
  const Vec3 at = node()->local_position();
  node()->SetLocalPosition({at.x, at.y, 0});
  node()->SetLocalScale(Vec3(1));
  if (!member) return;
  m_userData = member->user;
  m_rank = member->in_guild_ranking.value_or(0);
  if (eRankingImage) GameCommonManager::SetRankingIconImage(eRankingImage, m_rank);
  // SetRank would write a missing rank as a visible 0, so the text is hidden instead.
  if (member->in_guild_ranking) {
    SetRank(eRankingText, m_rank);
  } else {
    Show(eRankingText, false);
  }
  if (const auto& user = member->user) {
    if (eEmblemImage) GameCommonManager::SetEmblemItemImage(eEmblemImage, user->emblem_item_id, true);
    if (eNationalityImage) GameCommonManager::SetNationalityImage(eNationalityImage, user->nationality_id, true);
    Set(eClubNameText, user->club_name);
    Set(eChatNameText, Format("MSG_COMMON_T_CHATNAME", user->short_club_name));
  }
  // A member without a best match this week gets an empty text, which keeps it apart from a best
  // of 0 points.
  Set(ePointText, member->week_max_point ? Format("MSG_GUILDCUP_T_BESTSCORE", *member->week_max_point) : std::string());
}

std::vector<GameCommonManager::TexturePtr> UnionCupMemberPanel::PicturesItWillShow(const GuildCupMember& member) {
  std::vector<GameCommonManager::TexturePtr> pictures = {
      GameCommonManager::RankingIconPicture(member.in_guild_ranking.value_or(0))};
  if (const auto& user = member.user) {
    pictures.push_back(GameCommonManager::ItemPicture(user->emblem_item_id));
    pictures.push_back(GameCommonManager::NationalityPicture(user->nationality_id));
  }
  return pictures;
}

void UnionCupMemberPanel::OnEnable() {
  if (m_rank != 0 && eRankingImage && !GameCommonManager::GetTexture(eRankingImage))
    GameCommonManager::SetRankingIconImage(eRankingImage, m_rank);
}

void UnionCupMemberPanel::OnClickClubInformation() {
  if (!m_userData) {
    // Not a text of the game's: a row always comes with its club.
    UnionClient::UnionMessageDialog("Debug\nユーザーデータ取得に失敗しました。", BaseDialog::ButtonType::Ok);
    return;
  }
  Sound::PlayDecideSE();
  // There is one club window for the whole game: an existing one is reused and filled with this
  // club. If none can be made, the tap ends after its sound.
  const Ref<ClubInformation> window =
      ClubInformation::IsInstance() ? ClubInformation::Instance() : ClubInformation::CreateInstance();
  if (!window) return;
  window->SetActive(true);
  window->SetOtherClubInfo(m_userData);
}

}  // namespace UnionCup
