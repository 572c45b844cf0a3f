// The jump of an image's display window to a ROI's mean value: the level of the one window
// that the image's window mode selects moves to the mean, within the values the host can show;
// every width and the other window stay as they are.
#pragma once

#include <functional>

#include "tamrivel/HostRecords.h"

// Levels the host can show at all; a level beyond them is first brought back to them.
constexpr int32_t kLowestLevel = -2000;
constexpr int32_t kHighestLevel = 4000;
// The outermost values a single or lower window may cover at its bottom and a single or upper
// window at its top.
constexpr int32_t kLowestWindowValue = -2001;
constexpr int32_t kHighestWindowValue = 4000;

// The messages the user must confirm with OK.
inline constexpr char kLowerLimitMessage[] = "Window Lower Limit";
inline constexpr char kUpperLimitMessage[] = "Window Upper Limit";
inline constexpr char kLevelWindowMessage[] =
    "レベルウィンドウを変更しないと表示できません。\nレベルウィンドウを変更します。";

// Shows a message and answers whether the user confirmed it.
using TConfirm = std::function<bool(const char *Text)>;

// Writes the window to apply into the image record's New... fields, with the level at Mean
// rounded half up, and answers true. Answers false and writes nothing when the user does not
// confirm one of the corrections.
bool JumpToMeanLevel(TImageRecord &Image, long double Mean, const TConfirm &Confirm);
