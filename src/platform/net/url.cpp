/*
 * Splits absolute URLs into their parts and adds path segments or query parameters to URL text.
 * Url::Parse cuts the text from its end towards its start with CutFrom, then ReadAuthority takes
 * host and port from what is left. Query and fragment keep their leading mark, which Parameter has
 * to skip. AddToPath and AddParameter work on the text alone, without parsing it.
 */
#include "platform/net/url.h"

#include <algorithm>

#include "platform/base/text.h"

namespace platform {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsScheme(std::string_view text) {
  return !text.empty() && IsLetter(text[0]) && std::ranges::all_of(text, [](char c) {
    return IsLetter(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
  });
}

int DefaultPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  return scheme == "https" || scheme == "wss" ? 443 : 0;
}

// Removes and returns the end of `text` from the first `mark` on.
std::string CutFrom(std::string_view& text, char mark) {
  // Without the mark the tail is empty and `text` stays whole.
  const std::string_view tail = text.substr(std::min(text.find(mark), text.size()));
  text.remove_suffix(tail.size());
  return std::string(tail);
}

bool ReadAuthority(std::string_view authority, Url& url) {
  // User information is dropped. The last "@" counts, so an earlier one belongs to it and not to
  // the host.
  if (const size_t at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
  std::string port;
  if (authority.starts_with('[')) {
    // "[::1]:8080" leaves "[::1" here and "]:8080" in `port`, which the next steps reduce to "::1"
    // and ":8080".
    port = CutFrom(authority, ']');
    if (port != "]" && !port.starts_with("]:")) return false;
    port.erase(0, 1);
    authority.remove_prefix(1);
  } else {
    port = CutFrom(authority, ':');
  }
  url.host = ToLower(authority);
  if (authority.find_first_of(" \\") != authority.npos) return false;
  // A lone ":" keeps the scheme's port. The digit test turns away signs, as in ":+80", and 65536
  // is too large.
  return port.size() <= 1 || (IsDigit(port[1]) && TryParse(port.substr(1), url.port) && url.port <= 0xFFFF);
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const size_t colon = text.find(':');
  const bool has_control = std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
  if (colon == text.npos || !IsScheme(text.substr(0, colon)) || has_control) return std::nullopt;

  Url url;
  url.scheme = ToLower(text.substr(0, colon));
  url.port = DefaultPort(url.scheme);
  text.remove_prefix(colon + 1);
  // The fragment goes first, because a "?" after the "#" belongs to it.
  url.fragment = CutFrom(text, '#');
  url.query = CutFrom(text, '?');
  if (text.starts_with("//")) {
    text.remove_prefix(2);
    url.path = CutFrom(text, '/');
    if (!ReadAuthority(text, url)) return std::nullopt;
  } else {
    url.path = text;
  }
  // Schemes with a known port need a host; others, as in "mailto:a@b", may do without.
  if (url.host.empty() && DefaultPort(url.scheme) != 0) return std::nullopt;
  return url;
}

std::optional<std::string> Url::Parameter(std::string_view name) const {
  if (query.empty()) return std::nullopt;
  for (const std::string& pair : Split(query.substr(1), '&')) {
    std::string_view key = pair;
    const std::string value = CutFrom(key, '=');
    // The first match wins; "name" and "name=" both give an empty value.
    if (UnescapeForm(key) == name) return value.empty() ? "" : UnescapeForm(value.substr(1));
  }
  return std::nullopt;
}

std::string AddToPath(std::string_view url, std::string_view segment) {
  const size_t end = std::min(url.find_first_of("?#"), url.size());
  return std::string(url.substr(0, end)).append(segment).append(url.substr(end));
}

std::string AddParameter(std::string_view url, std::string_view name, std::string_view value) {
  const size_t hash = std::min(url.find('#'), url.size());
  const std::string_view head = url.substr(0, hash);
  const size_t question = head.find('?');
  // "/p" gets "?", "/p?a=1" gets "&", and "/p?" or "/p?a=1&" need nothing more.
  const char* joint = question == head.npos ? "?" : (question + 1 == head.size() || head.ends_with('&') ? "" : "&");
  return std::string(head) + joint + EscapeUriData(name) + "=" + EscapeUriData(value) + std::string(url.substr(hash));
}

bool Url::IsLoopback() const {
  return host == "localhost" || host == "::1" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

}  // namespace platform
