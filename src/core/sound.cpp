/*
 * Plays music, jingles and effects through the audio players of one Sound component, which
 * GetInstance makes when needed. The static calls turn an id into a clip or into a file inside the
 * bundle; a ready clip starts at once, while a file is first decoded on a worker thread by
 * BeginFromFile. Starting or stopping music or a jingle raises a counter, by which a decode that
 * comes too late is dropped. SetupLocalSound fills the small start-up lists, and SetupSound puts
 * the bundle's in their place.
 */
#include "core/sound.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/singleton.h"
#include "platform/audio/audio_player.h"
#include "platform/base/log.h"
#include "platform/scene/bundle.h"
#include "platform/scene/layout.h"

REGISTER_COMPONENT(Sound);

using platform::AudioPlayer;
using platform::SoundClip;

namespace {

// ID_026 has the value 23, as the names skip numbers, so these fill slots 0, 1, 2 and 23 of the
// effect list.
constexpr Sound::SE kStartUpEffects[] = {Sound::SE::ID_000, Sound::SE::ID_001, Sound::SE::ID_002, Sound::SE::ID_026};

std::shared_ptr<SoundClip> ClipAt(const std::vector<std::shared_ptr<SoundClip>>& clips, int id) {
  return id >= 0 && id < std::ssize(clips) ? clips[id] : nullptr;
}

void Begin(AudioPlayer& player, std::shared_ptr<SoundClip> clip, bool loop) {
  player.clip = std::move(clip);
  player.loop = loop;
  player.Play();
}

void Silence(AudioPlayer& player) {
  player.Stop();
  player.clip = nullptr;
}

}  // namespace

Ref<Sound> Sound::GetInstance() {
  // The clone sets mPlayer from its OnWake. Without the template the result stays empty, which is
  // why the callers test it.
  if (!mPlayer) {
    if (const Ref<Node> manager = platform::FindTemplate("Common/Sound/SoundManager")) manager->Clone();
  }
  return mPlayer;
}

void Sound::OnWake() {
  mPlayer = this;
  CommonObject::Attach(node());
  m_seId.assign(eSeAudio.size(), 0);
}

void Sound::Play(SE id) {
  if (mIsSoundLoad) PlaySe(static_cast<int>(id));
}

void Sound::Play(BGM id, bool loop) {
  if (mIsSoundLoad) PlayBgm(static_cast<int>(id), loop);
}

void Sound::Play(JINGLE id) {
  if (mIsSoundLoad) PlayJingle(static_cast<int>(id));
}

void Sound::PlayDecideSE() { Play(SE{DecideSE}); }

void Sound::PlayCancelSE() { Play(SE{CancelSE}); }

void Sound::PlayBgm(int id, bool loop) {
  const Ref<Sound> sound = GetInstance();
  // The id and the flag are stored when a piece is asked for, so repeating the ask while it is
  // being decoded is ignored too.
  if (!sound || !m_enableBgm || (id == sound->m_bgmId && loop == sound->m_bgmLoop)) return;
  if (const platform::SoundFile* file = sound->mIsStartUpSound ? nullptr : FileAt(sound->m_bgmFiles, id)) {
    sound->m_bgmId = id;
    sound->m_bgmLoop = loop;
    sound->m_bgmReading = true;
    // The file goes along by value, as m_bgmFiles may be replaced or cleared during the decoding.
    sound->StartTask(sound->BeginFromFile(*file, true, loop, ++sound->m_bgmAsks));
    return;
  }
  const Clip clip = ClipAt(sound->mIsStartUpSound ? sound->m_resourcesBgmList : sound->eBgmList, id);
  if (!clip) return;
  ++sound->m_bgmAsks;
  sound->m_bgmReading = false;
  Begin(*sound->eBgmAudio, clip, loop);
  sound->m_bgmId = id;
  sound->m_bgmLoop = loop;
}

const platform::SoundFile* Sound::FileAt(const Files& files, int id) {
  return id >= 0 && id < std::ssize(files) && files[id] ? &*files[id] : nullptr;
}

// Up to a megabyte read from the disk and converted, which would hold up the frame that changes the music. Decoded as
// it starts, the piece is held by the player, and goes once another takes its place or it is stopped; until it is
// there, what played before plays on.
Task Sound::BeginFromFile(platform::SoundFile file, bool music, bool loop, int ask) {
  auto clip = std::make_shared<Clip>();
  auto failure = std::make_shared<std::string>();
  co_await platform::OffThread([file, clip, failure](std::stop_token) {
    try {
      *clip = file.Decode();
    } catch (const std::exception& error) {
      *failure = error.what();
    }
  });
  // Stopping while ask 5 is being decoded raises the count to 6, so the clip is dropped here.
  // m_bgmReading is left alone, since by then it belongs to the newer ask or stop.
  if ((music ? m_bgmAsks : m_jingleAsks) != ask) co_return;
  if (music) m_bgmReading = false;
  if (!*clip) {
    platform::LogError("The sound " + file.Name() + " cannot be played: " + *failure);
    // Forgets the id, or PlayBgm would take the next ask for this track as a repeat and ignore it.
    if (music) m_bgmId = INVALID_VALUE;
    co_return;
  }
  Begin(music ? *eBgmAudio : *eJingleAudio, *clip, loop);
}

void Sound::PlayJingle(int id) {
  const Ref<Sound> sound = GetInstance();
  if (!sound || !m_enableBgm) return;
  if (const platform::SoundFile* file = FileAt(sound->m_jingleFiles, id)) {
    sound->StartTask(sound->BeginFromFile(*file, false, false, ++sound->m_jingleAsks));
  } else if (const Clip clip = ClipAt(sound->eJingleList, id)) {
    ++sound->m_jingleAsks;
    Begin(*sound->eJingleAudio, clip, false);
  }
}

void Sound::PlaySe(int id) {
  const Ref<Sound> sound = GetInstance();
  if (!sound || !m_enableSe || sound->eSeAudio.empty()) return;
  const Clip clip = ClipAt(sound->mIsStartUpSound ? sound->m_resourcesSeList : sound->eSeList, id);
  if (!clip) return;
  const size_t index = sound->ChooseSePlayer(id);
  AudioPlayer& player = *sound->eSeAudio[index];
  // The same effect overlaps itself; another is cut off.
  if (std::exchange(sound->m_seId[index], id) != id) player.Stop();
  player.clip = clip;
  player.PlayOneShot(clip);
  sound->m_nextPlaySeIndex = (index + 1) % sound->eSeAudio.size();
}

// Looks from the next index onward, wrapping round: with 4 players and the next at 2 it tries 2,
// 3, 0, 1 and takes the first that is idle or last played this id. When none fits it returns 2,
// whose effect PlaySe then cuts off. PlaySe has already ruled out an empty list.
size_t Sound::ChooseSePlayer(int id) const {
  for (size_t step = 0; step < eSeAudio.size(); ++step) {
    const size_t index = (m_nextPlaySeIndex + step) % eSeAudio.size();
    if (!eSeAudio[index]->IsPlaying() || m_seId[index] == id) return index;
  }
  return m_nextPlaySeIndex;
}

void Sound::StopBgm() {
  if (!mPlayer) return;
  // Raising the count also cancels a piece that is still being decoded, which silencing the player
  // alone would not.
  ++mPlayer->m_bgmAsks;
  mPlayer->m_bgmReading = false;
  Silence(*mPlayer->eBgmAudio);
  mPlayer->m_bgmId = INVALID_VALUE;
}

void Sound::StopJingle() {
  if (!mPlayer) return;
  ++mPlayer->m_jingleAsks;
  Silence(*mPlayer->eJingleAudio);
}

void Sound::StopSe(bool is_base_se_stop) {
  if (!mPlayer) return;
  for (size_t index = 0; index < mPlayer->eSeAudio.size(); ++index) {
    int& id = mPlayer->m_seId[index];
    if (!is_base_se_stop && (id == DecideSE || id == CancelSE)) continue;
    Silence(*mPlayer->eSeAudio[index]);
    id = INVALID_VALUE;
  }
}

bool Sound::IsPlayBgm() { return mPlayer && (mPlayer->m_bgmReading || mPlayer->eBgmAudio->IsPlaying()); }

void Sound::mEnableBgm(bool enable) {
  m_enableBgm = enable;
  if (!enable) StopBgm();
}

void Sound::mEnableSe(bool enable) {
  m_enableSe = enable;
  if (enable) return;
  StopJingle();
  StopSe();
}

Task Sound::SetupSound(std::shared_ptr<platform::Bundle> bundle) {
  if (!bundle) co_return;
  // Decoded on a worker thread, while the logo goes on; but the music and the jingles, which take most and play one
  // at a time, only as each starts, where it lies in the bundle's file. Effects must start at once, and are small.
  using Lists = std::array<std::vector<Clip>, 3>;
  const auto loaded = std::make_shared<Lists>();
  const auto files = std::make_shared<std::array<Files, 2>>();
  // The worker gets copies of the names and shared holders for its results, so it does not touch
  // the component; the lists are moved in once it is done.
  co_await platform::OffThread(
      [bundle, loaded, files, names = std::array{eBgmNameList, eJingleNameList, eSeNameList}](std::stop_token stop) {
        for (size_t list = 0; list < names.size(); ++list) {
          // Each name adds one entry to its lists, null or empty where there is nothing to hold,
          // so that positions stay equal to ids.
          for (const std::string& name : names[list]) {
            if (stop.stop_requested()) return;
            std::optional<platform::SoundFile> file = list < 2 ? bundle->SoundFileOf(name) : std::nullopt;
            (*loaded)[list].push_back(file ? nullptr : bundle->LoadSound(name));
            if (list < 2) (*files)[list].push_back(std::move(file));
          }
        }
      });
  eBgmList = std::move((*loaded)[0]);
  m_bgmFiles = std::move((*files)[0]);
  eJingleList = std::move((*loaded)[1]);
  m_jingleFiles = std::move((*files)[1]);
  eSeList = std::move((*loaded)[2]);
  mIsSoundLoad = true;
  // From here on ids are looked up in the bundle's lists. m_bgmId stays, so asking for the title
  // music again with the same loop flag lets it play on.
  mIsStartUpSound = false;
  // The start-up set is not played again.
  m_resourcesBgmList.clear();
  m_resourcesSeList.clear();
}

Task Sound::SetupLocalSound() {
  m_resourcesBgmList = {SoundClip::Load(IN_APP_SOUND_DATA_PATH + eBgmNameList.at(0))};
  co_await platform::NextFrame();
  for (const SE effect : kStartUpEffects) {
    const auto id = static_cast<size_t>(effect);
    // Full length, so that ids index it directly; slots without a start-up effect stay null, and
    // PlaySe passes over them.
    m_resourcesSeList.resize(eSeNameList.size());
    m_resourcesSeList.at(id) = SoundClip::Load(IN_APP_SOUND_DATA_PATH + eSeNameList.at(id));
    co_await platform::NextFrame();
  }
  mIsSoundLoad = true;
  mIsStartUpSound = true;
}

// With these lists empty, FileAt and ClipAt find nothing in them and such asks are ignored. The
// start-up lists and the players are not touched.
void Sound::DeleteAssetsSound() {
  eBgmList.clear();
  m_bgmFiles.clear();
  eJingleList.clear();
  m_jingleFiles.clear();
  eSeList.clear();
}
