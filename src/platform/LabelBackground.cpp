/*
 * Moves one integer between CombiBkSts and an INI file that is located and loaded afresh on each
 * call.
 */
#include "platform/LabelBackground.h"

#include <string>

#include "platform/Files.h"
#include "platform/IniFile.h"

int32_t CombiBkSts = 0;

namespace {

std::string SettingsPath() { return platform::CurrentDirectoryFile(kCombiSettingsFile); }

}  // namespace

int32_t ReadBkSts() {
  platform::TIniFile Ini(SettingsPath());
  CombiBkSts = Ini.ReadInteger(kCombiSettingsSection, kCombiSettingsKey, 0);
  return CombiBkSts;
}

bool WriteBkSts(int32_t Value) {
  CombiBkSts = Value;
  // UpdateFile replaces the whole file, so an older copy would undo changes made to other keys
  // since.
  platform::TIniFile Ini(SettingsPath());
  Ini.WriteInteger(kCombiSettingsSection, kCombiSettingsKey, Value);
  return Ini.UpdateFile();
}
