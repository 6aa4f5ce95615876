#include "union/cup/union_cup_reward.h"

#include <string>

#include "api/union_cup_records.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/text.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/guild.h"

REGISTER_COMPONENT(UnionCupReward);

namespace {

template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
  return Utility::StringFormat(TextDataManager::Change(key), args...);
}

void Set(const Ref<platform::Text>& text, const std::string& value) {
  if (!text) return;
  text->SetText(value);
  text->node()->SetActive(true);
}

void Show(const Ref<Node>& node, bool show) {
  if (node) node->SetActive(show);
}

UnionCup::Messanger& Messenger() { return *UnionCupDataManager::GetInstance()->mMessanger; }

}  // namespace

void UnionCupReward::OnWake() { RegisterScene(SceneName::UNION_CUP_REWARD); }

// The victory ceremony in 3D that a podium place would open has no stage in this game: the panel comes at once.
void UnionCupReward::OnEnable() {
  m_exiting = false;
  SetLastRank();
}

void UnionCupReward::SetLastRank() {
  const auto& result = Messenger().mFinishedGuildCupResult;
  const auto& guild = Messenger().mGuild;
  const bool own = result && guild && guild->guild_id == result->ranking_guild_id;
  Show(eUnionNameObj, own);
  if (own) Set(eUnionNameText, Format("MSG_GUILDCUP_T_GUILDNAME", guild->guild_name));
  Set(eTitleText, Format("MSG_GUILDCUP_T_RESULT_TITLE"));
  const auto schedule = result ? GuildCupSchedulesDataManager::Get(result->guild_cup_schedule_id) : nullptr;
  Set(eCupNameText, schedule ? schedule->name : std::string());
  const int rank = result ? result->guild_ranking : 0;
  Set(eRankNumText, Format("MSG_GUILDCUP_T_RANK04", std::to_string(rank)));
  Set(eOtherRankText, GameCommonManager::GetRankEndString(rank));
  const int in_rank = result ? result->in_guild_ranking : 0;
  Set(eInUnionRankNumText, Format("MSG_GUILDCUP_T_GUILDMEMBERRANK") +
                               Format("MSG_GUILDCUP_T_RANK04", std::to_string(in_rank)) +
                               GameCommonManager::GetRankEndString(in_rank));
  Show(eSecretaryWindowObj, false);
  Show(eBoard, true);
  m_lastRankState = LAST_RANK_STATE::WAIT;
  Sound::Play(Sound::JINGLE::ID_002);
}

void UnionCupReward::OnStep() { SceneBaseInMenuCommon::OnStep(); }

void UnionCupReward::ClickLastResultButton() {
  switch (m_lastRankState) {
    case LAST_RANK_STATE::WAIT:
      LastResultSetComment();
      break;
    case LAST_RANK_STATE::COMMENT:
      m_lastRankAwardCount = 0;
      lastResultSetAwardGet();
      break;
    case LAST_RANK_STATE::GET:
      ++m_lastRankAwardCount;
      lastResultSetAwardGet();
      break;
    default:
      return;
  }
  Sound::PlayDecideSE();
}

// The secretary's word for the union's place, by the lowest rank of its row.
void UnionCupReward::LastResultSetComment() {
  m_lastRankState = LAST_RANK_STATE::COMMENT;
  const auto& result = Messenger().mFinishedGuildCupResult;
  const auto praise = result ? GuildCupPraiseTextsDataManager::GetRankData(result->guild_ranking) : nullptr;
  if (!praise) return lastResultSetAwardGet();
  std::string comment = GameStateManager::GetAssistantMessage(praise->text_key);
  const std::string cup = eCupNameText ? eCupNameText->text() : std::string();
  const std::string ranking =
      std::to_string(result->guild_ranking) + GameCommonManager::GetRankEndString(result->guild_ranking);
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"$cup_name", cup}, {"$ranking", ranking}}) {
    for (size_t at = comment.find(from); at != std::string::npos; at = comment.find(from, at + to.size()))
      comment.replace(at, from.size(), to);
  }
  if (comment.empty()) return lastResultSetAwardGet();
  Show(eSecretaryWindowObj, true);
  Set(eSecretaryText, comment);
  if (eItemImageText) eItemImageText->node()->SetActive(false);
}

// The reward at the present place of the sequence: guild prizes, then individual, then participation awards.
void UnionCupReward::lastResultSetAwardGet() {
  m_lastRankState = LAST_RANK_STATE::GET;
  Show(eSecretaryWindowObj, true);
  if (eSecretaryText) eSecretaryText->node()->SetActive(false);
  const auto& result = Messenger().mFinishedGuildCupResult;
  int at = m_lastRankAwardCount;
  if (result) {
    if (at < static_cast<int>(result->guild_award_items.size())) {
      const auto& prize = result->guild_award_items[at];
      const auto row = prize ? GuildItemsDataManager::Get(prize->guild_item_id) : nullptr;
      Set(eItemImageText,
          row ? Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_GUILDCUP_S_GUILDCUPREWORDITEM"),
                                      row->name, std::to_string(prize->cnt))
              : std::string());
      return;
    }
    at -= static_cast<int>(result->guild_award_items.size());
    for (const auto* list : {&result->individual_award_items, &result->join_award_items}) {
      if (at < static_cast<int>(list->size())) {
        const auto& award = (*list)[at];
        if (!award) break;
        const auto item = ItemDataManager::Get(award->target_value);
        Set(eItemImageText,
            item ? Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_GUILDCUP_S_GUILDCUPREWORDITEM"),
                                         item->name, std::to_string(award->cnt))
                 : std::string());
        return;
      }
      at -= static_cast<int>(list->size());
    }
  }
  LastResultSetFadeOut();
}

// The way out starts once: later taps and the back key find it under way.
void UnionCupReward::LastResultSetFadeOut() {
  if (m_exiting) return;
  m_exiting = true;
  m_lastRankState = LAST_RANK_STATE::MAX;
  UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromResult();
}
