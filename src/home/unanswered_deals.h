#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/save_data.h"
#include "platform/scene/node.h"
#include "platform/scene/task.h"

namespace Network {
class Message;
}  // namespace Network

// The deals whose answers never came, as the game closed or the server went away first: a scout draw, an exchange, a
// shop purchase, a skill item, an arena draw, a trade decision. The device keeps a note of each; the club's records of
// its kind from the moment it was sent say what it brought. Each note, once read, is forgotten in the same save that
// keeps what it brought, which stays until the message that tells it has been in sight, so that it is told once, and
// again at the next start when the game closed while the message came in. The log-in reads the notes that an earlier
// run of the game left, before the first screen, whichever it is; the home reads those that this run left.
class UnansweredDeals : public std::enable_shared_from_this<UnansweredDeals> {
 public:
  // A list of what is kept untold: products, or what makes the texts.
  using Untold = std::variant<std::vector<std::string> SaveData::Untold::*, std::vector<KeptText> SaveData::Untold::*>;

  // Whether any note, or anything read of one and not yet seen, waits. A trade waiting for the other club's answer is
  // read only at the start: while the game runs its windows and the inbox tell the answer.
  static bool Any(bool at_start = false);
  // Reads every note in turn; `done` gets what they brought with what earlier reads kept untold, the text to show in
  // the language read now, empty when there is nothing to tell. A read that fails keeps its note and those after it for
  // the next time, and what was read before it is told.
  static void Read(std::function<void(std::string told)> done, bool at_start = false);
  // The same as a task: ends once every note is read, with the text in `told`.
  static Task ReadInto(std::shared_ptr<std::string> told, bool at_start = false);
  // Forgets what is kept untold in `lists` once `window`, the message that tells it, has been in sight or is put away:
  // as much of each as is kept now, as reads only add to their ends and none runs while its message is up.
  static void ForgetWhenSeen(const Ref<platform::Node>& window,
                             std::initializer_list<Untold> lists = {&SaveData::Untold::deal_texts,
                                                                    &SaveData::Untold::alone_texts});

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
};
