/*
 * Translates the labels of the status values and keeps them in two shared arrays, one for the full
 * and one for the short forms. SetTextData() fills both from the key table, and GetText() only
 * reads them, so it returns empty strings until the first fill. The number of a StatusLabel is the
 * index into the table and both arrays, which means that a new label needs its row at the same
 * place.
 */
#include "model/player_information_text.h"

#include "masterdata/text_data.h"

namespace {

// The text keys of one label. A null `half` says that there is no short form, as for LEVEL and
// EXP.
struct LabelKeys {
  const char* full;
  const char* half;
};

// By StatusLabel.
constexpr std::array<LabelKeys, PlayerInformationText::COUNT> kKeys = {{
    {"MSG_COMMON_T_PLAYER_PARAM_08", "MSG_FORMATION_T_PARAM_63"},
    {"MSG_COMMON_T_PLAYER_PARAM_09", "MSG_FORMATION_T_PARAM_66"},
    {"MSG_COMMON_T_PLAYER_PARAM_02", "MSG_FORMATION_T_PARAM_45"},
    {"MSG_COMMON_T_PLAYER_PARAM_10", "MSG_FORMATION_T_PARAM_69"},
    {"MSG_COMMON_T_PLAYER_PARAM_01", "MSG_FORMATION_T_PARAM_42"},
    {"MSG_COMMON_T_PLAYER_PARAM_04", "MSG_FORMATION_T_PARAM_51"},
    {"MSG_COMMON_T_PLAYER_PARAM_03", "MSG_FORMATION_T_PARAM_48"},
    {"MSG_COMMON_T_PLAYER_PARAM_05", "MSG_FORMATION_T_PARAM_54"},
    {"MSG_COMMON_T_PLAYER_PARAM_07", "MSG_FORMATION_T_PARAM_60"},
    {"MSG_COMMON_T_PLAYER_PARAM_16", "MSG_FORMATION_T_PARAM_90"},
    {"MSG_COMMON_T_PLAYER_PARAM_15", "MSG_FORMATION_T_PARAM_87"},
    {"MSG_COMMON_T_PLAYER_PARAM_17", "MSG_FORMATION_T_PARAM_93"},
    {"MSG_COMMON_T_PLAYER_PARAM_18", "MSG_FORMATION_T_PARAM_96"},
    {"MSG_COMMON_T_PLAYER_PARAM_19", "MSG_FORMATION_T_PARAM_99"},
    {"MSG_COMMON_T_PLAYER_PARAM_20", "MSG_FORMATION_T_PARAM_78"},
    {"MSG_COMMON_T_PLAYER_PARAM_21", "MSG_FORMATION_T_PARAM_81"},
    {"MSG_COMMON_T_PLAYER_PARAM_11", "MSG_FORMATION_T_PARAM_72"},
    {"MSG_COMMON_T_PLAYER_PARAM_12", "MSG_FORMATION_T_PARAM_75"},
    {"MSG_COMMON_T_PLAYER_PARAM_06", "MSG_FORMATION_T_PARAM_57"},
    {"MSG_PLAYERSTATUS_T_LEVEL", nullptr},
    {"MSG_PLAYERSTATUS_T_EXP_TITLE_01", nullptr},
    {"MSG_PLAYERSTATUS_T_SKILL_HEADLINE_01", "MSG_FORMATION_T_PARAM_108"},
    {"MSG_PLAYERSTATUS_T_SKILL_HEADLINE_02", "MSG_FORMATION_T_PARAM_111"},
    {"MSG_PLAYERSTATUS_T_SKILL_HEADLINE_03", "MSG_FORMATION_T_PARAM_114"},
    {"MSG_PLAYERSTATUS_T_SKILL_HEADLINE_04", "MSG_FORMATION_T_PARAM_117"},
    {"MSG_PLAYERSTATUS_T_SKILL_HEADLINE_05", "MSG_FORMATION_T_PARAM_PASSIVE_SKILL"},
}};

}  // namespace

void PlayerInformationText::SetTextData() {
  for (size_t i = 0; i < COUNT; ++i) {
    mTextData[i] = TextDataManager::Change(kKeys[i].full);
    // The empty string marks a missing short form, and GetText() tests for it. The check also
    // keeps a null key away from Change().
    mOneByteTextData[i] = kKeys[i].half ? TextDataManager::Change(kKeys[i].half) : std::string();
  }
}

std::string PlayerInformationText::GetText(StatusLabel label, bool half_width) {
  return GetText(static_cast<int>(label), half_width);
}

std::string PlayerInformationText::GetText(int id, bool half_width) {
  // Casting COUNT keeps the comparison signed: INVALID (-1) fails the first test and ALL (26) the
  // second.
  if (id < 0 || id >= static_cast<int>(COUNT)) return {};
  const auto index = static_cast<size_t>(id);
  // LEVEL (19) has an empty short text, so a half-width request for it goes on to the full one.
  if (half_width && !mOneByteTextData[index].empty()) return mOneByteTextData[index];
  return mTextData[index];
}
