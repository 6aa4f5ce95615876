/*
 * Supplies the steps from which a closing board is played: its slide-in and sounds, the podium
 * picture and confetti, the secretary's line and the rewards. The functions keep no state of their
 * own; what lasts between calls lives in the nodes and in the caller's step. The header's step
 * templates call SlideIn, SlideInEnded, PassBackKey and the sounds in their order, while the
 * caller supplies the callbacks for confetti, speech and awards. Most parts are looked up by child
 * name or passed in slots, and a missing one is skipped.
 */
#include "ui/controls/rank_result_board.h"

#include <array>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/scene/node.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/animation_controler.h"
#include "ui/fader.h"

namespace RankResultBoard {

namespace {

constexpr std::array<const char*, 3> kConfetti = {"Gold", "Silver", "Bronze"};

// Null when either the child or its emitter is missing; `confetti` itself must not be null.
Ref<platform::ParticleEmitter> Emitter(const Ref<Node>& confetti, const char* name) {
  const Ref<Node> system = confetti->Find(name);
  return system ? system->Get<platform::ParticleEmitter>() : nullptr;
}

void Caption(const RewardSlots& slots, const std::string& text) {
  if (slots.caption) slots.caption->SetText(text);
}

void ShowFrame(const RewardSlots& slots, bool shown) {
  if (slots.frame) slots.frame->SetActive(shown);
}

void SetPicture(const RewardSlots& slots, const AwardImage::ITEM_PARAM& param) {
  if (!slots.picture) return;
  const Ref<Node> object = slots.picture->node();
  // What an earlier reward left under the picture goes first, even when there is no AwardImage to
  // draw the new one.
  object->DestroyChildren();
  const Ref<AwardImage> image = object->Get<AwardImage>();
  if (!image) return;
  image->SetCameraType(RenderPlayer::CameraType::ICON);
  image->SetRenderMotion(RenderPlayer::ANIMATOR_STATUS_STAND_C);
  image->SetRenderSize(RenderPlayer::ResolutionSize::SIZE_256);
  image->SetParam(param);
}

}  // namespace

// `flags` carries no length: it must point to at least as many values as there are objects.
void ShowObjects(const std::vector<CupObj>& objects, const bool* flags) {
  for (size_t index = 0; index < objects.size(); ++index) {
    const Ref<Node>& base = objects[index].baseObj;
    if (base && base->active() != flags[index]) base->SetActive(flags[index]);
  }
}

void LastResultAnimObj::SlideIn(const char* state) const {
  if (obj) obj->SetActive(true);
  if (anim) anim->Play(state, 0.f);
  // Lowered at each start, since a flag still raised from an earlier run would make SlideInEnded
  // answer true at once.
  if (animCtrl) animCtrl->m_IsFinish = false;
  BackButtonManager::Instance()->AddList(obj);
}

bool LastResultAnimObj::SlideInEnded() const { return !animCtrl || animCtrl->m_IsFinish; }

bool IsFading() { return Fader::Instance()->IsFade(); }

void PassBackKey(const Ref<Node>& owner, const std::function<void()>& tap) {
  BackButtonManager::Instance()->BackButtonProc(owner, tap);
}

void PlayArrival() {
  Sound::Play(Sound::JINGLE::ID_002);
  Sound::Play(Sound::BGM::ID_006, true);
}

void PlayTap() { Sound::PlayDecideSE(); }

void ShowPodiumPicture(const Ref<Node>& rank, int place, const std::string& bundle) {
  if (!rank) return;
  // The effects are switched on before the bundle is asked for, so they do not depend on its
  // loading.
  for (const char* name : {"Effect0", "Effect1", "SlideEffect", "SlideEffect2"}) {
    if (const Ref<Node> effect = rank->Find(name)) effect->SetActive(true);
  }
  const auto pictures = AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(bundle);
  if (!pictures) return;
  // The texture names count from 0 and places from 1: place 3 takes "PhaseResultRank2".
  const std::string texture = "PhaseResultRank" + std::to_string(place - 1);
  for (const char* name : {"ImageRank", "ScaleEffect0", "ScaleEffect1"}) {
    const Ref<Node> child = rank->Find(name);
    if (!child) continue;
    if (const auto raw = child->Get<platform::RawImage>()) raw->texture = pictures->LoadTexture(texture);
    child->SetActive(true);
  }
}

// The node is taken by value, so the coroutine holds its own reference across the one-second
// pause.
platform::Task PlayConfetti(Ref<Node> confetti, int place) {
  if (!confetti) co_return;
  confetti->SetActive(true);
  // For a place such as 4 the node is already active, but its emitters are neither stopped nor
  // started here.
  if (place < 0 || place > 3) co_return;
  // Places 0 and 1 both give index 0, gold; place 2 gives 1, silver, and place 3 gives 2, bronze.
  const int own_index = place == 0 ? 0 : place - 1;
  Ref<platform::ParticleEmitter> own;
  for (int index = 0; index < static_cast<int>(kConfetti.size()); ++index) {
    const auto emitter = Emitter(confetti, kConfetti[index]);
    if (!emitter) continue;
    if (index == own_index) {
      own = emitter;
      emitter->Clear();
    } else {
      emitter->Stop();
    }
  }
  co_await platform::Seconds(1);
  if (own) own->Play();
}

void StopConfetti(const Ref<Node>& confetti) {
  if (!confetti) return;
  confetti->SetActive(false);
  for (const char* name : kConfetti) {
    if (const auto emitter = Emitter(confetti, name)) emitter->Stop();
  }
}

std::string FillLine(std::string line, const std::string& cup_name, int place) {
  const std::string ranking = std::to_string(place) + GameCommonManager::GetRankEndString(place);
  for (const auto& [from, to] :
       {std::pair<std::string_view, const std::string&>{"$cup_name", cup_name}, {"$ranking", ranking}}) {
    // The search goes on behind the inserted text, so a cup name that itself contains "$cup_name"
    // cannot loop forever. With the name "Star", a match at 0 resumes at 4. The ranking is filled
    // in a second pass, which also reads the inserted cup name.
    for (size_t at = 0; (at = line.find(from, at)) != std::string::npos; at += to.size())
      line.replace(at, from.size(), to);
  }
  return line;
}

// Her lines wait for a tap as her talks do, and show her one cue for it, the next-page mark, in place of the board's
// own "Tap to continue"; the board's hint comes back with the next board.
void SpeakLine(const Ref<Node>& board, const Ref<Node>& window, const Ref<Node>& frame, const std::string& line) {
  // Gives null without a board, as for a missing child, and the loop below skips nulls.
  const auto part = [&board](const char* path) { return board ? board->Find(path) : nullptr; };
  const Ref<Node> text = part("Secretary_Window/Text");
  for (const auto& [shown_part, shown] : {std::pair{window, true},
                                          {frame, true},
                                          {text, true},
                                          {part("Secretary_Window/ItemText"), false},
                                          {part("Secretary_Window/ButtonDown"), true},
                                          {part("TapHint"), false}}) {
    if (shown_part) shown_part->SetActive(shown);
  }
  if (const auto label = text && !line.empty() ? text->Get<platform::Text>() : nullptr) label->SetText(line);
}

void CloseSecretary(const Ref<Node>& board, const Ref<Node>& window, const Ref<Node>& frame) {
  std::vector<Ref<Node>> parts = {window, frame};
  for (const char* path : {"Secretary_Window/ItemText", "Secretary_Window/ButtonDown", "Secretary_Window/ItemFrame"})
    parts.push_back(board ? board->Find(path) : nullptr);
  for (const Ref<Node>& part : parts) {
    if (part) part->SetActive(false);
  }
  if (const Ref<Node> hint = board ? board->Find("TapHint") : nullptr) hint->SetActive(true);
}

// `param` is a copy because its target is overwritten with the substitute's id; the caller's
// reward keeps the original one.
void ShowAward(const RewardSlots& slots, AwardImage::ITEM_PARAM param) {
  ShowFrame(slots, true);
  if (slots.caption) slots.caption->node()->SetActive(true);
  if (AwardImage::IsFootballer(param)) {
    // Substituted before the row is read, so that the picture and the caption describe the same
    // footballer.
    param.target_value = SubstituteFootballerDataManager::Substitute(param.target_value, true);
    const auto row = PcFootballerDataManager::Get(param.target_value);
    // Leaves before the picture and the count are touched, so both keep their earlier content
    // behind the hidden frame.
    if (!row) {
      ShowFrame(slots, false);
      return Caption(slots, {});
    }
    SetPicture(slots, param);
    // A footballer is presented without a number; the item branch below switches the count on
    // again.
    if (slots.count) slots.count->node()->SetActive(false);
    const auto specialty = PcFootballerSpecialtiesDataManager::Get(row->other_pc_footballers_specialty_id);
    // A specialty with a name selects the message that takes three values, specialty, name and
    // year; otherwise the one with name and year is used.
    if (specialty && !specialty->name.empty()) {
      return Caption(
          slots, Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_GUILDCUP_S_GUILDCUPREWORDPLAYER_SP"),
                                       specialty->name, row->name, row->playing_year));
    }
    return Caption(slots,
                   Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_GUILDCUP_S_GUILDCUPREWORDPLAYER"),
                                         row->name, row->playing_year));
  }
  param.target_value = SubstituteItemDataManager::Substitute(param.target_value, true);
  const auto row = ItemDataManager::Get(param.target_value);
  if (!row) {
    ShowFrame(slots, false);
    return Caption(slots, {});
  }
  SetPicture(slots, param);
  if (slots.count) {
    slots.count->node()->SetActive(true);
    GameCommonManager::SetItemNumText(slots.count->node(), param.cnt);
  }
  Caption(slots, Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_GUILDCUP_S_GUILDCUPREWORDITEM"),
                                       row->name, param.cnt));
}

void ShowGuildItem(const RewardSlots& slots, int guild_item_id, int cnt) {
  const auto row = GuildItemsDataManager::Get(guild_item_id);
  // Tested before any slot is changed, so an unknown id leaves the previous reward on show, unlike
  // ShowAward, which hides the frame.
  if (!row) return;
  ShowFrame(slots, true);
  if (slots.picture) {
    const Ref<Node> object = slots.picture->node();
    // The picture is set directly on the raw image here, so children left by an earlier award are
    // removed rather than staying with it.
    object->DestroyChildren();
    const auto texture = row->LoadImage();
    slots.picture->texture = texture;
    // Without a texture the image is disabled; a later item that has one enables it again.
    slots.picture->SetEnabled(texture != nullptr);
  }
  // The amount appears only in the caption for these items.
  if (slots.count) slots.count->node()->SetActive(false);
  if (slots.caption) slots.caption->node()->SetActive(true);
  Caption(slots, Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_GUILDCUP_S_GUILDCUPREWORDITEM"),
                                       row->name, std::to_string(cnt)));
}

}  // namespace RankResultBoard
