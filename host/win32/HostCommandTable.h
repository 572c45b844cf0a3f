// The viewer's commands, each in one row: its keys, its menu entry, its help line and what it
// does. The menu bar, the keys the viewer answers and the key list of the help screen are all
// made from this table, so that a key cannot be in one and missing from another.
//
// To add a command: give it an id in win32/HostCommands.h and a row in kCommands
// (HostCommandTable.cpp); the menu, the keys and the help follow.
#pragma once

#include <cstdint>
#include <string>

#include "win32/HostCommands.h"

namespace hostwin32 {

class TInteractiveHost;

// A key with the modifiers that must be down with it (kShiftBit, kCtrlBit).
struct THostKey {
  uint16_t Key = 0;  // a virtual-key code; 0: no key
  uint8_t Mods = 0;
};

// The menus of the menu bar, left to right. A command without a menu entry still belongs to
// one: the help lists it there, beside its relatives.
enum class THostMenu { File, Analysis, Layout, View, Window, Image, Rois, Help };

struct THostMenuTitle {
  THostMenu Menu;
  const char *Title;  // with & before the access key
};

struct THostCommandEntry {
  int Id;                // THostCommand
  const char *Name;      // a short name for messages: "zoom-in"
  THostKey Keys[2];      // the first is the one the menu shows
  THostMenu Menu;
  const char *MenuText;  // UTF-8, & before the access key; null: no menu entry
  bool SeparatorBefore;  // a line above the entry in its menu
  const char *Help;      // the help screen's line; "\n" continues it on the next line
  bool Locked;           // refused while the plug-in has disabled the host's operations
  void (*Run)(TInteractiveHost &Host);
};

// Every command, in the order of its menu and of the help.
const THostCommandEntry *HostCommandTable(int &Count);
const THostMenuTitle *HostMenuTitles(int &Count);

// The command with this id, or null.
const THostCommandEntry *FindCommand(int Id);
// The command that Key with Mods runs, or null. Shift with a key that has no Shift row of its
// own runs the key's plain command (Shift+R turns as R does); Alt is not looked at.
const THostCommandEntry *FindKeyCommand(uint16_t Key, uint8_t Mods);

// "Ctrl+Shift+O", "PgUp", "Num +": as the menu and the help name a key.
std::string KeyName(const THostKey &Key);
// All of a command's keys, "+, Num +"; empty when it has none.
std::string KeyNames(const THostCommandEntry &Entry);
// A menu entry's text: its caption, a tab and its first key.
std::string MenuItemText(const THostCommandEntry &Entry);
// The help screen's list of commands, menu by menu: keys, then the help line.
std::string CommandsHelpText();

}  // namespace hostwin32
