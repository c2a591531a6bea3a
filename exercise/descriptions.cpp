// The description texts of the sixteen exercise kinds.
#include "exercise/descriptions.h"

#include <array>
#include <cstddef>

namespace qlt {
namespace {

// 54 spaces: the field takes its width from the first line.
const char* const kFirstLine = "                                                      ";
// A space rather than a null pointer, since a null entry would end the list early.
const char* const kBlank = " ";

// The texts one screen line a line, as laid out by hand (the formatter leaves them).
// clang-format off
const char* const kHeadings[kExerciseKindCount] = {
    "               SINGLE NOTE EXERCISE ",
    "                   MELODY EXERCISE ",
    "                  INTERVAL EXERCISE ",
    "                 TRIAD CHORD EXERCISE ",
    "                 7TH CHORD EXERCISE ",
    "                 9TH CHORD EXERCISE ",
    "                 11TH CHORD EXERCISE ",
    "                13TH CHORD EXERCISE ",
    "                    SCALE EXERCISE ",
    "              INTERVAL IDENTITY EXERCISE ",
    "            TRIAD CHORD IDENTITY EXERCISE ",
    "              7TH CHORD IDENTITY EXERCISE ",
    "              9TH CHORD IDENTITY EXERCISE ",
    "             11TH CHORD IDENTITY EXERCISE ",
    "             13TH CHORD IDENTITY EXERCISE ",
    "                SCALE IDENTITY EXERCISE ",
};
// Six lines of instructions make nine with the three above them, which leaves room for the closing
// blank. A text may have at most seven lines, since Build does not check the length.
const char* const kSingleNoteText[] = {
    " Click the start button to begin. A note will be ",
    " played. Try to play back this note. If you guess ",
    " incorrectly, the same note will be replayed. Try ",
    " again. Once you have played back the correct note, a ",
    " new tone will be presented. Click the \r\r\r button, at ",
    " any time, to replay the note. ",
    nullptr};
// Used by kind 1 alone. Like the other texts it must end with nullptr, the only thing that stops
// the copying in Build.
const char* const kMelodyText[] = {
    " Click the START button below to begin. A sequence of ",
    " notes will be played. Play back this melody. If you ",
    " make a mistake, the melody will be replayed. Try ",
    " again. Once you have played back the entire melody, ",
    " a new melody will be presented. Click the \r\r\r ",
    " button, at any time, to replay the melody. ",
    nullptr};
// Used by kind 2 alone; its identity counterpart, kind 9, has a separate text because there the
// user picks a name and does not play notes.
const char* const kIntervalText[] = {
    " Click the START button to begin. An interval will ",
    " be played. Play it back, note by note. If you make a ",
    " mistake, the interval will be replayed. Try again. ",
    " Once you have correctly played the interval, a new ",
    " one will be presented. Click the \r\r\r button, at",
    " any time, to replay the interval. ",
    nullptr};
// Shared by kinds 3 to 7, triads up to thirteenths. It says only "chord", and the heading above it
// tells which sort, so wording for one chord type does not belong here.
const char* const kChordText[] = {
    " Click the START button to begin. A chord will be ",
    " played. Play back this chord, note by note. If you ",
    " make a mistake, the chord will be replayed. Try ",
    " again. Once you have correctly played the chord, a ",
    " new one will be presented. Click the \r\r\r button, at ",
    " any time, to replay the chord. ",
    nullptr};
// Used by kind 8, the last of the kinds that are played back.
const char* const kScaleText[] = {
    " Click the START button to begin. A scale will be ",
    " played. Play back this scale, note by note. If you ",
    " make a mistake, the scale will be replayed. Try ",
    " again. Once you have correctly played the scale, a ",
    " new one will be presented. Click the \r\r\r button, at ",
    " any time, to replay the scale. ",
    nullptr};
// The one text of seven lines: with the three lines above it all ten are taken, so it gets no
// closing blank and cannot grow by another line.
const char* const kIntervalIdentityText[] = {
    " Click the START button to begin. An interval will ",
    " be played. Select the correct scale name from the ",
    " menu below. If you make a mistake, the interval will ",
    " be replayed. Try again. Once you have selected the ",
    " correct name, new interval will be presented. Click ",
    " on the \r\r\r button, at any time, to replay ",
    " the interval. ",
    nullptr};
// Shared by the five chord identity kinds, 10 to 14, so it too must stay neutral about the chord
// type.
const char* const kChordIdentityText[] = {
    " Click the START button to begin. A chord will be ",
    " played. Select the correct chord name from the menu ",
    " below. If you make a mistake, the chord will be ",
    " replayed. Try again. Once you have picked the correct",
    " name, new chord will be presented. Click the \r\r\r ",
    " button, at any time, to replay the chord. ",
    nullptr};
// Used by kind 15, the last one.
const char* const kScaleIdentityText[] = {
    " Click the START button to begin. A scale will be ",
    " played. Select the correct scale name from the menu ",
    " below. If you make a mistake, the scale will be ",
    " replayed. Try again. Once you have picked the correct",
    " name, new scale will be presented. Click the \r\r\r ",
    " button, at any time, to replay the scale. ",
    nullptr};
// clang-format on

const char* const* TextOf(int kind) {
  // The numbers are positions in the heading table. With the single cases taken out, the default
  // is left with 3 to 7, which are below 9 and get the playing text, and 10 to 14, which get the
  // identity text.
  switch (kind) {
    case 0: return kSingleNoteText;
    case 1: return kMelodyText;
    case 2: return kIntervalText;
    case 8: return kScaleText;
    case 9: return kIntervalIdentityText;
    case 15: return kScaleIdentityText;
    default: return kind < 9 ? kChordText : kChordIdentityText;
  }
}

using Description = std::array<const char*, kDescriptionLines + 1>;

// Heading, blanks and the kind's text, closed by a blank when room is left, and a null entry.
Description Build(int kind) {
  // One entry more than the ten lines, so the null end mark has a place of its own.
  Description lines{};
  size_t n = 0;
  lines[n++] = kFirstLine;
  lines[n++] = kHeadings[kind];
  lines[n++] = kBlank;
  // Only the pointers are copied; the null that ends the source text is not.
  for (const char* const* text = TextOf(kind); *text != nullptr; ++text) lines[n++] = *text;
  // With six lines of text n is 9 here, so a blank becomes the tenth line; with seven, n is
  // already 10 and the step is skipped. Either way the null lands in entry 10.
  if (n < kDescriptionLines) lines[n++] = kBlank;
  lines[n] = nullptr;
  return lines;
}

}  // namespace

// The kind is used as an index without a check, so it must be one of the sixteen.
const char* const* DescriptionLines(ExerciseKind kind) {
  // All descriptions are built together on the first call and kept for the rest of the program,
  // which is why the returned pointer stays valid.
  static const auto descriptions = [] {
    std::array<Description, kExerciseKindCount> all{};
    for (int k = 0; k < kExerciseKindCount; ++k) all[static_cast<size_t>(k)] = Build(k);
    return all;
  }();
  return descriptions[static_cast<size_t>(kind)].data();
}

}  // namespace qlt
