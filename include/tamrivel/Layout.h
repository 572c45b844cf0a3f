// Compile-time checks of the byte layouts shared with the host.
#pragma once

#include <cstddef>

// offsetof on a class with a class table is conditionally supported; g++ gives the offset we
// need (single inheritance, no virtual bases), so the warning is silenced for the check only.
#define TAMRIVEL_CHECK_OFFSET(type, field, offset)                                              \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")      \
      static_assert(offsetof(type, field) == (offset), #type "." #field " must be at " #offset); \
  _Pragma("GCC diagnostic pop")

#define TAMRIVEL_CHECK_SIZE(type, size) \
  static_assert(sizeof(type) == (size), "sizeof(" #type ") must be " #size)

// The C++ declaration of a record or object puts field where the C header of every other host
// compiler puts it, with the same size.
#define TAMRIVEL_CHECK_SAME(type, ctype, field)                                                 \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")      \
      static_assert(offsetof(type, field) == offsetof(ctype, field) &&                         \
                        sizeof(type::field) == sizeof(ctype::field),                           \
                    #type "." #field " must lie where " #ctype " has it");                     \
  _Pragma("GCC diagnostic pop")
