#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace harness {

// A real kelo-store process, the stand-in for the phone's store, on a free port. It ends with this object, and also
// when this process dies; a server stopped and started again keeps buying from it.
class LocalStore {
 public:
  // Returns once the store listens. Its home holds its keys and store.json, which a server is given.
  explicit LocalStore(std::filesystem::path home);
  ~LocalStore();
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;

  const std::filesystem::path& home() const { return home_; }
  // Holds the store's process still, as a store that stops answering for a while does; Resume lets it go on with what
  // came meanwhile.
  void Pause() const;
  void Resume() const;

 private:
  void Stop();

  std::filesystem::path home_;
  pid_t pid_ = 0;
  int channel_ = -1;
};

// A real kelo-server process on a free port, with its control commands switched on, and the store it is told of in
// a home beside its own. It ends with this object, and also when this process dies. Every failure throws
// std::runtime_error.
class LocalServer {
 public:
  // Returns once the server listens. `arguments` are further options, such as {"--seed", "7"}.
  explicit LocalServer(std::filesystem::path home, std::vector<std::string> arguments = {});
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Runs one control line ("seasoned-club", "status 31 play_gacha"; "help" lists them) and returns its answer.
  // "stop" and "start" are understood here and do what Stop and Start do.
  std::string Control(const std::string& line);

  // Kills the process without warning.
  void Stop();
  // Starts it again on the same home, where it takes the port it had, with the faults laid on every request or each
  // command, and the modes it was told to compute, still laid.
  void Start();
  // The same, with these options in place of the first ones from now on: {"--now", "2030-05-16 12:00:00"}.
  void Start(std::vector<std::string> arguments);

  bool IsRunning() const { return pid_ > 0; }
  // The process, for a test that freezes it.
  pid_t pid() const { return pid_; }
  int port() const { return port_; }
  // The settings file to give the game.
  std::filesystem::path ClientSettings() const { return home_ / "client.json"; }
  const LocalStore& store() const { return store_; }

 private:
  std::string Send(const std::string& line);
  std::string ReadAnswer();
  static bool IsLasting(const std::string& line);

  std::filesystem::path home_;
  std::vector<std::string> arguments_;
  LocalStore store_;
  pid_t pid_ = 0;
  int channel_ = -1;
  int port_ = 0;
  std::vector<std::string> lasting_faults_;
  // The "match-on-server" lines: settings of the journey that "clear-faults" leaves alone.
  std::vector<std::string> lasting_settings_;
};

}  // namespace harness
