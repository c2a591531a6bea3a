// The note sequence class: its messages, the attributes of its entries, the actions it calls
// (an action not set, or one without a procedure, answers 0) and the judge every kind installs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/drill_generators.h"
#include "exercise/drill_players.h"
#include "exercise/note_sequence_proc.h"
#include "exercise/played_answer.h"
#include "exercise/same_notes.h"
#include "tests/exercise/drill_fixture.h"

namespace qlt {
namespace {

using testing::DrillFixture;

// Notes go in from entry 0 and the count follows. The attributes and actions keep their defaults,
// which the judge's results here do not depend on.
NoteSequence Sequence(std::vector<int16_t> notes) {
  NoteSequence seq;
  for (size_t i = 0; i < notes.size(); ++i) seq.entries[i].note = notes[i];
  seq.count = static_cast<int16_t>(notes.size());
  return seq;
}

// The answer must be a non-empty prefix of the drill. For the drill 60, 64, 67 the answer 60, 67
// fails at its second entry, where 64 is due, and a fourth note fails because the drill has ended.
TEST(SameNotesSoFarTest, AnAnswerIsRightWhileItsNotesAreTheDrillsInOrder) {
  struct Case {
    std::vector<int16_t> drill, answer;
    int16_t expected;
  };
  const Case cases[] = {
      {{60, 64, 67}, {}, 0},  // nothing answered yet
      {{60, 64, 67}, {60}, 1},
      {{60, 64, 67}, {60, 64}, 1},
      {{60, 64, 67}, {60, 64, 67}, 1},
      {{60, 64, 67}, {60, 67}, 0},  // the order counts
      {{60, 64, 67}, {72}, 0},      // the octave counts
      {{60, 64, 67}, {60, 64, 67, 70}, 0},
      {{60}, {60, 64}, 0},
      {{60, 64}, {0, 64}, 0},  // an empty first note is no answer
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameNotesSoFar(Sequence(c.drill), Sequence(c.answer)), c.expected)
        << c.drill.size() << " / " << c.answer.size() << " notes";
  }
}

int collected = 0;
// Leaves two marks, the counter and the copied first note. It answers -1 so that its result cannot
// be mistaken for the 0 given when there is no procedure.
int16_t CollectForTest(NoteSequence& drill, NoteSequence& answer) {
  ++collected;
  answer.entries[0].note = drill.entries[0].note;
  return -1;
}

class NoteSequenceTest : public DrillFixture {};

TEST_F(NoteSequenceTest, StartsEmptyWithTheProgramsDefaultActions) {
  // All three sequences are checked, since each must be usable before any set-up has run.
  for (NoteSequence* seq : {&main(), &old(), &guesses()}) {
    EXPECT_EQ(seq->count, 0);
    EXPECT_EQ(seq->gen, &kSingleNoteGenerator);
    EXPECT_EQ(seq->play, &kPlayMelodyShown);
    EXPECT_EQ(seq->collect, &kPlayedAnswerCollector);
    EXPECT_EQ(seq->eval, &kSameNotesSoFar);
    for (const SequenceEntry& entry : seq->entries) {
      EXPECT_EQ(entry.note, 0);
      EXPECT_EQ(entry.attribute1, 50);
      EXPECT_EQ(entry.attribute2, 50);
    }
  }
}

TEST_F(NoteSequenceTest, ResetCopyAndUpdateTouchOnlyWhatTheySay) {
  // Three different values in an entry past the first show whether a copy takes whole entries and
  // not just notes.
  main().entries[3] = {65, 1, 2};
  main().count = 4;
  // The copy runs from the argument to the target: the guesses receive what the main sequence
  // holds.
  Send(NoteSequenceProc, msg::kCopy, &guesses(), &main());
  EXPECT_EQ(guesses().count, 4);
  EXPECT_EQ(guesses().entries[3].note, 65);
  EXPECT_EQ(guesses().entries[3].attribute2, 2);

  Send(NoteSequenceProc, msg::kReset, &guesses());
  EXPECT_EQ(guesses().count, 4) << "RESET keeps the count";
  for (const SequenceEntry& entry : guesses().entries) {
    EXPECT_EQ(entry.note, 0);
    // A reset leaves 50 in the first attribute but 0 in the second, unlike a new sequence, where
    // both are 50.
    EXPECT_EQ(entry.attribute1, 50);
    EXPECT_EQ(entry.attribute2, 0);
  }

  // The arguments are the count, then the generate, play, collect and judge actions. A null is
  // stored as it is, clearing the action instead of keeping the old one.
  Send(NoteSequenceProc, msg::kUpdate, &main(), 7, &kMelodyGenerator, &kPlayChordShown, nullptr,
       nullptr);
  EXPECT_EQ(main().count, 7);
  EXPECT_EQ(main().gen, &kMelodyGenerator);
  EXPECT_EQ(main().play, &kPlayChordShown);
  EXPECT_EQ(main().collect, nullptr);
  EXPECT_EQ(main().entries[3].note, 65) << "UPDATE keeps the notes";
  // A count the entries cannot hold is kept to them.
  Send(NoteSequenceProc, msg::kUpdate, &main(), 99, nullptr, nullptr, nullptr, nullptr);
  // 99 is cut to the 20 entries, and -3 below is raised to 0.
  EXPECT_EQ(main().count, 20);
  Send(NoteSequenceProc, msg::kUpdate, &main(), -3, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(main().count, 0);
}

TEST_F(NoteSequenceTest, MessagesCallTheirActionsAndAnswerZeroWithoutOne) {
  // With the lowest, highest and root note all equal, the generator has one possible result, so
  // the test can name the note.
  options().lowNote = options().highNote = options().rootNote = 62;
  main().count = 1;
  EXPECT_EQ(Send(NoteSequenceProc, msg::kGen, &main(), &old()), 1);
  EXPECT_EQ(main().entries[0].note, 62);
  guesses().entries[0].note = 62;
  EXPECT_EQ(Send(NoteSequenceProc, msg::kEval, &main(), &guesses()), 1);
  guesses().entries[0].note = 63;
  EXPECT_EQ(Send(NoteSequenceProc, msg::kEval, &main(), &guesses()), 0);

  // A collector without a procedure: "collect" answers 0 and touches nothing; with one, the
  // message calls it and answers what it answers.
  const DrillCollectAction none{"none", nullptr};
  // The action object exists but its procedure is null, a different case from a null action
  // pointer, which the end of this test covers.
  main().collect = &none;
  EXPECT_EQ(Send(NoteSequenceProc, msg::kCollect, &main(), &guesses()), 0);
  EXPECT_EQ(guesses().entries[0].note, 63);
  const DrillCollectAction test{"test", CollectForTest};
  main().collect = &test;
  collected = 0;
  EXPECT_EQ(Send(NoteSequenceProc, msg::kCollect, &main(), &guesses()), -1);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(guesses().entries[0].note, 62);

  // Clears all four actions, so the messages below find none. It also removes the pointer to the
  // local action, which ends with this function.
  Send(NoteSequenceProc, msg::kUpdate, &main(), 1, nullptr, nullptr, nullptr, nullptr);
  for (const Message message : {msg::kPlay, msg::kEval, msg::kCollect}) {
    EXPECT_EQ(Send(NoteSequenceProc, message, &main(), &guesses()), 0) << message.name();
  }
  EXPECT_EQ(Send(NoteSequenceProc, msg::kGen, &main(), &old()), 0);
  // A message the class does not know answers 0 as well.
  EXPECT_EQ(Send(NoteSequenceProc, Message{"unknown"}, &main()), 0);
}

}  // namespace
}  // namespace qlt
