#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/task.h"

namespace Network {
class Message;
}  // namespace Network

// The deals whose answers never came, as the game closed or the server went away first: a scout draw, an exchange, a
// shop purchase, a skill item, an arena draw, a trade decision. The device keeps a note of each; the club's records of
// its kind from the moment it was sent say what it brought, and each note is forgotten once read, so that it is told
// once. The log-in reads the notes that an earlier run of the game left, before the first screen, whichever it is;
// the home reads those that this run left.
class UnansweredDeals : public std::enable_shared_from_this<UnansweredDeals> {
 public:
  // Whether any note waits. A trade waiting for the other club's answer is read only at the start: while the game runs
  // its windows and the inbox tell the answer.
  static bool Any(bool at_start = false);
  // Reads every note in turn; `done` gets what they brought, the text to show, empty when there is nothing to tell. A
  // read that fails keeps its note and those after it for the next time, and what was read before it is told.
  static void Read(std::function<void(std::string told)> done, bool at_start = false);
  // The same as a task: ends once every note is read, with the text in `told`.
  static Task ReadInto(std::shared_ptr<std::string> told, bool at_start = false);

 private:
  struct DealPages;

  void Step();
  void Finish();
  std::function<bool(Network::Message&)> Reply(bool (UnansweredDeals::*method)(Network::Message&));
  void TellUnansweredSkill();
  void TellUnansweredExtraction();
  void TellUnansweredReset();
  void TellUnshownArenaDraw();
  void AskWhetherTradeWasMade();
  bool OnTrade(Network::Message& message);
  bool OnTradeEnd(Network::Message& message);
  bool OnDealHistory(Network::Message& message);
  void SendDealHistoryPage(int command, int page);

  std::function<void(std::string)> m_done;
  bool m_atStart = false;
  std::string m_awaitedClub;  // The club whose answer the trade waited for, whose news of it is told.
  bool m_goOn = false;        // A reply was read whole: the next note is read.
  // The records read so far of the deal being told, over as many pages as its time reaches back through.
  std::shared_ptr<DealPages> m_dealPages;
  std::vector<std::string> m_untoldDeals;   // What the deals whose answers never came brought, a line each.
  std::vector<std::string> m_untoldSkills;  // Skills learnt from such skill balls, and a trade made: each alone.
};
