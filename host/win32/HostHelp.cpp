#include "win32/HostHelp.h"

#include "win32/HostCommandTable.h"

namespace hostwin32 {
namespace {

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

const char kCommandsHeading[] =
    "Commands and keys, menu by menu (every key goes to the plug-in first: Delete\n"
    "deletes the selected ROIs; Shift with a key that has no Shift command of its own\n"
    "does what the key does)\n";

const char kClosing[] =
    "\n"
    "Leaving with results not yet exported asks first, counting removed ROIs.\n"
    "While a ROI is being drawn the host's zoom, pan, turn, layout, slice and closing\n"
    "of images are disabled, as the plug-in asks.\n";

}  // namespace

std::string HostHelpText() {
  return std::string(kIntroduction) + kCommandsHeading + CommandsHelpText() + kClosing;
}

}  // namespace hostwin32
