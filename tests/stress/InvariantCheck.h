// What must hold after every host action, whatever the actions were: the ROIs' stored shapes
// lie inside their images and within their arrays, every image's combined objects are counted
// and lettered as its list says, a drag snapshot exists only during a drag, the settings window
// shows no ROI that is gone, the host is never left locked when nothing is being drawn, and the
// controller's and the windows' states agree. The ROI outlines the host reads through the
// coordinate export are those ROIs, inside their images. What the host changed since the
// plug-in's last event the plug-in cannot know yet: a held ROI that is gone is a fault only
// after that event.
#pragma once

#include <string>

namespace stress {

class TStressHost;

class TInvariantCheck {
public:
  explicit TInvariantCheck(TStressHost &Host) : Host_(Host) {}

  // An empty text when everything holds, else what is broken first.
  std::string Check();

private:
  std::string CheckRun();
  std::string CheckImage(int ImgNo);
  // What the host reads with the coordinate export: every ROI, its points inside the image.
  std::string CheckExport(int ImgNo);
  std::string CheckSnapshots();
  std::string CheckSettingsWindow();

  TStressHost &Host_;
};

}  // namespace stress
