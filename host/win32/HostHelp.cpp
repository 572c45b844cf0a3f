/*
 * Puts together the help text the viewer shows, as one UTF-8 string. HostHelpText joins fixed
 * prose, the command list that CommandsHelpText makes from the command table, and
 * PluginControlsHelpText's glossary of the plug-in's captions. The glossary comes from two caption
 * tables, which AppendControls sets in two columns, with ColumnsOf measuring how wide a Japanese
 * caption appears. There is no state: each call builds the text anew from constants and the
 * command table.
 */
#include "win32/HostHelp.h"

#include <cstdint>

#include "win32/HostCommandTable.h"

namespace hostwin32 {
namespace {

// Written by hand, unlike the command list, so a change to the mouse handling in TInteractiveHost
// (Ctrl with the left button, the right-button pan, the wheel) has to be repeated here.
const char kIntroduction[] =
    "TamrivelHost: CT images in panels with the Tamrivel ROI plug-in open on them.\n"
    "\n"
    "ROIs\n"
    "  The settings window beside the viewer picks the tool (ellipse, freehand),\n"
    "  takes typed geometry, deletes ROIs and opens the paste window.\n"
    "  A run starts with the ellipse tool on, so a single click makes a small ROI.\n"
    "  Tools are one-shot: after each ROI no tool is on; pick one for the next ROI.\n"
    "  Ellipse: press and drag; a circle grows from the press point. Its handles\n"
    "    (shown on the selected ROI) make it an ellipse, resize and turn it.\n"
    "  Freehand: strokes (press, drag, release) and clicks add to the outline;\n"
    "    a double-click closes it.\n"
    "  With no tool on, a click on a ROI's outline selects it (Shift adds more,\n"
    "    in any image); drag the body of a selected ROI to move it.\n"
    "  At most four ROIs per image: a fifth replaces the oldest.\n"
    "  \"ﾘｾｯﾄ\" (reset) removes every ROI on every image;\n"
    "    Delete removes the selected ones.\n"
    "  Each ROI's label shows its letter and position (image pixels from the image\n"
    "  centre, x right, y up), mean (MN), SD, pixel count (#P) and area in mm2 (AR).\n"
    "  A ROI replaced, reset or deleted is named in the status line below the\n"
    "  panels; its last row stays in the results table, marked removed, until the\n"
    "  results are exported.\n"
    "\n"
    "On the pictures\n"
    "  left button          the plug-in: draw, select, drag, resize, rotate\n"
    "  double-click         closes a freehand ROI\n"
    "  right button drag    pan the picture\n"
    "  Ctrl + left drag     window level (left-right) and width (up-down)\n"
    "  wheel                zoom\n"
    "  click the caption    select the image for pasting\n"
    "\n";

// Stands directly above the output of CommandsHelpText. The order it promises is the one in
// TInteractiveHost::KeyDown: first the plug-in, then the command lookup.
const char kCommandsHeading[] =
    "Commands and keys, menu by menu (every key goes to the plug-in first: Delete\n"
    "deletes the selected ROIs; Shift with a key that has no Shift command of its own\n"
    "does what the key does)\n";

// The plug-in's windows speak Japanese; the help says in English what each of their captions
// and button hints means, in the words the windows use.
struct TControlCaption {
  // Its width is measured by ColumnsOf, so it may mix ASCII, half-width and full-width characters.
  const char *Caption;  // UTF-8, as the window shows it
  // Must not be null: AppendControls reads it up to its closing zero. A "\n" inside continues the
  // meaning on a line indented to the same column.
  const char *Meaning;
};

// The leading "\n" leaves an empty line after the command list. It heads both caption tables, so
// the units it explains hold for every row below.
const char kControlsHeading[] =
    "\n"
    "The plug-in's windows in English\n"
    "  Centres, positions and radii are in image pixels; centres and positions count\n"
    "  from the image centre, x to the right and y upwards, as in the ROI labels.\n"
    "  A number typed into a field applies on Enter or when the field is left.\n";

const char kSettingsHeading[] = "  Settings window \"ROI設定\"\n";

// Rows appear in the help in this order. "閉じる" stands in this table and in kPasteControls with
// different meanings, so the two tables can't be merged under one heading.
const TControlCaption kSettingsControls[] = {
    {"描画状態解除", "(arrow button) no tool: select and move ROIs"},
    {"だ円", "(ellipse button) the ellipse tool"},
    {"任意", "(polygon button) the freehand tool"},
    {"X.Pos , Y.Pos", "the pointer's position over the image"},
    {"中心X", "ellipse: centre, x"},
    {"中心Y", "ellipse: centre, y"},
    {"半径X", "ellipse: radius along x (1 to 256)"},
    {"半径Y", "ellipse: radius along y (1 to 256)"},
    {"回転角度[度]", "ellipse: rotation angle in degrees (-179 to 180)"},
    {"位置 X, Y", "freehand: position of the first vertex; the ROI moves with it"},
    {"頂点の編集", "freehand: edit the vertices, as the three choices below say"},
    {"頂点の移動", "move a vertex: drag it"},
    {"頂点の削除", "delete a vertex: click it"},
    {"頂点の追加", "add a vertex: click the outline"},
    {"密集頂点削除", "delete crowded vertices: thin out vertices lying close\n"
                     "together (again for more)"},
    {"貼り付け...", "paste: opens the paste window"},
    {"文字の背景を透過", "transparent label background"},
    {"削除", "delete the selected ROIs"},
    {"ｼﾞｬﾝﾌﾟ", "jump: set the image's window level to the ROI's mean"},
    {"ﾘｾｯﾄ", "reset: remove every ROI on every image"},
    {"閉じる", "close: end the analysis run"},
};

const char kPasteHeading[] = "  Paste window \"貼り付け\" (copies the settings window's ROI)\n";

const TControlCaption kPasteControls[] = {
    {"方法", "method"},
    {"クリックする画像に貼り付け", "paste into each image clicked"},
    {"選択画像に貼り付け", "paste into the images selected for pasting"},
    {"実行", "run: paste into the selected images now"},
    {"閉じる", "close the paste window"},
};

// The columns a caption takes in the help's fixed-pitch font: one for ASCII and half-width
// katakana (U+FF61 to U+FF9F), two for the full-width characters.
size_t ColumnsOf(const std::string &Text) {
  // A byte count would not line up the columns: "中心X" is 7 bytes but 2 + 2 + 1 = 5 columns.
  size_t Columns = 0;
  for (size_t At = 0; At < Text.size();) {
    const unsigned char Lead = static_cast<unsigned char>(Text[At]);
    size_t Length = 1;
    uint32_t Code = Lead;
    // The lead byte tells how many bytes the character takes and holds its top bits. For "中" (E4
    // B8 AD) the length is 3 and Code starts as 4.
    if (Lead >= 0xF0) {
      Length = 4;
      Code = Lead & 0x07u;
    } else if (Lead >= 0xE0) {
      Length = 3;
      Code = Lead & 0x0Fu;
    } else if (Lead >= 0xC0) {
      Length = 2;
      Code = Lead & 0x1Fu;
    }
    // Each following byte adds six bits: 4, then 0x138, then 0x4E2D for "中". The check against the
    // text's size keeps a cut-off last character from reading past the end.
    for (size_t Next = 1; Next < Length && At + Next < Text.size(); ++Next) {
      Code = (Code << 6) | (static_cast<unsigned char>(Text[At + Next]) & 0x3Fu);
    }
    // "ﾘ" decodes to 0xFF98 and takes one column; "中", at 0x4E2D, takes two.
    const bool Narrow = Code < 0x80 || (Code >= 0xFF61 && Code <= 0xFF9F);
    Columns += Narrow ? 1 : 2;
    At += Length;
  }
  return Columns;
}

// Where the meanings start; a longer caption pushes its meaning to the next line.
constexpr size_t kMeaningColumn = 27;

// Writes one row for each control: four spaces, the caption, padding up to kMeaningColumn, then
// the meaning. "中心X" takes 4 + 5 = 9 columns and so gets 18 spaces.
void AppendControls(std::string &Text, const TControlCaption *Controls, size_t Count) {
  for (size_t Index = 0; Index < Count; ++Index) {
    const std::string Caption = Controls[Index].Caption;
    std::string Line = "    " + Caption;
    size_t Columns = 4 + ColumnsOf(Caption);
    // Equality counts as too long, since the meaning would touch the caption. "クリックする画像に貼り付け" has
    // 13 full-width characters, 4 + 26 = 30 columns, and gets a line of its own. The check also
    // keeps the unsigned subtraction below from wrapping around.
    if (Columns >= kMeaningColumn) {
      Text += Line + "\n";
      Line.clear();
      Columns = 0;
    }
    Line += std::string(kMeaningColumn - Columns, ' ');
    for (const char *C = Controls[Index].Meaning; *C != 0; ++C) {
      Line += *C;
      // Indents the continued part so that it starts under the first line of the meaning.
      if (*C == '\n') Line += std::string(kMeaningColumn, ' ');
    }
    Text += Line + "\n";
  }
}

// The second paragraph describes the state in which HostOpsEnabled is false; the first, the
// question that CloseRequested asks through LeavePrompt.
const char kClosing[] =
    "\n"
    "Leaving with results not yet exported asks first, counting removed ROIs.\n"
    "While a ROI is being drawn the host's zoom, pan, turn, layout, slice and closing\n"
    "of images are disabled, as the plug-in asks.\n";

}  // namespace

std::string PluginControlsHelpText() {
  std::string Text = std::string(kControlsHeading) + kSettingsHeading;
  // The count is taken from the array itself, so a row added to the table appears without another
  // change.
  AppendControls(Text, kSettingsControls, sizeof(kSettingsControls) / sizeof(kSettingsControls[0]));
  Text += kPasteHeading;
  AppendControls(Text, kPasteControls, sizeof(kPasteControls) / sizeof(kPasteControls[0]));
  return Text;
}

std::string HostHelpText() {
  return std::string(kIntroduction) + kCommandsHeading + CommandsHelpText() +
         PluginControlsHelpText() + kClosing;
}

}  // namespace hostwin32
