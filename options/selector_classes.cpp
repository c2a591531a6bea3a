// The installed selector classes.
#include "options/selector_classes.h"

namespace qlt {
namespace {

ClassProc& Checklist() {
  static ClassProc checklist = nullptr;
  return checklist;
}

}  // namespace

void InstallChecklistClass(ClassProc checklist) { Checklist() = checklist; }

ClassProc ChecklistClass() { return Checklist(); }

}  // namespace qlt
