// What the combined analysis objects of an image share: letters, label positions, the
// four-per-image limit, and giving them the label background setting.
//
// Combined objects are recognised by kind and class name, never by class identity, so objects
// that other plug-ins put into the same list count as well.
#pragma once

#include "platform/LabelBackground.h"
#include "tamrivel/AnaObjects.h"

constexpr int32_t kMaxCombiPerImage = 4;

bool IsCombiObject(const TObject *Object);
// Gives the image's combined objects the CombiIndex values 0, 1, 2, ... in list order.
void RenumberCombi(TImageRecord *ImageRec);
// The smallest letter index no combined object of the image uses.
int32_t FirstFreeLetter(TImageRecord *ImageRec);
// Appends Object to the object list of its Image; a fifth combined object removes the first.
// Returns the new list index.
int32_t AddToImage(TAnaCombiBase &Object, bool AssignLetter);
// Removes entry Index from the image's object list when it is a combined object.
void DeleteFromImage(TImageRecord *ImageRec, int32_t Index);
// The letter of the object: 'A' for letter index 0.
char GetLetter(const TAnaCombiBase &Object);

// Sets the label background setting (CombiBkSts) and gives it to every combined object of
// every image of ImageList, then writes it to the settings file as WriteBkSts does, answering
// whether the file was written.
bool SetBkSts(THostList *ImageList, int32_t Value);

// Draws the six label lines of Object at its image's label position, on its image's display
// bitmap. Leading blanks of a line become an indent of one "W" width each. An object without a
// label position (never added, CombiIndex -1) or an image without a display bitmap draws
// nothing. Always true.
bool DrawCombiLabel(TAnaCombiBase &Object);
