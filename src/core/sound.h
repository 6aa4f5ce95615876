#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace platform {
class Bundle;
class AudioPlayer;
}  // namespace platform

// Music, jingles and effects. Until the sound bundle is set up there is only the title music and four effects.
class Sound : public platform::Component {
 public:
  // The names skip numbers; the values, which index the clip lists, do not.
  MEMBER_ENUM(BGM, ID_000, ID_001, ID_002, ID_003, ID_004, ID_005, ID_006, ID_007, ID_009, ID_010, ID_011, ID_013,
              ID_014, NUM);
  MEMBER_ENUM(JINGLE, ID_000, ID_001, ID_002, ID_003, ID_004, ID_005, NUM);
  MEMBER_ENUM(SE, ID_000, ID_001, ID_002, ID_003, ID_004, ID_006, ID_007, ID_008, ID_009, ID_010, ID_011, ID_012,
              ID_013, ID_014, ID_015, ID_016, ID_017, ID_019, ID_021, ID_022, ID_023, ID_024, ID_025, ID_026, ID_027,
              ID_028, ID_029, ID_030, ID_031, ID_032, ID_033, ID_035, NUM);

  static constexpr int DecideSE = 0;
  static constexpr int CancelSE = 1;
  static constexpr int INVALID_VALUE = -1;
  static constexpr const char* IN_APP_SOUND_DATA_PATH = "Common/Sound/";

  static Ref<Sound> GetInstance();

  // These do nothing until a set of clips is loaded.
  static void Play(SE id);
  static void Play(BGM id, bool loop);
  static void Play(JINGLE id);
  static void PlayDecideSE();
  static void PlayCancelSE();

  static void PlaySe(int id);
  // Asking again for the track that is on, with the same loop flag, does not restart it.
  static void PlayBgm(int id, bool loop);
  static void PlayJingle(int id);
  static void StopBgm();
  static void StopJingle();
  // With false, the decide and cancel effects play on.
  static void StopSe(bool is_base_se_stop = true);
  // Also while the piece asked for is being read, before it starts.
  static bool IsPlayBgm();

  // Jingles need the music switch to start, and stop when the effects switch goes off.
  static bool mEnableBgm() { return m_enableBgm; }
  static void mEnableBgm(bool enable);
  static bool mEnableSe() { return m_enableSe; }
  static void mEnableSe(bool enable);

  // Both load one clip a frame.
  Task SetupSound(std::shared_ptr<platform::Bundle> bundle);
  Task SetupLocalSound();
  void DeleteAssetsSound();

  void OnWake() override;

  static inline bool mIsSoundLoad = false;
  bool mIsStartUpSound = false;

 private:
  using Clip = std::shared_ptr<platform::SoundClip>;
  using Files = std::vector<std::optional<platform::SoundFile>>;

  size_t ChooseSePlayer(int id) const;
  // The sound that lies in the bundle's file at `id` among `files`, if it does.
  static const platform::SoundFile* FileAt(const Files& files, int id);
  // Reads and decodes a piece of music (or a jingle) off the game's thread, and starts it once it is there, unless
  // another piece or a stop was asked for meanwhile: `ask` is the count of those asks when it was asked for.
  Task BeginFromFile(platform::SoundFile file, bool music, bool loop, int ask);

  static inline Ref<Sound> mPlayer;
  static inline bool m_enableBgm = true;
  static inline bool m_enableSe = true;

  std::vector<std::string> eBgmNameList;
  std::vector<std::string> eJingleNameList;
  std::vector<std::string> eSeNameList;
  Ref<platform::AudioPlayer> eBgmAudio;
  Ref<platform::AudioPlayer> eJingleAudio;
  std::vector<Ref<platform::AudioPlayer>> eSeAudio;

  std::vector<Clip> eBgmList;
  // The music and jingles that lie in the sound bundle's file, which are decoded only while they play.
  Files m_bgmFiles;
  std::vector<Clip> eJingleList;
  Files m_jingleFiles;
  std::vector<Clip> eSeList;
  std::vector<Clip> m_resourcesBgmList;
  std::vector<Clip> m_resourcesSeList;
  int m_bgmId = INVALID_VALUE;
  bool m_bgmLoop = true;
  // How often music, and jingles, were asked for or stopped: a piece being read starts only if it was the last.
  int m_bgmAsks = 0;
  int m_jingleAsks = 0;
  // A piece of music is being read, to start once it is there.
  bool m_bgmReading = false;
  std::vector<int> m_seId;
  size_t m_nextPlaySeIndex = 0;

  COMPONENT(Sound, FIELDS(eBgmNameList, eJingleNameList, eSeNameList, eBgmAudio, eJingleAudio, eSeAudio))
};
