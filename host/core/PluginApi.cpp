/*
 * Expands the export list once per task, so that binding, the completeness check and the lookups
 * by name all cover the same exports. A lookup gives null for an unknown name, for an export of
 * another type and for a pointer that is not bound.
 */
#include "core/PluginApi.h"

#include <cstring>

namespace hostcore {
namespace {

// The seven-argument Boolean and integer exports as such; every other export as none.
TAnalysisCall AsBooleanCall(TAnalysisCall Call) { return Call; }
// Overload resolution prefers the plain function on an exact type match; the template takes the
// other pointer types, so the list macro compiles for every export.
template <typename TCall>
TAnalysisCall AsBooleanCall(TCall) {
  return nullptr;
}
TAnalysisIntCall AsIntegerCall(TAnalysisIntCall Call) { return Call; }
template <typename TCall>
TAnalysisIntCall AsIntegerCall(TCall) {
  return nullptr;
}

template <typename TField>
bool BindOne(TField &Field, const TProcLookup &Lookup, const char *Name) {
  TAnyProc Proc = Lookup(Name);
  Field = reinterpret_cast<TField>(Proc);
  return Proc != nullptr;
}

}  // namespace

bool TPluginApi::Complete() const {
#define TAMRIVEL_CHECK_SET(Ordinal, Name, ArgCount, Result, Params) \
  if (this->Name == nullptr) return false;
  TAM_EXPORT_LIST(TAMRIVEL_CHECK_SET)
#undef TAMRIVEL_CHECK_SET
  return true;
}

TAnalysisCall TPluginApi::BooleanCall(const char *Name) const {
// The parameter is called Export because Name would also replace the function's own argument.
#define TAMRIVEL_FIND_BOOLEAN(Ordinal, Export, ArgCount, Result, Params) \
  if (std::strcmp(Name, #Export) == 0) return AsBooleanCall(this->Export);
  TAM_EXPORT_LIST(TAMRIVEL_FIND_BOOLEAN)
#undef TAMRIVEL_FIND_BOOLEAN
  return nullptr;
}

TAnalysisIntCall TPluginApi::IntegerCall(const char *Name) const {
#define TAMRIVEL_FIND_INTEGER(Ordinal, Export, ArgCount, Result, Params) \
  if (std::strcmp(Name, #Export) == 0) return AsIntegerCall(this->Export);
  TAM_EXPORT_LIST(TAMRIVEL_FIND_INTEGER)
#undef TAMRIVEL_FIND_INTEGER
  return nullptr;
}

bool BindPluginApi(TPluginApi &Api, const TProcLookup &Lookup) {
  bool Found = true;
// BindOne stands left of && so that it still runs after a miss; swapped, the first miss would
// leave the later fields unset.
#define TAMRIVEL_BIND_EXPORT(Ordinal, Name, ArgCount, Result, Params) \
  Found = BindOne(Api.Name, Lookup, #Name) && Found;
  TAM_EXPORT_LIST(TAMRIVEL_BIND_EXPORT)
#undef TAMRIVEL_BIND_EXPORT
  return Found;
}

}  // namespace hostcore
