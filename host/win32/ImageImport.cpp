/*
 * Lets the user pick image files or a folder and adds the images to the session. AskFiles and
 * AskFolder only return paths; AddImages takes such a list, sends whatever is not .hu16 through
 * the platform's converter, and loads the results one by one with AddImageFile. Problems gather as
 * lines of text in a TImportResult, so one bad file does not stop the others, and Report shows
 * them in a single box at the end.
 */
#include "win32/ImageImport.h"

#include <commdlg.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <filesystem>

#include "core/ImageMemory.h"
#include "core/RawImageFile.h"
#include "win32/Utf8.h"

namespace hostwin32 {
namespace {

// The folder the user picks in the system's folder dialog, the one with a path field to type
// or paste a folder into; empty when cancelled.
std::wstring PickFolder(HWND Owner) {
  // Succeeds with S_FALSE when the thread has COM already, and that too needs its CoUninitialize.
  // It fails when the thread runs in another mode, and then there is nothing to undo; hence the
  // check of Com at the end.
  const HRESULT Com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  std::wstring Folder;
  IFileOpenDialog *Dialog = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IFileOpenDialog, reinterpret_cast<void **>(&Dialog)))) {
    FILEOPENDIALOGOPTIONS Options = 0;
    // The dialog's own default options are read first and added to, so that they stay in force.
    Dialog->GetOptions(&Options);
    Dialog->SetOptions(Options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    Dialog->SetTitle(L"A folder of DICOM images (with its subfolders) or of converted .hu16 files");
    IShellItem *Chosen = nullptr;
    // Show returns a failure code when the user cancels, so Folder stays empty.
    if (SUCCEEDED(Dialog->Show(Owner)) && SUCCEEDED(Dialog->GetResult(&Chosen))) {
      PWSTR Path = nullptr;
      if (SUCCEEDED(Chosen->GetDisplayName(SIGDN_FILESYSPATH, &Path)) && Path != nullptr) {
        Folder = Path;
      }
      // Done even when GetDisplayName failed: CoTaskMemFree accepts null.
      CoTaskMemFree(Path);
      Chosen->Release();
    }
    // The dialog has to be released before CoUninitialize ends COM on this thread.
    Dialog->Release();
  }
  if (SUCCEEDED(Com)) CoUninitialize();
  return Folder;
}

}  // namespace

// The length check keeps the pointer to the last five characters inside the string: "a.HU16"
// passes, "hu16" is too short.
bool IsConvertedFile(const std::string &Path) {
  return Path.size() >= 5 && _stricmp(Path.c_str() + Path.size() - 5, ".hu16") == 0;
}

std::vector<std::string> TImageImport::AskFiles() const {
  // The zeros matter: the dialog takes the buffer's content as the file name to start with. The
  // room is for many names, since a multiple selection comes back in this one buffer.
  std::vector<wchar_t> Names(32768, L'\0');
  OPENFILENAMEW Dialog = {};
  Dialog.lStructSize = sizeof(Dialog);
  Dialog.hwndOwner = Platform_.AppWindow();
  Dialog.lpstrFilter = L"Images (*.hu16, *.dcm)\0*.hu16;*.dcm\0All files\0*.*\0";
  Dialog.lpstrFile = Names.data();
  Dialog.nMaxFile = static_cast<DWORD>(Names.size());
  Dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
  // Zero means a cancel or a failure; both give an empty list.
  if (!GetOpenFileNameW(&Dialog)) return {};
  // One name: the path. Several: the folder, then each name, each ending in a zero.
  std::vector<std::string> Parts;
  // An empty name marks the end of the list. Picking a.dcm and b.dcm in C:\ct gives the parts
  // "C:\ct", "a.dcm", "b.dcm", and from them the paths C:\ct\a.dcm and C:\ct\b.dcm.
  for (const wchar_t *Part = Names.data(); *Part != 0; Part += wcslen(Part) + 1) {
    Parts.push_back(WideToUtf8(Part));
  }
  if (Parts.size() == 1) return Parts;
  std::vector<std::string> Paths;
  for (size_t Index = 1; Index < Parts.size(); ++Index) {
    Paths.push_back(Parts[0] + "\\" + Parts[Index]);
  }
  return Paths;
}

std::vector<std::string> TImageImport::AskFolder() const {
  const std::wstring Folder = PickFolder(Platform_.AppWindow());
  if (Folder.empty()) return {};
  std::vector<std::string> Converted;
  std::error_code Error;
  // Looks at the folder itself, not its subfolders. A folder that can't be opened gives no
  // entries, so its own path is returned below.
  for (const auto &Entry : std::filesystem::directory_iterator(Folder, Error)) {
    const std::string Path = WideToUtf8(Entry.path().wstring());
    if (Entry.is_regular_file(Error) && IsConvertedFile(Path)) Converted.push_back(Path);
  }
  // Plain byte order, not number order: "s10.hu16" comes before "s2.hu16".
  std::sort(Converted.begin(), Converted.end());
  if (Converted.empty()) return {WideToUtf8(Folder)};
  return Converted;
}

// Loads one .hu16 file, or adds a line to Problems and returns false. The limit on the number of
// images is checked before reading; the memory budget only after it, because the width and height
// come from the file.
bool TImageImport::AddImageFile(const std::string &Path, std::string &Problems) {
  if (Session_.ImageCount() >= hostcore::kSlotCount) {
    Problems += Path + ": not opened: the viewer holds at most " +
                std::to_string(hostcore::kSlotCount) + " images at once\n";
    return false;
  }
  hostcore::TRawImage Raw;
  std::string Error;
  if (!hostcore::ReadRawImage(Path, Raw, Error)) {
    Problems += Error + "\n";
    return false;
  }
  if (!hostcore::ImageFitsBudget(Session_, Raw.Width, Raw.Height, hostcore::kImageMemoryBudget)) {
    Problems += Path + ": not opened: the open images fill the viewer's memory (" +
                std::to_string(Session_.ImageCount()) +
                " images); close some (Ctrl+F4) to open more\n";
    return false;
  }
  Session_.AddRawImage(Raw);
  return true;
}

// All DICOM paths go to the converter in one call. If it fails, the .hu16 files of the same
// selection are still added.
TImportResult TImageImport::AddImages(const std::vector<std::string> &Paths) {
  std::vector<std::string> Converted;
  std::vector<std::string> Dicom;
  for (const std::string &Path : Paths) (IsConvertedFile(Path) ? Converted : Dicom).push_back(Path);
  TImportResult Result;
  if (!Dicom.empty()) {
    std::vector<std::string> Written;
    std::string Notes;
    if (!Platform_.ConvertDicom(Dicom, Written, Notes)) {
      Result.Problems += Notes.empty() ? std::string(hostcore::kNoConverterNote) + "\n" : Notes;
    } else {
      Result.Problems += Notes;
      // Converter output goes behind the .hu16 files that were picked, whatever the order of
      // Paths: a.dcm, b.hu16 loads b.hu16 first.
      Converted.insert(Converted.end(), Written.begin(), Written.end());
    }
  }
  const int32_t Before = Session_.ImageCount();
  for (const std::string &Path : Converted) AddImageFile(Path, Result.Problems);
  Result.Added = Session_.ImageCount() - Before;
  // Covers the case where the converter succeeds but writes nothing and notes nothing, so that the
  // user still gets an answer.
  if (Result.Added == 0 && Result.Problems.empty()) Result.Problems = "No image was found.\n";
  return Result;
}

void TImageImport::Report(const TImportResult &Result) const {
  if (Result.Problems.empty()) return;
  MessageBoxW(Platform_.AppWindow(), Utf8ToWide(Result.Problems).c_str(), L"TamrivelHost - open",
              MB_OK | (Result.Added > 0 ? MB_ICONINFORMATION : MB_ICONWARNING));
}

}  // namespace hostwin32
