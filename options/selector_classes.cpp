// The installed selector classes.
#include "options/selector_classes.h"

namespace qlt {
namespace {

// Keeps two installed procedures in one shared record, each null until installed and replaced by a
// later install.
struct Installed {
  ClassProc checklist = nullptr;
  ActionProc editScale = nullptr;
};

// Built on first use, so an install during static initialisation already finds it.
Installed& Selectors() {
  static Installed selectors;
  return selectors;
}

}  // namespace

void InstallChecklistClass(ClassProc checklist) { Selectors().checklist = checklist; }

ClassProc ChecklistClass() { return Selectors().checklist; }

void InstallScaleEditor(ActionProc editScale) { Selectors().editScale = editScale; }

int16_t OpenScaleEditor() {
  return Selectors().editScale != nullptr ? Selectors().editScale() : 0;
}

}  // namespace qlt
