// The option items each exercise kind lists in the "context options" panel: a 19-character label
// and the editor behind it. The questions (arpeggiation, moving roots) are here; the other
// editors (scale picker, range editor, melody length, included-item lists) are the option
// menus'.
#pragma once

#include <cstdint>
#include <span>

#include "core/exercise_kind.h"
#include "core/object.h"

namespace qlt {

enum class OptionEditor : int16_t {
  ScalePicker,   // the scale dialog
  RangeEditor,   // " Range " and " Range (for root) "
  MelodyLength,  // the melody length field, 2 to 16
  IncludedIntervals,
  Inversions,
  IncludedTriads,
  IncludedSevenths,
  IncludedNinths,
  IncludedElevenths,
  IncludedThirteenths,
  IncludedScales,
  ArpeggiationQuestion,  // the arpeggiation flag of the kind's family
  ChordRootQuestion,     // the moving-root flag of the kind's family (intervals and chords)
  ScaleRootQuestion,     // the scales' moving-root flag
  MelodyRootQuestion,    // the melodies' moving-root flag
};
inline constexpr int kOptionEditorCount = 15;

inline constexpr int kMostOptionItems = 5;
inline constexpr int16_t kOptionItemLabelWidth = 19;

struct OptionItem {
  const char* label = nullptr;
  OptionEditor editor = OptionEditor::RangeEditor;
};

// The kind's items in panel order.
std::span<const OptionItem> OptionItemsOf(ExerciseKind kind);

// The action behind an editor.
ActionProc OptionEditorAction(OptionEditor editor);

}  // namespace qlt
