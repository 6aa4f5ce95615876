#include "union/union_utility.h"

#include <vector>

#include "api/union_cup_records.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/text.h"
#include "platform/ui/if_present.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/search_tree.h"
#include "ui/dialogs/select_window_dialog.h"
#include "union/guild.h"
#include "union/union_messenger.h"
#include "union/union_texts.h"

namespace {

using UnionClient::Format;
using UnionClient::Text;

using Position = UnionUtility::UnionPosition;
using Param = SelectWindowDialogDataParam;

int Constant(const char* name) {
  const auto constant = GameConstantDataManager::GetConstantData(name);
  return constant ? constant->intValue : 0;
}

std::string WithoutLineBreaks(std::string text) {
  std::erase(text, '\r');
  std::erase(text, '\n');
  return text;
}

const Guild* OwnGuild() {
  if (!UnionClient::UnionMessenger::IsInstance()) return nullptr;
  return UnionClient::UnionMessenger::Instance()->mGuild().get();
}

// The row of the default id, else 0.
int RowOf(const std::vector<Param>& rows, int id) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id == id) return static_cast<int>(i);
  return 0;
}

void OpenSelect(const std::vector<Param>& rows, int default_id, const char* title, const char* sub_title,
                Dialog::Callback callback) {
  DialogManager::GetInstance()->CallSelectDialog(rows, RowOf(rows, default_id), SelectWindowDialogTitleType::Free,
                                                 SelectWindowDialogButtonType::OkClose, std::move(callback), false,
                                                 Text(title), Text(sub_title));
}

SearchClass Choice(int id, const std::string& name, const char* guide, const char* title = nullptr,
                   const char* sub_title = nullptr) {
  SearchClass choice;
  choice.m_Id = id;
  choice.m_Text = name;
  choice.m_NoInputText = Text(guide);
  if (title) choice.m_SelectTitle = Text(title);
  if (sub_title) choice.m_SelectSubTitle = Text(sub_title);
  return choice;
}

SearchClass Category(const char* id_constant, const char* label, SearchClass::DataMode mode) {
  SearchClass category;
  category.m_Id = Constant(id_constant);
  category.m_Text = Text(label);
  category.m_DataMode = mode;
  return category;
}

}  // namespace

std::string UnionUtility::GetUnionLanguageName(int language_id) {
  if (language_id == LANGUAGE_ID_ALL_OK) return Text("MSG_COMMON_T_GUILDLANGUAGE10");
  const auto row = LanguageDataManager::Get(language_id);
  return row ? row->name : std::string();
}

std::string UnionUtility::limitText(const std::optional<std::string>& text, int limit_byte) {
  if (!text) return {};
  if (limit_byte <= 0) return *text;
  std::u16string units = platform::ToUtf16(*text);
  while (!units.empty() && Utility::GetCharCount(platform::ToUtf8(units)) > limit_byte) units.pop_back();
  return platform::ToUtf8(units);
}

UnionUtility::TextCheckResult UnionUtility::CheckUnionNameText(const std::optional<std::string>& union_name) {
  if (!union_name || union_name->empty()) return TextCheckResult::NG_EMPTY;
  if (!NgWordDataManager::IsValid(WithoutLineBreaks(*union_name))) return TextCheckResult::NG_NGWORD;
  if (!GameCommonManager::IsStringWordCheck(*union_name)) return TextCheckResult::NG_ETC;
  return TextCheckResult::OK;
}

UnionUtility::TextCheckResult UnionUtility::CheckUnionCommentText(const std::optional<std::string>& union_comment) {
  if (!union_comment || union_comment->empty()) return TextCheckResult::OK;
  return NgWordDataManager::IsValid(WithoutLineBreaks(*union_comment)) ? TextCheckResult::OK
                                                                       : TextCheckResult::NG_NGWORD;
}

UnionUtility::UnionPosition UnionUtility::CheckUnionPosition(int user_id) {
  return CheckUnionPosition(OwnGuild(), user_id);
}

UnionUtility::UnionPosition UnionUtility::CheckUnionPosition(const Guild* data, int user_id) {
  if (!data) return Position::NO_DATA;
  if (user_id == data->master_user_id) return Position::LEADER;
  if (user_id == data->sub_master1_user_id) return Position::SUB_LEADER1;
  if (user_id == data->sub_master2_user_id) return Position::SUB_LEADER2;
  return Position::NO_POSITION;
}

bool UnionUtility::IsGuildEdit(int user_id) { return IsGuildEdit(OwnGuild(), user_id); }

bool UnionUtility::IsGuildEdit(const Guild* data, int user_id) {
  const Position position = CheckUnionPosition(data, user_id);
  return position == Position::LEADER || position == Position::SUB_LEADER1 || position == Position::SUB_LEADER2;
}

bool UnionUtility::IsGuildToOffer(int user_id) { return IsGuildEdit(user_id); }

bool UnionUtility::IsLeave(int user_id) {
  const Position position = CheckUnionPosition(user_id);
  return position == Position::SUB_LEADER1 || position == Position::SUB_LEADER2 || position == Position::NO_POSITION;
}

bool UnionUtility::IsLeave(const Guild* data, int user_id) { return data && data->master_user_id != user_id; }

bool UnionUtility::IsDisband(int user_id) { return IsDisband(OwnGuild(), user_id); }

bool UnionUtility::IsDisband(const Guild* data, int user_id) {
  return CheckUnionPosition(data, user_id) == Position::LEADER;
}

int UnionUtility::GetBlankSubLeaderPosition() {
  const Guild* guild = OwnGuild();
  if (!guild) return 0;
  if (guild->sub_master1_user_id == 0) return 1;
  if (guild->sub_master2_user_id == 0) return 2;
  return 0;
}

void UnionUtility::OpenNationalitySelectDialog(int default_nationality_id, Dialog::Callback callback) {
  std::vector<Param> rows;
  for (const auto& row : NationalityDataManager::MakeChoiceList())
    rows.push_back({.id = row->id, .name = row->name, .text = Text("MSG_COMMON_T_COUNTRYGUIDE")});
  OpenSelect(rows, default_nationality_id, "MSG_COMMON_T_SEARCH_TITLE_NATIONALITY", "MSG_REGIONSELECT_T_002",
             std::move(callback));
}

void UnionUtility::OpenLanguageSelectDialog(int default_language_id, Dialog::Callback callback) {
  std::vector<Param> rows = {{.id = LANGUAGE_ID_ALL_OK,
                              .name = GetUnionLanguageName(LANGUAGE_ID_ALL_OK),
                              .text = Text("MSG_COMMON_T_LANGUAGEGUIDE")}};
  for (const auto& row : LanguageDataManager::MakeList())
    rows.push_back({.id = row->id, .name = row->name, .text = Text("MSG_COMMON_T_LANGUAGEGUIDE")});
  OpenSelect(rows, default_language_id, "MSG_GUILD_T_TITLE_LANGUAGESELECT", "MSG_COMMON_T_LANGUAGELIST",
             std::move(callback));
}

void UnionUtility::OpenUnionStanceSelectDialog(int default_stance_id, Dialog::Callback callback) {
  std::vector<Param> rows;
  for (const auto& row : GuildStanceDataManager::MakeList())
    rows.push_back({.id = row->id, .name = row->text, .text = Text("MSG_COMMON_T_STANCEGUIDE")});
  OpenSelect(rows, default_stance_id, "MSG_COMMON_T_TITLE_STANCE", "MSG_COMMON_T_STANCELIST", std::move(callback));
}

void UnionUtility::OpenUnionScoutStanceSelectDialog(int default_stance_id, Dialog::Callback callback) {
  std::vector<Param> rows;
  for (const auto& row : GuildScoutStanceDataManager::MakeList())
    rows.push_back({.id = row->id, .name = row->text, .text = Text("MSG_COMMON_T_STANCEGUIDE")});
  OpenSelect(rows, default_stance_id, "MSG_COMMON_T_TITLE_STANCE", "MSG_COMMON_T_STANCELIST", std::move(callback));
}

void UnionUtility::OpenUnionSearchSettingDialog(Dialog::Callback callback) {
  DialogManager::GetInstance()->CallSearchDialog(
      Text("MSG_GUILD_T_SEARCHDIALOG_TITLE"),
      Format("MSG_COMMON_T_PLEASE01_GUILD", Constant("SEARCH_GUILD_CANDIDATE_LIST_NUMBER")), Text("MSG_COMMON_B_OK"),
      getUnionSearchParam(), std::move(callback));
}

SearchTopClass UnionUtility::getUnionSearchParam() {
  using Mode = SearchClass::DataMode;
  SearchTopClass top{Text("MSG_COMMON_T_SEARCH_TITLE_CATEGORY"),
                     Text("MSG_COMMON_T_SEARCHLIST"),
                     Text("MSG_COMMON_T_SEARCHGUIDE"),
                     {}};

  SearchClass nationality =
      Category("GUILD_SEARCH_TYPE_NATIONALITY", "MSG_COMMON_T_COUNTRYOFCITIZENSHIP", Mode::DATA_LIST);
  nationality.m_SelectTitle = Text("MSG_COMMON_T_SEARCH_TITLE_NATIONALITY");
  nationality.m_SelectSubTitle = Text("MSG_COMMON_T_COUNTRYLIST");
  for (const auto& row : NationalityDataManager::MakeChoiceList())
    nationality.m_List.push_back(Choice(row->id, row->name, "MSG_COMMON_T_COUNTRYGUIDE",
                                        "MSG_COMMON_T_SEARCH_TITLE_NATIONALITY", "MSG_REGIONSELECT_T_002"));
  top.m_List.push_back(std::move(nationality));

  SearchClass language =
      Category("GUILD_SEARCH_TYPE_LANGUAGE", "MSG_COMMON_T_GUILDLANGUAGESPACETITLE1", Mode::DATA_LIST);
  language.m_SelectTitle = Text("MSG_GUILD_T_TITLE_LANGUAGESELECT");
  language.m_SelectSubTitle = Text("MSG_COMMON_T_LANGUAGELIST");
  language.m_List.push_back(Choice(LANGUAGE_ID_ALL_OK, GetUnionLanguageName(LANGUAGE_ID_ALL_OK),
                                   "MSG_COMMON_T_LANGUAGEGUIDE", "MSG_GUILD_T_TITLE_LANGUAGESELECT",
                                   "MSG_COMMON_T_LANGUAGELIST"));
  for (const auto& row : LanguageDataManager::MakeList())
    language.m_List.push_back(Choice(row->id, row->name, "MSG_COMMON_T_LANGUAGEGUIDE"));
  top.m_List.push_back(std::move(language));

  SearchClass stance = Category("GUILD_SEARCH_TYPE_STANCE", "MSG_COMMON_T_GUILDSTANCESPACETITLE1", Mode::DATA_LIST);
  stance.m_SelectTitle = Text("MSG_COMMON_T_TITLE_STANCE");
  stance.m_SelectSubTitle = Text("MSG_COMMON_T_STANCELIST");
  for (const auto& row : GuildStanceDataManager::MakeList())
    stance.m_List.push_back(
        Choice(row->id, row->text, "MSG_COMMON_T_STANCEGUIDE", "MSG_COMMON_T_TITLE_STANCE", "MSG_COMMON_T_STANCELIST"));
  top.m_List.push_back(std::move(stance));

  SearchClass name = Category("GUILD_SEARCH_TYPE_UNION_NAME", "MSG_COMMON_T_GUILDNAMESPACETITLE", Mode::DATA_TEXT);
  name.m_InputMode = SearchClass::InputMode::FREE;
  name.m_NoInputText = Text("MSG_GUILD_T_FREEWORDUNIONNAME");
  top.m_List.push_back(std::move(name));

  SearchClass number = Category("GUILD_SEARCH_TYPE_SEARCH_NO", "MSG_COMMON_T_GUILDID_SPACETITLE", Mode::DATA_TEXT);
  number.m_InputMode = SearchClass::InputMode::NUMBER;
  number.m_NoInputText = Text("MSG_GUILD_T_FREEWORDUNIONID");
  top.m_List.push_back(std::move(number));
  return top;
}

bool UnionUtility::IsSelectableUnionSearchType(int search_type) {
  return search_type == Constant("GUILD_SEARCH_TYPE_NATIONALITY") ||
         search_type == Constant("GUILD_SEARCH_TYPE_LANGUAGE") || search_type == Constant("GUILD_SEARCH_TYPE_STANCE");
}

int UnionUtility::GetTotalGuildGetNonBonusPoint(const GuildCupResult* guild_cup_result) {
  if (!guild_cup_result) return 0;
  int sum = 0;
  for (const auto& member : guild_cup_result->guild_cup_members)
    if (member) sum += member->week_max_point.value_or(0);
  return sum;
}

int UnionUtility::GetTotalGuildGetBonusPoint(const GuildCupResult* guild_cup_result) {
  if (!guild_cup_result) return 0;
  return guild_cup_result->total_guild_get_point.value_or(0) - GetTotalGuildGetNonBonusPoint(guild_cup_result);
}
