// A combined analysis object as another plug-in makes it, with any class name and kind: what
// the library must recognise, skip or leave alone in the host's object lists.
#pragma once

#include <cstdint>
#include <string>

#include "tamrivel/AnaObjects.h"

namespace testhost {

class TForeignObject final : public TAnaCombiBase {
public:
  TForeignObject(const char *Name, int32_t Kind) : Name_(Name) {
    Create();
    AnaKind = Kind;
  }
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  bool TAMRIVEL_STDCALL Draw() override { return true; }
  const char *TAMRIVEL_STDCALL ClassName() const override { return Name_.c_str(); }

private:
  std::string Name_;
};

}  // namespace testhost
