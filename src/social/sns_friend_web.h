// One friend's profile picture on the social network, downloaded for one row of the friend list.
#pragma once

#include <memory>
#include <string>

namespace platform {
class HttpTransfer;
class Texture;
}  // namespace platform

namespace FriendList {

class SnsFriendWeb {
 public:
  SnsFriendWeb();
  ~SnsFriendWeb();

  void SNSWebUrlSet(std::string url, int row);
  // Starts the download; an empty address makes none.
  void SNSWebNetworkStart();
  // Moves the download on by a frame of that many seconds; it is given up when its time runs out.
  void Step(float seconds);
  bool SNSWebNetworkCheck() const { return m_isDownload; }
  bool SNSWebNetworkResult() const;
  // The downloaded picture; null without one.
  std::shared_ptr<platform::Texture> SNSWebNetworkPicture() const;
  int SNSWebNetworkNumGet() const { return m_scriptNum; }
  void SNSWebNetworkEnd();

 private:
  std::string m_download_url;
  int m_scriptNum = 0;
  std::unique_ptr<platform::HttpTransfer> m_www;
  float m_waitTime = 0;
  bool m_isDownload = false;
  bool s_isDownloadResult = false;
};

}  // namespace FriendList
