// The whole numbers typed into the settings window's edits.
#pragma once

#include <cstdint>
#include <string>

// Reads Text as a decimal whole number: an optional sign and at least one digit, nothing else.
// False for anything else (empty, letters, a lone sign); a number beyond 32 bits is limited to
// them.
bool ParseWholeNumber(const std::string &Text, int32_t &Number);

// Limits a value computed in 64 bits to the 32 bits it is passed on in.
int32_t LimitToInt32(int64_t Value);
