/*
 * Builds the mouse, key and wheel records by clearing the whole record and then setting the fields
 * the event carries.
 */
#include "core/HostEvents.h"

#include <cstring>

namespace hostcore {

TButtonEvent MakeButtonEvent(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y) {
  TButtonEvent Event;
  // Clearing by size also zeroes bytes that no assignment below touches; the record is not
  // initialised otherwise, and the plug-in would read stray values there.
  std::memset(&Event, 0, sizeof(Event));
  Event.Button = Button;
  Event.Shift = Shift;
  Event.X = X;
  Event.Y = Y;
  Event.Panel = Panel;
  return Event;
}

TMoveEvent MakeMoveEvent(int32_t Panel, uint8_t Shift, int32_t X, int32_t Y) {
  TMoveEvent Event;
  std::memset(&Event, 0, sizeof(Event));
  Event.Shift = Shift;
  Event.X = X;
  Event.Y = Y;
  Event.Panel = Panel;
  return Event;
}

TKeyEvent MakeKeyEvent(uint16_t Key, uint8_t Shift) {
  TKeyEvent Event;
  std::memset(&Event, 0, sizeof(Event));
  Event.Key = Key;
  Event.Shift = Shift;
  return Event;
}

TWheelEvent MakeWheelEvent() {
  TWheelEvent Event;
  std::memset(&Event, 0, sizeof(Event));
  Event.PassOn = 1;
  return Event;
}

}  // namespace hostcore
