#include "tools/harness/local_server.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace harness {
namespace {

// A server that has ended says so at once; one that is still at work, however slowly a loaded machine lets it start
// or answer, is waited for, up to well within the time that a journey's test is given.
constexpr int kAnswerLimitMilliseconds = 600'000;

std::filesystem::path ProgramBeside(const char* name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Starts the program with `channel` as its standard input and output.
pid_t Spawn(std::vector<std::string> words, int channel) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channel, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, channel, STDOUT_FILENO);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(channel);
  if (error != 0) throw std::runtime_error("cannot start " + words[0] + ": " + std::strerror(error));
  return pid;
}

// An answer is one line, "ok TEXT" or "error TEXT". Other lines are the program's log.
std::string AnswerOn(int channel, const std::string& who) {
  for (std::string line;;) {
    pollfd readable{.fd = channel, .events = POLLIN, .revents = 0};
    const int ready = poll(&readable, 1, kAnswerLimitMilliseconds);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) throw std::runtime_error("the " + who + " does not answer");
    char letter = 0;
    if (read(channel, &letter, 1) != 1) throw std::runtime_error("the " + who + " has ended");
    if (letter != '\n') {
      line += letter;
      continue;
    }
    if (line.starts_with("ok ")) return line.substr(3);
    if (line.starts_with("error ")) throw std::runtime_error(who + ": " + line.substr(6));
    line.clear();
  }
}

}  // namespace

// A fault laid on every request or on each command: it belongs to the journey rather than to the server's run.
bool LocalServer::IsLasting(const std::string& line) {
  static const std::set<std::string, std::less<>> kFaults = {"status", "delay", "lose-reply", "expire-before",
                                                             "maintenance-for"};
  std::istringstream words(line);
  std::string word;
  if (!(words >> word) || !kFaults.contains(word)) return false;
  while (words >> word) {
    if (word == "every" || word == "each") return true;
  }
  return false;
}

LocalServer::LocalServer(std::filesystem::path home, std::vector<std::string> arguments)
    : home_(std::move(home)), arguments_(std::move(arguments)), store_(home_.parent_path() / "store") {
  Start();
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Start() {
  if (IsRunning()) return;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("socketpair failed");
  channel_ = ends[0];

  // The server takes the port that its home had, as it does when a player starts it again by hand.
  std::vector<std::string> words = {
      ProgramBeside("kelo-server"), "--home", home_, "--store", store_.home(), "--control"};
  words.insert(words.end(), arguments_.begin(), arguments_.end());
  try {
    pid_ = Spawn(std::move(words), ends[1]);
    port_ = std::stoi(ReadAnswer());
    for (const std::string& setting : lasting_settings_) Send(setting);
    for (const std::string& fault : lasting_faults_) Send(fault);
  } catch (...) {
    Stop();
    throw;
  }
}

void LocalServer::Start(std::vector<std::string> arguments) {
  arguments_ = std::move(arguments);
  Start();
}

void LocalServer::Stop() {
  if (IsRunning()) {
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = 0;
  }
  if (channel_ >= 0) close(std::exchange(channel_, -1));
}

std::string LocalServer::Control(const std::string& line) {
  if (line == "stop" || line == "start") {
    line == "stop" ? Stop() : Start();
    return {};
  }
  if (line == "clear-faults") lasting_faults_.clear();
  if (IsLasting(line)) lasting_faults_.push_back(line);
  if (line.starts_with("match-on-server ")) lasting_settings_.push_back(line);
  return Send(line);
}

std::string LocalServer::Send(const std::string& line) {
  const std::string text = line + '\n';
  if (!IsRunning() || send(channel_, text.data(), text.size(), MSG_NOSIGNAL) != std::ssize(text)) {
    throw std::runtime_error("the server is not running");
  }
  return ReadAnswer();
}

std::string LocalServer::ReadAnswer() { return AnswerOn(channel_, "server"); }

LocalStore::LocalStore(std::filesystem::path home) : home_(std::move(home)) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("socketpair failed");
  channel_ = ends[0];
  try {
    pid_ = Spawn({ProgramBeside("kelo-store"), "--home", home_, "--attached"}, ends[1]);
    AnswerOn(channel_, "store");
  } catch (...) {
    Stop();
    throw;
  }
}

LocalStore::~LocalStore() {
  Resume();
  Stop();
}

void LocalStore::Pause() const {
  if (pid_ > 0) kill(pid_, SIGSTOP);
}

void LocalStore::Resume() const {
  if (pid_ > 0) kill(pid_, SIGCONT);
}

void LocalStore::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = 0;
  }
  if (channel_ >= 0) close(std::exchange(channel_, -1));
}

}  // namespace harness
