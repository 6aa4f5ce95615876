/*
 * Helpers shared by the union screens: they read the signed-in club's ids, take the chosen id out
 * of a dialog, clean typed text, fill the ticker, set item pictures, measure scroll views and open
 * message dialogs. They keep no state of their own and read the game's user data and master tables
 * afresh at each call. Where a club record, a field, a node or a view is missing, the caller gets
 * a neutral value such as 0, an empty string or false.
 */
#include "union/union_screen_support.h"

#include <vector>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/select_window_dialog.h"
#include "union/union_scene.h"
#include "union/union_utility.h"

namespace UnionClient {

// The row is read directly, so the name must be one that the constants table holds.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

int MyUserId() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->user_id : 0;
}

// Two cases give 0: no user record yet, and a record whose nationality is unset.
int UserNationalityId() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->nationality_id.value_or(0) : 0;
}

int UserLanguageId() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->language_id : 0;
}

// A guild id with an empty name also falls back to the screen's own text, because the news text
// needs a name to fill in.
std::string JoinedMeanwhileText(const char* key) {
  const auto user = GameStateManager::mUserData.mValue();
  if (!user || user->guild_id == 0 || user->guild_name.empty()) return TextDataManager::Change(key);
  return Utility::StringFormat(TextDataManager::Change("MSG_NEWS_T_NEWSTITLE_28"), user->guild_name);
}

// Nothing is put in place of a break: "a\r\nb" becomes "ab".
std::string WithoutLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

// The number is compared with SelectWindowDialog's own OK, and a dialog of another kind gives no
// id even if its number matches.
std::optional<int> ChosenId(const Ref<Dialog>& dialog, int result) {
  const Ref<SelectWindowDialog> select = dialog.As<SelectWindowDialog>();
  if (result != static_cast<int>(SelectWindowDialog::Result::Ok) || !select) return std::nullopt;
  return select->GetToggleId();
}

void BuildUnionTelop(const Ref<CampaignTelopScroll>& telop, std::string_view guide_key) {
  if (!telop) return;
  // Clearing first keeps a second call, as on a change of tab, from adding to the entries of the
  // first.
  telop->AllClear();
  telop->AddType(std::vector<std::string>(UnionScene::m_CampaignKeyList.begin(), UnionScene::m_CampaignKeyList.end()));
  telop->AddString(TextDataManager::Change(guide_key));
  telop->startTelop(0);
}

// The 4-byte characters go first, so that they use up none of the width that the limit allows.
std::string CleanUnionInput(std::string_view text, int limit_byte) {
  return UnionUtility::limitText(LanguageDataManager::Return4byteStringDelete(text), limit_byte);
}

std::string ApplyUnionInput(const Ref<platform::InputField>& field, int limit_byte) {
  if (!field) return {};
  const std::string cleaned = CleanUnionInput(field->text(), limit_byte);
  if (cleaned != field->text()) field->SetTextSilently(cleaned);
  return cleaned;
}

bool SetUnionItemImage(const Ref<Node>& target, int guild_item_id) {
  if (!target) return false;
  const auto item = GuildItemsDataManager::Get(guild_item_id);
  const Ref<platform::RawImage> image = target->Get<platform::RawImage>();
  const std::shared_ptr<platform::Texture> texture = item ? item->LoadImage() : nullptr;
  // With no row, no texture or no raw image the node is hidden, so a picture left from an earlier
  // call is not seen under a new id.
  if (image && texture) image->texture = texture;
  target->SetActive(image && texture);
  return image && texture;
}

bool ScrollsFurther(const Ref<platform::ScrollView>& view) {
  if (!view || !view->content) return false;
  // Sizes are read only after the rebuild, since rows just added have not been laid out yet. The
  // half unit absorbs rounding: content of 600.4 in a viewport of 600 does not scroll, 601 does.
  platform::RebuildLayout(view->node());
  const Ref<Node> viewport = view->viewport ? view->viewport : view->node();
  return view->content->size().y > viewport->size().y + 0.5f;
}

void UnionMessageDialog(const std::string& text, BaseDialog::ButtonType buttons,
                        std::function<void(int result)> callback) {
  // The wrapper drops the dialog argument and lets callers pass no callback at all.
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, buttons,
      [callback = std::move(callback)](Ref<Dialog>, int result) {
        if (callback) callback(result);
      },
      true, {}, false, platform::TextAlign::Top);
}

}  // namespace UnionClient
