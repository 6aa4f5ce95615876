/*
 * Sorts each press into a tap or a hold and reports it to the receiver found on another object.
 * Pointer-down starts the record, the frame step turns it into a hold, and pointer-up reports a
 * tap unless a hold or a drag has ruled that out.
 */
#include "ui/controls/press_panel.h"

#include <utility>

#include "platform/scene/world.h"
#include "platform/ui/input.h"

using platform::PointerEvent;
using platform::Time;

REGISTER_COMPONENT(PressPanel);
REGISTER_COMPONENT(ButtonFilter);

void PressDetector::OnPointerDown(const PointerEvent& event) {
  if (!TakesPresses()) return;
  m_isDown = m_canBeShort = true;
  m_downTime = Time::Now();
  m_downPos = event.position;
}

void PressDetector::OnPointerUp(const PointerEvent&) {
  if (std::exchange(m_isDown, false) && m_canBeShort && TakesPresses()) ReportShort();
}

void PressDetector::OnStep() {
  if (!m_isDown || !TakesPresses() || Time::Now() - m_downTime <= LONG_PRESS_TIME) return;
  m_canBeShort = false;
  // A finger 34 pixels or more away leaves the press down, so the next step tests again: one that
  // comes back still gives a long press, though no longer a tap.
  if (glm::distance(platform::Input::PointerPosition(), m_downPos) >= LONG_PRESS_R) return;
  // Cleared before the report, so a press gives at most one long press and its release reports
  // nothing.
  m_isDown = false;
  ReportLong();
}

void PressDetector::OnBeginDrag(const PointerEvent& event) {
  m_canBeShort = false;
  if (PassesDragsUp()) FindInterface::PassUp(node(), &BeginDragHandler::OnBeginDrag, event);
}

void PressDetector::OnDrag(const PointerEvent& event) {
  if (PassesDragsUp()) FindInterface::PassUp(node(), &DragHandler::OnDrag, event);
}

void PressDetector::OnEndDrag(const PointerEvent& event) {
  if (PassesDragsUp()) FindInterface::PassUp(node(), &EndDragHandler::OnEndDrag, event);
}

IPressReciver* PressPanel::Reciver() const {
  IPressReciver* first = nullptr;
  if (ReciverObject) ReciverObject->ForEach<IPressReciver>([&](IPressReciver& each) { first = first ? first : &each; });
  return first;
}

void PressPanel::ReportShort() {
  if (IPressReciver* reciver = Reciver()) reciver->OnClick(this);
}

void PressPanel::ReportLong() {
  if (IPressReciver* reciver = Reciver()) reciver->OnLongPress(this);
}

void ButtonFilter::OnWake() {
  if (!e_PressedObject) e_PressedObject = node()->Find("PressBlack");
  Init();
}

void ButtonFilter::ShowOverlay(bool shown) {
  if (e_PressedObject) e_PressedObject->SetActive(shown);
}
