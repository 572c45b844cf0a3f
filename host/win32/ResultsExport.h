// Results out of the viewer: the results table as a CSV file or on the clipboard, the ROI
// outlines as JSON. It remembers what was last exported, so that the viewer asks before
// results not yet exported would be lost.
#pragma once

#include <windows.h>

#include <string>

#include "core/HostSession.h"
#include "win32/Win32Platform.h"

namespace hostwin32 {

// The file chosen in a save dialog (UTF-8), or empty when cancelled. The dialog starts in
// Folder, or in the user's documents folder when Folder is empty: never where the dialog's
// own memory or the working directory would put it (a system or program folder).
std::string AskSavePath(HWND Owner, const wchar_t *Filter, const wchar_t *Extension,
                        const wchar_t *Suggested, const std::wstring &Folder = std::wstring());
// The user's documents folder; empty when the system names none.
std::wstring DocumentsFolder();

class TResultsExport {
public:
  TResultsExport(TWin32Platform &Platform, hostcore::THostSession &Session)
      : Platform_(Platform), Session_(Session) {}

  // Each returns false when nothing was written (cancelled or failed, the failure reported).
  bool ExportCsv();
  bool CopyResults();
  bool ExportCoords();

  // The results as last exported or copied, for the questions before leaving and before
  // closing an image (hostcore::LeavePrompt, hostcore::CloseImagePrompt).
  const std::string &Exported() const { return Exported_; }

private:
  // Asks where to save and remembers the folder chosen, for the next export.
  std::string AskPath(const wchar_t *Filter, const wchar_t *Extension, const wchar_t *Suggested);

  TWin32Platform &Platform_;
  hostcore::THostSession &Session_;
  std::string Exported_;
  std::wstring LastFolder_;  // of the last file exported to
};

}  // namespace hostwin32
