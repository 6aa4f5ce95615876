#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "platform/scene/component.h"

namespace Network {

class Message;

// Sends requests one after another, for a caller that makes them faster than the transport takes them.
class MessageQueue : public platform::Component {
 public:
  void Run();
  // Drops the waiting requests. The one in flight still gets its callback.
  void Stop();
  // Ends once the request in flight has completed; the waiting ones stay for the next Run.
  Task GracefulStop();
  // Not counting the one in flight.
  int Count() const { return static_cast<int>(Queue.size()); }
  void Clear() { Queue.clear(); }
  void Enqueue(std::shared_ptr<Message> msg);

 private:
  void OnWake() override;
  Task Process();

  std::deque<std::shared_ptr<Message>> Queue;
  platform::TaskHandle Processor;
  // Set from a send until Process has seen it end.
  std::optional<platform::TaskHandle> MessageBeingProcessed;
};

}  // namespace Network
