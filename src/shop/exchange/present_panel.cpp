/*
 * Fills one row of the present box from either a waiting present or a history entry, and slides
 * the row up by its own height on request. The row type has to be set before the record, because
 * handing over a record measures the row and refills it at once by the type then held. Filling
 * runs in two stages: the picture and name of what is given come first, then the reason, times and
 * buttons that suit the type. Item pictures are kept in one cache shared by all rows. Taps go back
 * to the scene or open the profile window.
 */
#include "shop/exchange/present_panel.h"

#include <algorithm>
#include <cmath>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/pc_footballer_data.h"
#include "platform/base/date_time.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "shop/exchange/user_box_scene.h"
#include "shop/exchange/user_box_support.h"
#include "squad/profile/profile_window.h"
#include "ui/controls/remaining_time.h"

REGISTER_COMPONENT(PresentPanel);

namespace {

using UserBoxSupport::Show;
using UserBoxSupport::Text;
using UserBoxSupport::Write;
int Constant(const char* name) { return UserBoxSupport::IntConstant(name); }

}  // namespace

void PresentPanel::measure() {
  // Measured once, while the height is still 0, so later records keep the first value. A node
  // without a rect leaves it at 0, and the next record tries again.
  if (m_contentsOneHeight == 0 && node()->has_rect()) m_contentsOneHeight = node()->size().y;
}

void PresentPanel::SetUserBoxData(std::shared_ptr<UserBox> box) {
  m_userBox = std::move(box);
  // The two records exclude each other: the tap handlers and GetId look at m_userBox alone, so a
  // history row reports -1 and ignores taps.
  m_userBoxHistory = nullptr;
  measure();
  setParam();
}

void PresentPanel::SetUserBoxHistoryData(std::shared_ptr<UserBoxHistory> history) {
  m_userBoxHistory = std::move(history);
  m_userBox = nullptr;
  measure();
  setParam();
}

void PresentPanel::SetPos(float x, float y) { node()->SetAnchoredPosition({x, y}); }

Vec2 PresentPanel::GetPos() const { return node()->anchored_position(); }

float PresentPanel::GetContentsHeight() const { return m_contentsOneHeight * node()->local_scale().y; }

void PresentPanel::setParam() {
  const bool present = m_type == UserBoxScene::PRESENT;
  // The conditional covers everything after the question mark: a present row needs its present,
  // any other row needs a history record and a type other than RELEASE. Without them the row stays
  // as it was.
  if (present ? !m_userBox : !m_userBoxHistory || m_type == UserBoxScene::RELEASE) return;
  const int type = present ? m_userBox->target_type : m_userBoxHistory->target_type;
  // Only footballers have a profile to open, the same two types that OnButtonClickInfo accepts. On
  // history rows the button is disabled.
  if (e_WindowButton) {
    e_WindowButton->SetInteractable(
        present && (type == Constant("TARGET_TYPE_PC_FOOTBALLER") || type == Constant("TARGET_TYPE_MAX_FOOTBALLER")));
  }
  if (present) {
    setCommonParam(type, m_userBox->target_value, m_userBox->cnt);
    setPresentParam(type);
  } else {
    setCommonParam(type, m_userBoxHistory->target_value, m_userBoxHistory->cnt);
    // Any type left over after the guard above, other than RECEIPT, is drawn as a dispatch.
    m_type == UserBoxScene::RECEIPT ? setReceiptParam(type) : setDispatchParam();
  }
}

void PresentPanel::setCommonParam(int target_type, int target_value, int count) {
  if (target_type == Constant("TARGET_TYPE_ITEM")) {
    const auto item = ItemDataManager::Get(SubstituteItemDataManager::Substitute(target_value, true));
    for (const Ref<Node>& part : {ePosition, eRareStar, eNationality, eRare}) Show(part, false);
    Show(eItemObject, true);
    Show(eItemImage, true);
    Show(eItemName, true);
    Show(eName, false);
    std::shared_ptr<platform::Texture> icon;
    if (item) {
      Write(eItemName, Utility::StringFormat(Text("MSG_USERBOX_T_ITEM"), item->name) +
                           Utility::StringFormat(Text("MSG_COMMON_T_ITEMNUM"), count));
      icon = loadItemTexture(item->id);
    }
    if (const Ref<platform::RawImage> image = eItemImage ? eItemImage->Get<platform::RawImage>() : nullptr) {
      image->texture = icon;
      image->SetEnabled(icon != nullptr);
    }
    return;
  }
  int footballer_id = 0;
  if (target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) {
    footballer_id = target_value;
  } else if (target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
    MaxFootballerDataManager::LoadIfEmpty();
    const auto max = MaxFootballerDataManager::Get(target_value);
    footballer_id = max ? max->pc_footballer_id : 0;
  } else {
    // A title or a formation shows its name where an item's would be, without a picture.
    std::string name;
    if (target_type == Constant("TARGET_TYPE_TITLE")) {
      NickNameDataManager::LoadIfEmpty();
      const auto title = NickNameDataManager::Get(target_value);
      name = Utility::StringFormat(Text("MSG_USERBOX_T_TITLE_PRESENT"), title ? title->text : "");
    } else if (target_type == Constant("TARGET_TYPE_FORMATION")) {
      const auto formation = FormationDataManager::Get(target_value);
      name = Utility::StringFormat(Text("MSG_USERBOX_T_FORMATION_PRESENT"), formation ? formation->name : "");
    }
    for (const Ref<Node>& part : {ePosition, eRareStar, eNationality, eRare, eItemImage}) Show(part, false);
    Show(eName, false);
    Show(eItemObject, false);
    Show(eItemName, true);
    Write(eItemName, name);
    return;
  }
  const auto record = PcFootballerDataManager::Get(SubstituteFootballerDataManager::Substitute(footballer_id, true));
  if (!record) return;
  const bool placed = record->position_id != FootballerPositionType{};
  Show(ePosition, placed);
  Show(eRareStar, record->rarity_id != 0);
  Show(eNationality, record->nationality_id != 0);
  if (placed) GameCommonManager::SetPositionImage(ePosition, record->position_id);
  // The stars are fitted only once their picture is set, since fitStars works from the texture's
  // size.
  if (record->rarity_id != 0 && GameCommonManager::SetRareStarImage(eRareStar, record->rarity_id)) {
    fitStars(record->rarity_id);
  }
  if (record->nationality_id != 0) GameCommonManager::SetNationalityImage(eNationality, record->nationality_id, true);
  Show(eItemObject, false);
  Show(eItemImage, false);
  Show(eItemName, false);
  Show(eRare, eRare && GameCommonManager::SetRarityShortImage(eRare, record->other_pc_footballers_specialty_id));
  Write(eName, Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), record->name, record->playing_year));
  Show(eName, true);
}

// The rarity picture lays its stars side by side, centred in a strip wide enough for the most: only the span of the
// footballer's own stars is shown, at the row's height, so that they follow his name closely whatever their number.
void PresentPanel::fitStars(int rarity) {
  constexpr float kStrip = 140, kPitch = 19.5f, kStar = 20;
  const Ref<platform::RawImage> stars = eRareStar ? eRareStar->Get<platform::RawImage>() : nullptr;
  if (!stars || !stars->texture) return;
  // The share of the strip that the stars cover. Rarity 5 gives 19.5 * 4 + 20 = 98, and 98 / 140 =
  // 0.7, so the cut starts at 0.15 and is 0.7 wide. From rarity 8 on, the sum of 156.5 or more is
  // capped and the whole strip shows.
  const float span = std::min(kPitch * static_cast<float>(rarity - 1) + kStar, kStrip) / kStrip;
  stars->uv = {(1 - span) / 2, 0, span, 1};
  // Pixel size of the cut part. With a texture of 140 by 20 and a share of 0.7 it is 98 by 20, so
  // a node 30 high becomes 98 * 30 / 20 = 147 wide. The check below keeps a zero size out of the
  // division.
  const Vec2 shape = glm::abs(stars->texture->size() * stars->uv.size());
  const float height = eRareStar->size().y;
  if (shape.x > 0 && shape.y > 0) eRareStar->SetSize({std::ceil(height * shape.x / shape.y), height});
}

void PresentPanel::setPresentParam(int target_type) {
  const auto reason = PresentReasonsDataManager::Get(m_userBox->present_reason_id);
  platform::DateTime end;
  // The order matters: the null check on the reason guards its field, and IsWithinTheTime only
  // gets text that parsed as a date. The parsed value itself is not used further; the countdown
  // takes the text.
  const bool counts = target_type == Constant("TARGET_TYPE_ITEM") && reason && reason->receive_limit_day != 0 &&
                      platform::DateTime::TryParse(m_userBox->receive_end_time, end) &&
                      GameStateManager::IsWithinTheTime(0, "", m_userBox->receive_end_time);
  Show(eTextLimitBase, counts);
  if (e_RemainTime) {
    e_RemainTime->node()->SetActive(counts);
    if (counts) {
      e_RemainTime->SetType(RemainingTime::RemainingType::ABOUT_TIME, RemainingTime::WarningType::DAY_1);
      e_RemainTime->SetTime(0, m_userBox->receive_end_time, true);
    }
  }
  Write(eTextA01, Utility::StringFormat(Text("MSG_USERBOX_T_HISTORY"), getPresentReasonsText()));
  Show(eTextA01, true);
  Show(eTextReasonsBase, true);
  // A row can be filled again with another kind of record, so what the history fillers turn on is
  // turned off here.
  for (const Ref<Node>& part : {eTextReceiptBase, eTextDispatchBase}) Show(part, false);
  Show(eTextB02, false);
  Show(eTextB03, false);
  Show(eGetBtn, true);
  Write(eGetBtnText, Text("MSG_COMMON_B_RECEIVE_2"));
  Show(eSellBtn, false);
}

std::string PresentPanel::timeLine(const std::string& time, const char* date_key, const char* time_key,
                                   const char* end_key) {
  platform::DateTime when;
  if (!platform::DateTime::TryParse(time, when)) return {};
  // Converted before the day and the hour are written, so that they belong together: 23:30 moved
  // two hours ahead reads as the next day at 01:30.
  const platform::DateTime local = LocalTimeZone::ConvertToLocalTime(when);
  return Utility::StringFormat(Text(date_key), local.ToString(Text("MSG_COMMON_DAYS_01"))) +
         Utility::StringFormat(Text(time_key), local.ToString(Text("MSG_COMMON_TIME_01"))) + Text(end_key);
}

void PresentPanel::setReceiptParam(int target_type) {
  Write(eTextA01, {});
  Show(eTextB02, true);
  Show(eTextReceiptBase, true);
  Write(eTextB02, timeLine(m_userBoxHistory->present_receive_time, "MSG_USERBOX_B_USERBOXTIME",
                           "MSG_USERBOX_B_USERBOXTIME_01", "MSG_USERBOX_B_USERBOXTIME_02"));
  Show(eTextB03, true);
  Show(eTextDispatchBase, true);
  const int how = m_userBoxHistory->receive_type;
  const bool item = target_type == Constant("TARGET_TYPE_ITEM");
  // The way of receiving picks the wording, and only for a sale does it matter whether it was an
  // item. The chosen key is also the stem of two more: a sold item uses
  // MSG_USERBOX_T_GETHISTORYTIME2 and its _01 and _02 forms.
  const char* base = how == RECEIVE_ABSORB ? "MSG_USERBOX_T_GETHISTORYTIME3"
                     : how == RECEIVE_SELL ? (item ? "MSG_USERBOX_T_GETHISTORYTIME2" : "MSG_USERBOX_T_GETHISTORYTIME4")
                                           : "MSG_USERBOX_T_GETHISTORYTIME";
  const std::string key(base);
  // The joined keys are temporaries that live until this whole statement ends, so their pointers
  // stay valid while timeLine runs.
  Write(eTextB03, timeLine(m_userBoxHistory->created, base, (key + "_01").c_str(), (key + "_02").c_str()));
  Write(eTextA01, getPresentReasonsText());
  Show(eTextA01, true);
  Show(eTextReasonsBase, true);
  Show(eTextLimitBase, false);
  if (e_RemainTime) e_RemainTime->node()->SetActive(false);
  Show(eGetBtn, false);
  Show(eSellBtn, false);
}

void PresentPanel::setDispatchParam() {
  Write(eTextA01, {});
  Show(eTextA01, true);
  Show(eTextB03, true);
  Show(eTextDispatchBase, true);
  Write(eTextB03, timeLine(m_userBoxHistory->present_send_time, "MSG_USERBOX_T_SENDHISTORYTIME",
                           "MSG_USERBOX_T_SENDHISTORYTIME_01", "MSG_USERBOX_T_SENDHISTORYTIME_02"));
  Write(eTextA01, getPresentReasonsText());
  Show(eTextReasonsBase, true);
  Show(eTextLimitBase, false);
  if (e_RemainTime) e_RemainTime->node()->SetActive(false);
  Show(eTextB02, false);
  Show(eTextReceiptBase, false);
  Show(eGetBtn, false);
  Show(eSellBtn, false);
}

std::string PresentPanel::getPresentReasonsText() const {
  int reason_id = 0;
  std::string sender;
  if (m_type == UserBoxScene::PRESENT && m_userBox) {
    reason_id = m_userBox->present_reason_id;
    sender = m_userBox->send_club_name;
  } else if ((m_type == UserBoxScene::RECEIPT || m_type == UserBoxScene::DISPATCH) && m_userBoxHistory) {
    reason_id = m_userBoxHistory->present_reason_id;
    sender = m_userBoxHistory->send_club_name;
  } else {
    return {};
  }
  const auto reason = PresentReasonsDataManager::Get(reason_id);
  if (!reason) return {};
  switch (reason_id) {
    case FRIEND_PRESENT:
    case INVITE_OUEN:
    case SEND_PRESENT:
      return Utility::StringFormat(reason->text, sender);
    case INVITE_LEVEL_UP: {
      const auto user = GameStateManager::mUserData.mValue();
      // The condition before the question mark is read as a whole: a given sender wins, an empty
      // one is replaced by the user's own club name, and without a user it stays empty.
      return Utility::StringFormat(reason->text, !sender.empty() || !user ? sender : user->club_name);
    }
    default:
      return reason->text;
  }
}

std::shared_ptr<platform::Texture> PresentPanel::loadItemTexture(int item_id) {
  if (const auto found = s_iconTextureCache.find(item_id); found != s_iconTextureCache.end()) return found->second;
  std::shared_ptr<platform::Texture> texture;
  if (const auto item = ItemDataManager::Get(item_id)) {
    texture = item->LoadIcon();
    if (!texture) texture = item->LoadTexture();
  }
  // Null results are stored as well, so an item without a picture is not looked up again for each
  // row until the cache is cleared.
  s_iconTextureCache[item_id] = texture;
  return texture;
}

void PresentPanel::SetMove() {
  m_state = State::MOVE;
  // Starting from 0 means that a call during a slide begins a full row of travel from wherever the
  // row stands.
  m_moveHeight = 0;
}

void PresentPanel::OnStep() {
  if (m_state != State::MOVE) return;
  // A row that was not measured has no distance to cover. Ending the move here lets IsMoveEnd turn
  // true.
  if (m_contentsOneHeight <= 0) {
    m_state = State::NONE;
    return;
  }
  const float height = m_contentsOneHeight;
  const float frame = platform::Time::RealDelta();
  // The share of the row covered this frame, cut on the last step so that the row does not
  // overshoot. With a height of 100 and frames of 0.02 seconds each step is 0.08 * 100 = 8. After
  // 12 steps the row has moved 96; 104 would be too far, so the share becomes 4 / 100 and the move
  // ends at 100.
  const float fraction =
      m_moveHeight + frame * MOVE_SPEED * height > height ? (height - m_moveHeight) / height : frame * MOVE_SPEED;
  const float step = fraction * height;
  m_moveHeight += step;
  const Vec2 position = GetPos();
  SetPos(position.x, position.y + step);
  if (m_moveHeight >= height) m_state = State::NONE;
}

void PresentPanel::OnButtonClickReceiveItem() {
  Sound::PlayDecideSE();
  // The sound has already played even when nothing is sent: ReceiveItem itself turns away a tap
  // while the scene is busy.
  if (m_userBoxScene && m_userBox) m_userBoxScene->ReceiveItem(m_userBox->id);
}

void PresentPanel::OnButtonClickInfo() {
  if (!m_userBox || (m_userBox->target_type != Constant("TARGET_TYPE_PC_FOOTBALLER") &&
                     m_userBox->target_type != Constant("TARGET_TYPE_MAX_FOOTBALLER")))
    return;
  // An unknown reason is allowed: the flag passed below is then false, and it is true only for a
  // reason whose can_gift is 0.
  const auto reason = PresentReasonsDataManager::Get(m_userBox->present_reason_id);
  ProfileWindow::OpenReward(m_userBox->target_type, m_userBox->target_value, m_userBox->cnt,
                            ProfileWindow::Type::PRESENT_BOX, reason && reason->can_gift == 0, m_userBox);
}
