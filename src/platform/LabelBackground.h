// The label background setting of the combined objects, and where it is kept: the settings file
// that the analysis plug-ins sharing the object lists keep beside the host, "AnaCombiInfo.ini"
// in the host process's current directory. That setting is the one value of the file this
// library uses.
#pragma once

#include <cstdint>

constexpr char kCombiSettingsFile[] = "AnaCombiInfo.ini";
constexpr char kCombiSettingsSection[] = "CombiInfo";
constexpr char kCombiSettingsKey[] = "BkSts";

// The label background setting every combined object takes when it is added: 0 transparent,
// any other value opaque. 0 until the settings file has been read.
extern int32_t CombiBkSts;

// Reads the setting from the settings file into CombiBkSts and answers it. A missing or
// unreadable file, section or key, or a value that is not an integer, reads as 0.
int32_t ReadBkSts();
// Sets CombiBkSts to Value and writes it to the settings file, keeping the file's other
// sections, keys and comments. Answers whether the file was written; when it was not, the file
// on disk is unchanged and the new value is in effect all the same.
bool WriteBkSts(int32_t Value);
