// The event records the host passes to the mouse, key and wheel exports, built field by field
// into their packed layouts.
#pragma once

#include <cstdint>

#include "tamrivel/HostRecords.h"

namespace hostcore {

TButtonEvent MakeButtonEvent(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y);
TMoveEvent MakeMoveEvent(int32_t Panel, uint8_t Shift, int32_t X, int32_t Y);
TKeyEvent MakeKeyEvent(uint16_t Key, uint8_t Shift);
// Every byte zero except byte 33, which is 1 ("pass the wheel on") until the plug-in clears it.
TWheelEvent MakeWheelEvent();

}  // namespace hostcore
