#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/forward.h"
#include "ui/dialog.h"
#include "union/union_scene.h"

namespace platform {
class Texture;
}
struct GuildGetAchievement;
struct GuildAchievementStatus;

// A union's trophies on five pages, one for each kind: those won, lit, and the next one to win as a dark silhouette,
// with the union's count for that kind. For the own union a trophy opens its condition and the day it was won.
class UnionTrophyRoom : public UnionPanel {
 public:
  MEMBER_ENUM(STATE, NORMAL, WAIT_FADE_OUT, STATE_MAX);
  MEMBER_ENUM(Type, Member, StartDays, CupJoin, Emblem, Uniform, Max);
  MEMBER_ENUM(BgType, Gold, Silver, Max);
  static constexpr int SLOT_COUNT = 10;
  static constexpr const char* TROPHY_ASSET_FILE_NAME = "trophy";
  static constexpr std::array<const char*, SLOT_COUNT> TROPHY_FILE_NAME_TABLE = {
      "I_Trophy_rank01", "I_Trophy_rank02", "I_Trophy_rank03", "I_Trophy_rank04", "I_Trophy_rank05",
      "I_Trophy_rank06", "I_Trophy_rank07", "I_Trophy_rank08", "I_Trophy_rank09", "I_Trophy_rank10"};
  static constexpr std::array<const char*, 5> SCORE_TEXT_TABLE = {
      "MSG_GUILD_T_GUILDMEMBERNUMINFO", "MSG_GUILD_T_GUILDKEEPTIMEINFO", "MSG_GUILD_T_GUILDCUPJOINNUMINFO",
      "MSG_GUILD_T_GUILDEMBLEMNUMINFO", "MSG_GUILD_T_GUILDUNIFORMNUMINFO"};
  static constexpr std::array<const char*, 5> INFO_TEXT_TABLE = {"MSG_GUILD_T_GUILDTROPHY2", "MSG_GUILD_T_GUILDTROPHY3",
                                                                 "MSG_GUILD_T_GUILDTROPHY4", "MSG_GUILD_T_GUILDTROPHY5",
                                                                 "MSG_GUILD_T_GUILDTROPHY6"};
  static constexpr std::array<BgType, 5> BG_TYPE_TABLE = {BgType::Silver, BgType::Silver, BgType::Silver, BgType::Gold,
                                                          BgType::Gold};
  // The names of the pages' backgrounds and covers in the trophy bundle, by BgType.
  static constexpr std::array<const char*, 2> BG_FILE_NAME_TABLE = {"I_TrophyRoom_gold", "I_TrophyRoom_silver"};
  static constexpr std::array<const char*, 2> BG_COVER_FILE_NAME_TABLE = {"I_TrophyRoom_gold_cover",
                                                                          "I_TrophyRoom_silver_cover"};

  void OnWake() override;
  void OnStep() override;

  void SetData(std::vector<std::shared_ptr<GuildGetAchievement>> achievements,
               std::vector<std::shared_ptr<GuildAchievementStatus>> statuses, bool is_my_union);
  void ClickLeftArrow();
  void ClickRightArrow();
  // The slot's number counts from 1.
  void ClickTrophy(int number);

  int GetPage() const { return m_page; }
  // The information and date that a tap on the slot would show.
  std::pair<std::string, std::string> TrophyInfo(int number) const;

  Ref<platform::Button> eBtnHelp, eBtnLeftArrow, eBtnRightArrow;
  Ref<platform::Text> eTitleText, eTrophyText, eTrophyNumText, eScoreText;
  std::vector<Ref<Node>> eTrophyParentObj;
  std::vector<Ref<platform::RawImage>> eTrophyImage;
  std::vector<Ref<platform::Button>> eTrophyButton;
  Ref<platform::RawImage> eBgImage, eBgCoverImage;
  Color eTrophyDefaultColor = Color::Named("text");
  Color eTrophyNonActiveColor = Color(0, 0, 0, 1);

 private:
  void setPage(int page);
  bool isWon(int achievement_id) const;

  std::array<std::shared_ptr<platform::Texture>, 2> eBgTexture, eBgCoverTexture;
  std::vector<std::shared_ptr<GuildGetAchievement>> m_guildGetAchievements;
  std::vector<std::shared_ptr<GuildAchievementStatus>> m_guildAchievementStatuses;
  bool m_isMyUnion = false;
  int m_page = 0;
  STATE m_nowState = STATE::NORMAL;

  COMPONENT(UnionTrophyRoom,
            OPTIONAL(eBtnHelp, eBtnLeftArrow, eBtnRightArrow, eTitleText, eTrophyText, eTrophyNumText, eScoreText,
                     eTrophyParentObj, eTrophyImage, eTrophyButton, eBgImage, eBgCoverImage, eTrophyDefaultColor,
                     eTrophyNonActiveColor),
            HANDLERS(ClickLeftArrow, ClickRightArrow, ClickTrophy))
};

// A trophy's condition and the day it was won.
class UnionTrophyInfoWindow : public Dialog {
 public:
  void SetData(const std::string& info, const std::string& date);
  void OnButtonClickOk();
  void OnStep() override;

  Ref<platform::Text> eTitleText, eInfoText, eDateText, eBtnText;
  Ref<Node> eDateBaseObj;

 private:
  bool m_answered = false;

  COMPONENT(UnionTrophyInfoWindow, OPTIONAL(eTitleText, eInfoText, eDateText, eBtnText, eDateBaseObj),
            HANDLERS(OnButtonClickOk))
};
