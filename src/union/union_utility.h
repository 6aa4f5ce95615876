#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "ui/dialog.h"

struct Guild;
struct GuildCupResult;
struct SearchTopClass;

// What the union screens share: the limits and checks of a union's name and message, a user's place in a union and
// what it allows, the choice dialogs of nationality, language and stance, the union search dialog, and two sums over a
// union-cup result.
class UnionUtility {
 public:
  static constexpr int LANGUAGE_ID_ALL_OK = 0;
  static constexpr int UNION_NAME_BYTE_LIMIT = 20;
  static constexpr int UNION_COMMENT_BYTE_LIMIT = 80;

  enum class TextCheckResult { OK = 0, NG_EMPTY, NG_NGWORD, NG_ETC, NUM };
  enum class UnionPosition { LEADER = 0, SUB_LEADER1, SUB_LEADER2, NO_POSITION, NO_DATA, NUM };

  // Language 0 reads as every language.
  static std::string GetUnionLanguageName(int language_id);
  // Drops the last UTF-16 unit while the text is wider than the limit (a unit of more than one UTF-8 byte counts 2);
  // a limit of 0 or below keeps the text.
  static std::string limitText(const std::optional<std::string>& text, int limit_byte);
  static std::string LimitUnionName(const std::optional<std::string>& union_name) {
    return limitText(union_name, UNION_NAME_BYTE_LIMIT);
  }
  static std::string LimitUnionComment(const std::optional<std::string>& comment) {
    return limitText(comment, UNION_COMMENT_BYTE_LIMIT);
  }
  static TextCheckResult CheckUnionNameText(const std::optional<std::string>& union_name);
  static TextCheckResult CheckUnionCommentText(const std::optional<std::string>& union_comment);

  // Positions and rights: the first form reads the messenger's own union.
  static UnionPosition CheckUnionPosition(int user_id);
  static UnionPosition CheckUnionPosition(const Guild* data, int user_id);
  static bool IsGuildEdit(int user_id);
  static bool IsGuildEdit(const Guild* data, int user_id);
  static bool IsGuildToOffer(int user_id);
  static bool IsLeave(int user_id);
  static bool IsLeave(const Guild* data, int user_id);
  static bool IsDisband(int user_id);
  static bool IsDisband(const Guild* data, int user_id);
  // 1 or 2 for the first empty sub-leader slot; 0 when both are taken or no union is known.
  static int GetBlankSubLeaderPosition();

  // The choice dialogs, on the row of the default id (row 0 when none has it).
  static void OpenNationalitySelectDialog(int default_nationality_id, Dialog::Callback callback);
  static void OpenLanguageSelectDialog(int default_language_id, Dialog::Callback callback);
  static void OpenUnionStanceSelectDialog(int default_stance_id, Dialog::Callback callback);
  static void OpenUnionScoutStanceSelectDialog(int default_stance_id, Dialog::Callback callback);

  static void OpenUnionSearchSettingDialog(Dialog::Callback callback);
  static SearchTopClass getUnionSearchParam();
  // The categories chosen from a list: nationality, language and stance.
  static bool IsSelectableUnionSearchType(int search_type);

  static int GetTotalGuildGetNonBonusPoint(const GuildCupResult* guild_cup_result);
  static int GetTotalGuildGetBonusPoint(const GuildCupResult* guild_cup_result);
};
