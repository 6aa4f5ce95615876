/*
 * Feeds requests to the transport one at a time. Enqueue sends at once when nothing waits and the
 * transport is idle; otherwise the request is left for Process, which Run starts and which looks
 * once a frame. Both go by the transport's process count, as a finished attempt may be followed by
 * a resend.
 */
#include "api/message_queue.h"

#include <utility>

#include "api/message.h"
#include "api/network_manager.h"
#include "core/common_object.h"

namespace Network {
namespace {

// An attempt's end does not mean this: its resend or its new log-in may just have begun.
bool IsTransportIdle() { return NetworkManager::mInstance()->m_ProcessCount() == 0; }

}  // namespace

void MessageQueue::OnWake() { CommonObject::Attach(node()); }

void MessageQueue::Run() {
  if (!Processor) Processor = StartTask(Process());
}

void MessageQueue::Stop() {
  if (!Processor) return;
  StopAllTasks();
  Processor = nullptr;
  MessageBeingProcessed.reset();
  Clear();
}

Task MessageQueue::GracefulStop() {
  if (!Processor) co_return;
  Processor.Stop();
  co_await platform::Until(IsTransportIdle);
  Processor = nullptr;
}

void MessageQueue::Enqueue(std::shared_ptr<Message> msg) {
  if (!msg) return;
  // After a direct send, the next request waits until Process has cleared MessageBeingProcessed,
  // even if the transport is idle.
  if (Queue.empty() && !MessageBeingProcessed && IsTransportIdle()) {
    MessageBeingProcessed = msg->Send();
  } else {
    Queue.push_back(std::move(msg));
  }
}

Task MessageQueue::Process() {
  for (;; co_await platform::NextFrame()) {
    if (!IsTransportIdle()) continue;
    MessageBeingProcessed.reset();
    if (Queue.empty()) continue;
    const std::shared_ptr<Message> next = std::move(Queue.front());
    Queue.pop_front();
    MessageBeingProcessed = next->Send();
  }
}

}  // namespace Network
