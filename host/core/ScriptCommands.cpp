/*
 * Finds the row for an action and runs it once its stated need holds. FindScriptCommand gives the
 * row, and RunScriptCommand checks the need before it calls the handler, so handlers can rely on
 * it. The other two functions help handlers with file names and change lists.
 */
#include "core/ScriptCommands.h"

#include "core/ScriptRunner.h"

namespace hostcore {

std::string TScriptCall::OutputPath(const std::string &Name) const {
  // With OutputDir out, a.csv becomes out/a.csv; /tmp/a.csv and C:a.csv are kept as they are.
  const bool Absolute =
      !Name.empty() && (Name[0] == '/' || Name[0] == '\\' || (Name.size() > 1 && Name[1] == ':'));
  if (Absolute || Options.OutputDir.empty()) return Name;
  return Options.OutputDir + "/" + Name;
}

const TScriptCommand *FindScriptCommand(const std::string &Action) {
  for (const TScriptCommandTable Table : {SetupCommands(), PluginCommands(), HostCommands()}) {
    for (size_t Row = 0; Row < Table.Count; ++Row) {
      if (Action == Table.Rows[Row].Name) return &Table.Rows[Row];
    }
  }
  return nullptr;
}

bool RunScriptCommand(const TScriptCommand &Command, TScriptCall &Call) {
  THostSession &S = Call.Session;
  switch (Command.Need) {
    case TScriptNeed::Nothing:
      break;
    case TScriptNeed::Image:
      if (S.ImageCount() == 0) return Call.Fail("no image yet");
      // This uses up the image word, so the handler starts at the one after it; a failure is left
      // in Args, not in Entry.
      if (!Call.Args.Int("image", 0, S.ImageCount() - 1, Call.ImgNo)) return false;
      break;
    case TScriptNeed::Plugin:
    case TScriptNeed::PluginPanel:
      if (!S.PluginLoaded()) return Call.Fail("the plug-in is not loaded");
      // Events name a panel in use; the plug-in trusts the host on that.
      if (Command.Need == TScriptNeed::PluginPanel && S.Display().PanelCount() <= 0) {
        return Call.Fail("no panel in use");
      }
      break;
  }
  return Command.Run(Call);
}

void AddChange(TJsonValue &Changes, const std::string &Field, long long Before, long long After) {
  if (Before == After) return;
  TJsonValue Change = TJsonValue::Object();
  Change.Set("field", Field);
  Change.Set("before", Before);
  Change.Set("after", After);
  Changes.Push(Change);
}

}  // namespace hostcore
