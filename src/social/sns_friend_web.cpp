/*
 * Runs one HTTP transfer at a time, driven by Step once SNSWebNetworkStart has begun it. The
 * picture is decoded on request from the response body, so it must be fetched before
 * SNSWebNetworkEnd drops the transfer.
 */
#include "social/sns_friend_web.h"

#include <algorithm>

#include "api/network_define.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"

namespace FriendList {

// Defined here because the header only forward-declares HttpTransfer, and the unique_ptr needs the
// complete type to delete it.
SnsFriendWeb::SnsFriendWeb() = default;
SnsFriendWeb::~SnsFriendWeb() = default;

void SnsFriendWeb::SNSWebUrlSet(std::string url, int row) {
  m_download_url = std::move(url);
  m_scriptNum = row;
}

void SnsFriendWeb::SNSWebNetworkStart() {
  // The configured limit is in milliseconds and Step counts seconds: 10000 becomes 10.
  m_waitTime = static_cast<float>(Network::NetworkDefine::GetTimeOutReadWriteTime()) / 1000.f;
  m_isDownload = true;
  s_isDownloadResult = false;
  if (m_download_url.empty()) {
    m_isDownload = false;
    return;
  }
  m_www = std::make_unique<platform::HttpTransfer>(platform::HttpRequest{.url = m_download_url});
}

void SnsFriendWeb::Step(float seconds) {
  if (!m_isDownload || !m_www) return;
  // The step that brings the time down to 0 still returns; the next one drops the transfer, even
  // if it has finished meanwhile.
  if (!m_www->IsDone() && m_waitTime > 0) {
    m_waitTime = std::max(m_waitTime - seconds, 0.f);
    return;
  }
  if (m_waitTime <= 0) {
    m_www.reset();
  } else if (m_www->Response().Ok()) {
    s_isDownloadResult = true;
  }
  m_isDownload = false;
}

bool SnsFriendWeb::SNSWebNetworkResult() const {
  if (!m_www || !m_www->IsDone() || !m_www->Response().Ok()) return false;
  return s_isDownloadResult;
}

std::shared_ptr<platform::Texture> SnsFriendWeb::SNSWebNetworkPicture() const {
  return SNSWebNetworkResult() ? platform::Texture::Decode(m_www->Response().body) : nullptr;
}

void SnsFriendWeb::SNSWebNetworkEnd() {
  if (!m_www) return;
  m_www.reset();
  m_isDownload = false;
}

}  // namespace FriendList
