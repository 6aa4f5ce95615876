#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The payload, or nothing for anything but a whole container under that phrase. It is decrypted in the container's own
// memory: for a large table, paging in a second buffer costs more than the decryption.
std::optional<std::string> OpenContainer(std::string container, std::string_view passphrase);

// A container decrypted whole, whose digest is checked on another thread while its payload is read: a large table's
// digest takes as long as half of reading its rows. What is read from it may be kept only once `Sealed` holds.
class OpenedContainer {
 public:
  struct Check;
  explicit OpenedContainer(std::unique_ptr<Check> check);
  OpenedContainer(OpenedContainer&&) noexcept;
  OpenedContainer& operator=(OpenedContainer&&) noexcept;
  ~OpenedContainer();

  // Stays as it is while the container lives.
  std::string_view payload() const;
  // Whether the payload is the one that the container was sealed with, waiting for the check in hand or making it.
  bool Sealed() const;

 private:
  std::unique_ptr<Check> check_;
};

// Nothing for anything but a whole container under that phrase, as OpenContainer; its digest is not checked yet.
std::optional<OpenedContainer> OpenContainerChecking(std::string container, std::string_view passphrase);

// Reads an encrypted file of the local saves as a reader of its payload while its digest is checked: the reader keeps
// nothing that it read unless `sealed` holds, and says whether it succeeded. False as well for a file that is missing
// or does not open, which the log tells.
using ReadChecking = std::function<bool(std::string_view payload, const std::function<bool()>& sealed)>;
bool LoadContainerChecking(const std::string& path, const ReadChecking& reader);
