#include "win32/CursorSet.h"

#include <array>
#include <cstdint>

#include "win32/Win32Window.h"

namespace hostwin32 {
namespace {

WORD StandardCursorId(hostcore::TCursorShape Shape) {
  switch (Shape) {
    case hostcore::TCursorShape::SizeAll:
      return 32646;  // IDC_SIZEALL
    case hostcore::TCursorShape::SizeNWSE:
      return 32642;  // IDC_SIZENWSE
    case hostcore::TCursorShape::SizeNESW:
      return 32643;  // IDC_SIZENESW
    case hostcore::TCursorShape::SizeNS:
      return 32645;  // IDC_SIZENS
    case hostcore::TCursorShape::SizeWE:
      return 32644;  // IDC_SIZEWE
    case hostcore::TCursorShape::Hand:
      return 32649;  // IDC_HAND
    default:
      return 32512;  // IDC_ARROW
  }
}

// A monochrome cursor: where the AND mask is 1 the screen shows through; elsewhere the XOR
// bit chooses white (1) or black (0). Rows are 32 bits, most significant bit first.
HCURSOR MakeCursor(const hostcore::TCursorImage &Image) {
  constexpr size_t kRowBytes = hostcore::kCursorSize / 8;
  std::array<uint8_t, kRowBytes * hostcore::kCursorSize> AndMask = {};
  std::array<uint8_t, kRowBytes * hostcore::kCursorSize> XorMask = {};
  for (int Y = 0; Y < hostcore::kCursorSize; ++Y) {
    for (int X = 0; X < hostcore::kCursorSize; ++X) {
      const size_t Byte = static_cast<size_t>(Y) * kRowBytes + static_cast<size_t>(X / 8);
      const auto Bit = static_cast<uint8_t>(0x80 >> (X % 8));
      switch (Image.At(X, Y)) {
        case hostcore::TCursorPixel::Clear:
          AndMask[Byte] = static_cast<uint8_t>(AndMask[Byte] | Bit);
          break;
        case hostcore::TCursorPixel::White:
          XorMask[Byte] = static_cast<uint8_t>(XorMask[Byte] | Bit);
          break;
        case hostcore::TCursorPixel::Black:
          break;
      }
    }
  }
  return CreateCursor(ProgramInstance(), hostcore::kCursorHotSpot, hostcore::kCursorHotSpot,
                      hostcore::kCursorSize, hostcore::kCursorSize, AndMask.data(),
                      XorMask.data());
}

}  // namespace

TCursorSet::~TCursorSet() {
  for (const auto &Entry : Made_) {
    if (Entry.second != nullptr) DestroyCursor(Entry.second);
  }
}

HCURSOR TCursorSet::Cursor(hostcore::TCursorShape Shape) {
  if (Shape == hostcore::TCursorShape::Hidden) return nullptr;
  if (!hostcore::IsHostDrawnCursor(Shape)) {
    return LoadCursorW(nullptr, MAKEINTRESOURCEW(StandardCursorId(Shape)));
  }
  auto Found = Made_.find(Shape);
  if (Found != Made_.end()) return Found->second;
  HCURSOR Made = MakeCursor(hostcore::MakeCursorImage(Shape));
  // Without a cursor of its own the host still shows where the pointer is.
  if (Made == nullptr) return LoadCursorW(nullptr, MAKEINTRESOURCEW(32515));  // IDC_CROSS
  Made_[Shape] = Made;
  return Made;
}

}  // namespace hostwin32
