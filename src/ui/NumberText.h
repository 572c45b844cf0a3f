// The whole numbers typed into the settings window's edits.
#pragma once

#include <cstdint>
#include <string>

// Reads Text as a decimal whole number: an optional sign and at least one digit, nothing else.
// False for anything else (empty, letters, a lone sign); a number beyond 32 bits is limited to
// them.
bool ParseWholeNumber(const std::string &Text, int32_t &Number);
