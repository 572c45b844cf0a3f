/*
 * Saves the session's results as CSV or puts them on the clipboard, and saves the ROI outlines as
 * JSON. The two file exports ask for a path through AskPath, which carries the last folder from
 * one to the other. Exported_ changes only after the results were written or copied, so a
 * cancelled or failed export still counts as not exported.
 */
#include "win32/ResultsExport.h"

#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <vector>

#include "core/RoiReport.h"
#include "core/TextFile.h"
#include "win32/ErrorBox.h"
#include "win32/Utf8.h"

namespace hostwin32 {

std::wstring DocumentsFolder() {
  PWSTR Path = nullptr;
  std::wstring Folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &Path)) && Path != nullptr) {
    Folder = Path;
  }
  // Needed whether or not the call succeeded; a null pointer is allowed.
  CoTaskMemFree(Path);
  return Folder;
}

std::string AskSavePath(HWND Owner, const wchar_t *Filter, const wchar_t *Extension,
                        const wchar_t *Suggested, const std::wstring &Folder) {
  const std::wstring Start = Folder.empty() ? DocumentsFolder() : Folder;
  // Serves both ways: it holds the suggested name going in and the full chosen path coming out.
  wchar_t Name[MAX_PATH] = {};
  lstrcpynW(Name, Suggested, MAX_PATH);
  OPENFILENAMEW Dialog = {};
  Dialog.lStructSize = sizeof(Dialog);
  Dialog.hwndOwner = Owner;
  Dialog.lpstrFilter = Filter;
  Dialog.lpstrFile = Name;
  Dialog.nMaxFile = MAX_PATH;
  Dialog.lpstrDefExt = Extension;
  Dialog.lpstrInitialDir = Start.empty() ? nullptr : Start.c_str();
  // OFN_NOCHANGEDIR keeps the process's working directory where it was while the user browses.
  Dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameW(&Dialog)) return std::string();
  return WideToUtf8(Name);
}

std::string TResultsExport::AskPath(const wchar_t *Filter, const wchar_t *Extension,
                                    const wchar_t *Suggested) {
  const std::string Path =
      AskSavePath(Platform_.AppWindow(), Filter, Extension, Suggested, LastFolder_);
  if (Path.empty()) return Path;
  const std::wstring Wide = Utf8ToWide(Path);
  const size_t Slash = Wide.find_last_of(L"\\/");
  // Saving to C:\Data\results.csv makes the next dialog start in C:\Data. This happens before the
  // file is written, so the folder is remembered even if writing fails.
  if (Slash != std::wstring::npos) LastFolder_ = Wide.substr(0, Slash);
  return Path;
}

bool TResultsExport::ExportCsv() {
  // The filter is a list of label and pattern pairs, each ended by a null; the literal's own
  // terminator adds the second null that closes the list.
  const std::string Path =
      AskPath(L"CSV files (*.csv)\0*.csv\0All files\0*.*\0", L"csv", L"results.csv");
  if (Path.empty()) return false;
  const std::string Csv = hostcore::FormatReportCsv(Session_, hostcore::CollectResults(Session_));
  if (!hostcore::WriteTextFile(Path, Csv)) {
    ShowViewerError("cannot write " + Path);
    return false;
  }
  Exported_ = hostcore::ResultsExported(Session_);
  return true;
}

bool TResultsExport::CopyResults() {
  const std::vector<hostcore::TRoiReportRow> Rows = hostcore::CollectResults(Session_);
  // Tabs instead of commas, so that a spreadsheet splits the pasted rows into cells.
  if (!Platform_.CopyText(hostcore::FormatReportCsv(Session_, Rows, '\t'))) {
    ShowViewerError("cannot put the results on the clipboard");
    return false;
  }
  Exported_ = hostcore::ResultsExported(Session_);
  return true;
}

bool TResultsExport::ExportCoords() {
  const std::string Path =
      AskPath(L"JSON files (*.json)\0*.json\0All files\0*.*\0", L"json", L"roi-outlines.json");
  if (Path.empty()) return false;
  if (!hostcore::WriteTextFile(Path, hostcore::RoiCoordsJson(Session_).Dump() + "\n")) {
    ShowViewerError("cannot write " + Path);
    return false;
  }
  return true;
}

}  // namespace hostwin32
