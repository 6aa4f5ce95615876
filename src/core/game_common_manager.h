#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/scene_changer.h"
#include "platform/base/math.h"

enum class FootballerPositionType : int32_t;
struct AwardItem;
struct OwnedFootballerData;
namespace DataBase {
enum class Language : int32_t;
}
namespace platform {
class InputField;
class Texture;
}  // namespace platform

// Icons, texts and checks that all screens share.
class GameCommonManager {
 public:
  MEMBER_ENUM(CounterType, MONEY, GAME_POINT, MEDAL, GUILD_POINT, RAID, NUM);
  MEMBER_ENUM(YMDType, NORMAL, NOT_YEAR, ADD_DAY_OF_WEEK, NUM);

  struct CounterStopData {
    int mMax = 1;
    bool mOverMark = false;
  };

  struct SystemLanguageParam {
    std::string m_language;  // As the device names it: "en".
    DataBase::Language m_saveLanguage{};
    std::string m_languageCode;
  };

  using TexturePtr = std::shared_ptr<platform::Texture>;
  // A screen that shows many icons keeps one of these for each kind, so that every id is loaded once.
  using TextureCache = std::unordered_map<int, TexturePtr>;

  static constexpr const char* CREATE_OBJECT_NAME = "ChangeImageObject";
  static constexpr int RANKING_ICON_BASE_BORDER = 3;
  static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;
  static constexpr int CHAT_NAME_LENGTH = 3;
  // A training figure that the player lacks, and one that a campaign changed.
  static constexpr platform::Color TRAINING_TEXT_COLOR_RED{1, 92 / 255.f, 92 / 255.f, 1};
  static constexpr platform::Color TRAINING_TEXT_COLOR_YELLOW{1, 197 / 255.f, 61 / 255.f, 1};
  static constexpr int OTHER_LANGUAGE = 2;

  // Images. The target is a node with an Image or a RawImage, and a setter is false when anything is missing. A texture
  // goes with its last holder, so `is_delete` only says that the caller is done with the old one.

  static bool ChangeImage(const Ref<Node>& target, const TexturePtr& texture, bool is_delete = false);
  static TexturePtr GetTexture(const Ref<Node>& target);

  // The pictures that the setters below show, for a screen that names ahead what it will set; null where none.
  static TexturePtr ItemPicture(int item_id);
  static TexturePtr NationalityPicture(int nationality_id);
  static TexturePtr RankingIconPicture(int ranking);

  static bool SetItemImage(const Ref<Node>& target, int item_id, bool is_delete = false);
  // Hides the target's graphics when there is no such emblem.
  static bool SetEmblemItemImage(const Ref<Node>& target, int item_id, bool is_delete = false);
  static bool SetNationalityImage(const Ref<Node>& target, int nationality_id, bool is_delete = false);
  // These two deactivate the target when the speciality has no badge.
  static bool SetRarityShortImage(const Ref<Node>& target, int speciality_id);
  static bool SetRarityFullImage(const Ref<Node>& target, int speciality_id);
  static bool SetPositionImage(const Ref<Node>& target, FootballerPositionType position);
  static bool SetPositionImage(const Ref<Node>& target, int position);
  static bool SetRareStarImage(const Ref<Node>& target, int rarity);
  // The colour of a footballer's stars, by rarity: bronze, silver, gold or violet, as the star pictures draw them.
  static const char* RarityColour(int rarity);
  static bool SetRankingIconImage(const Ref<Node>& target, int ranking);
  static bool SetProtectButtonImage(const Ref<Node>& target, bool is_protect);
  static bool SetDivisionImage(const Ref<Node>& target, int division_id);

  static bool SetItemImage(TextureCache& cache, const Ref<Node>& target, int item_id);
  static bool SetEmblemItemImage(TextureCache& cache, const Ref<Node>& target, int item_id);
  static bool SetNationalityImage(TextureCache& cache, const Ref<Node>& target, int nationality_id);
  static bool SetRarityShortImage(TextureCache& cache, const Ref<Node>& target, int speciality_id);
  static bool SetPositionImage(TextureCache& cache, const Ref<Node>& target, FootballerPositionType position);
  static bool SetPositionImage(TextureCache& cache, const Ref<Node>& target, int position);
  static bool SetRareStarImage(TextureCache& cache, const Ref<Node>& target, int rarity);
  static bool SetImageByDict(TextureCache& cache, const Ref<Node>& target, int id, const std::function<bool()>& setter);

  // Texts

  static std::string GetItemName(int item_id);  // Empty for an unknown item.
  static bool SetItemNumText(const Ref<Node>& target, int count);
  static std::string GetRankString(int rank);
  static std::string GetRankEndString(int rank);
  static CounterStopData getCounterStopData(CounterType type);
  static std::string GetCounterString(CounterType type, int64_t count);

  // Patterns for DateTime::ToString, in the current language.
  static std::string GetYMD(YMDType type = YMDType::NORMAL);
  static std::string GetHMS(bool notSecond = false);
  static std::string GetAmPm();
  static std::string GetYMDHMS();
  static std::string GetYMDHMAmPm();
  static std::string GetElapsedHMS();

  // Names

  // False for nothing but blanks, or underscores, or commas, or periods.
  static bool IsStringWordCheck(std::string_view text);
  // Cuts to a display width of `length` when `isByte`, else of twice that.
  static std::string ConvertNameString(const std::string& name, int length, bool isByte);
  static std::string ConvertClubNameString(const std::string& name);
  // What a field of free text takes as it is typed: no character that spans two UTF-16 units, and no more than
  // `width` (Utility::GetCharCount), so that the field says when it is full rather than cutting the text later.
  static void FollowTextRules(platform::InputField& field, int width);
  // The text rules at the display width that ConvertClubNameString keeps.
  static void FollowClubNameRules(platform::InputField& field);
  static std::string ConvertFootballerNameString(const std::string& name);
  static std::string ConvertChatNameString(const std::string& name);
  // The text rules for what ConvertChatNameString keeps: a field that takes letters and digits alone, three at most,
  // so that what is typed is what the club is called.
  static void FollowChatNameRules(platform::InputField& field);

  // Rules

  static bool IsCanTrade(const std::shared_ptr<OwnedFootballerData>& footballer);
  static bool IsCanTrade(bool can_trade, int rarity_id, int speciality_id);
  // What the user's region is given in place of a reward that it may not have.
  static int GetSubsutituteID(int target_type, int target_value);
  static std::shared_ptr<AwardItem> GetSubsutituteAwardItem(const std::shared_ptr<AwardItem>& award);

  // The device

  static SystemLanguageParam GetOsLanguageParam();
  static void SetFrameRate(int rate);
  static void SetFrameRateScene(SceneName scene);
  static void OpenUpdateURL();
};
