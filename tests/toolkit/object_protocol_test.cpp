// The object protocol's argument packs, the hit test, and the colour scheme's three columns.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/program_state.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "core/object.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"

namespace qlt {
namespace {

// A minimal object with a field for each kind of argument a pack can carry: words, text, a typed
// reference and an action.
struct Probe : Object {
  int16_t words[3] = {0, 0, 0};
  const char* label = nullptr;
  const ColorScheme* scheme = nullptr;
  ActionProc action = nullptr;
};

// Any message other than the three handled here falls through to the last return and answers 0,
// which the tests use to recognise a message that did not match.
Answer ProbeProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) {
    // The arguments are read before the instance exists, so a caller error leaks nothing.
    Probe fields;
    // The index is the argument's place after the name in the Send call, so words are 0 to 2, text
    // 3, the scheme 4 and the action 5.
    for (int i = 0; i < 3; ++i) fields.words[i] = args.Word(i);
    fields.label = args.Text(3);
    fields.scheme = args.Reference<const ColorScheme>(4);
    fields.action = args.Action(5);
    auto* p = NewInstance<Probe>(target.name());
    *p = fields;
    // The assignment above copies the Object part as well, so the name has to be set after it.
    p->name = target.name();
    return Answer(p);
  }
  if (message == msg::kAct) {
    auto* p = target.As<Probe>();
    return p->action != nullptr ? p->action() : 0;
  }
  if (message == msg::kDestroy) {
    delete target.As<Probe>();
    return 0;
  }
  return 0;
}

// 7 cannot be mistaken for the 0 that a null action or an unknown message answers.
int16_t AnswerSeven() { return 7; }

TEST(ObjectProtocol, ArgumentsArriveTypedAndInOrder) {
  ColorScheme scheme;
  Answer created =
      Send(ProbeProc, msg::kCreate, "probe", 1, -2, 40000, "label", &scheme, AnswerSeven);
  auto* p = created.As<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p->name, "probe");
  EXPECT_EQ(p->words[0], 1);
  EXPECT_EQ(p->words[1], -2);
  // 40000 does not fit in a signed word and arrives as 40000 - 65536 = -25536.
  EXPECT_EQ(p->words[2], static_cast<int16_t>(40000));  // words are 16 bits
  EXPECT_STREQ(p->label, "label");
  EXPECT_EQ(p->scheme, &scheme);
  EXPECT_EQ(Send(ProbeProc, msg::kAct, p).value(), 7);
  // Neither this spelling nor the one with a trailing space equals msg::kAct; a match would have
  // run the action and answered 7.
  EXPECT_EQ(Send(ProbeProc, Message{"act"}, p).value(), 0);  // messages compare exactly
  EXPECT_EQ(Send(ProbeProc, Message{"ACT "}, p).value(), 0);
  Send(ProbeProc, msg::kDestroy, p);
}

// The three failing calls have one argument too few, text in place of a word, and a pointer to an
// int in place of a scheme. ProbeProc throws while reading them, before it creates an instance, so
// nothing needs destroying afterwards.
TEST(ObjectProtocol, WrongKindsAndMissingArgumentsAreCallerErrors) {
  ColorScheme scheme;
  int not_a_scheme = 0;
  EXPECT_THROW(Send(ProbeProc, msg::kCreate, "p", 1, 2), ProtocolError);
  EXPECT_THROW(Send(ProbeProc, msg::kCreate, "p", "one", 2, 3, "x", &scheme, nullptr),
               ProtocolError);
  EXPECT_THROW(Send(ProbeProc, msg::kCreate, "p", 1, 2, 3, "x", &not_a_scheme, nullptr),
               ProtocolError);
  // Null passes as any reference, text or action.
  Answer created = Send(ProbeProc, msg::kCreate, "p", 1, 2, 3, nullptr, nullptr, nullptr);
  EXPECT_EQ(created.As<Probe>()->label, nullptr);
  EXPECT_EQ(Send(ProbeProc, msg::kAct, created.instance()).value(), 0);
  Send(ProbeProc, msg::kDestroy, created.instance());
}

// A derived probe: a Probe to every check, and a class of its own.
struct LabelledProbe : Probe {};

// Every typed access (a handle looked up by name, its handle, a new instance's answer, a
// message's target) takes the class or one derived from it, and names the object otherwise.
TEST(ObjectProtocol, TypedAccessChecksTheClassAndNamesTheObject) {
  // The handle table outlives a single test, so this one starts from an empty table and empties it
  // again at the end.
  ClearHandles();
  auto* probe = NewInstance<LabelledProbe>("probe");
  ColorScheme scheme;
  // The object's name differs on purpose from the handle name "color map" below, so the error text
  // shows which of the two it quotes.
  scheme.name = "colours";
  SetHandle("probe", Handle{ProbeProc, probe});
  SetHandle("color map", Handle{ColorSchemeProc, &scheme});

  EXPECT_EQ(Lookup<Probe>("probe"), probe);
  EXPECT_EQ(Lookup<const LabelledProbe>("probe"), probe);
  EXPECT_EQ(GetHandle("probe").As<Probe>(), probe);
  // An unknown name and an answer of 0 both give null; only an object of the wrong class is an
  // error.
  EXPECT_EQ(Lookup<Probe>("nothing of that name"), nullptr);
  EXPECT_EQ(Answer(probe).As<LabelledProbe>(), probe);
  EXPECT_EQ(Answer(0).As<Probe>(), nullptr);

  struct Case {
    const char* what;
    std::function<void()> access;
    const char* named;   // the object
    const char* is;      // its class
    const char* wanted;  // the class asked for
  };
  const Case cases[] = {
      {"a lookup", [] { Lookup<const ColorScheme>("probe"); }, "\"probe\" is a ", "LabelledProbe",
       ", not a qlt::ColorScheme"},
      {"a handle", [] { GetHandle("color map").As<Probe>(); }, "\"colours\" is a ",
       "qlt::ColorScheme", "Probe"},
      {"an answer", [&] { Answer(&scheme).As<Probe>(); }, "\"colours\" is a ", "qlt::ColorScheme",
       "Probe"},
      {"a target", [&] { Send(ProbeProc, msg::kAct, &scheme); }, "\"colours\" is a ",
       "qlt::ColorScheme", "Probe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.access();
      // Reached only when the access did not throw. ADD_FAILURE records the failure and carries
      // on, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const ProtocolError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.find(c.named), 0u) << message;
      // The message is split here: the object's own class must be named before this point and the
      // class asked for after it, so neither check can be met by the other half.
      const size_t notA = message.find(", not a ");
      ASSERT_NE(notA, std::string::npos) << message;
      EXPECT_NE(message.substr(0, notA).find(c.is), std::string::npos) << message;
      EXPECT_NE(message.find(c.wanted, notA), std::string::npos) << message;
    }
  }
  // The handles point to the probe and to a local scheme, so they are cleared before either goes
  // away.
  ClearHandles();
  delete probe;
}

// Columns 10 to 39 are inside, the full width of 30, but only rows 20 to 23: row 24, the last of
// the 5, is already outside.
TEST(ObjectProtocol, PointInRectExcludesTheBottomRowOnly) {
  struct Hit {
    int px, py;
    bool inside;
  };
  // The rectangle (10, 20) of 30 x 5.
  const Hit hits[] = {{10, 20, true}, {39, 20, true},  {40, 20, false}, {9, 20, false},
                      {10, 23, true}, {10, 24, false}, {39, 23, true},  {10, 19, false}};
  for (const Hit& h : hits) {
    EXPECT_EQ(PointInRect(h.px, h.py, 10, 20, 30, 5), h.inside) << h.px << "," << h.py;
  }
}

// Kind 2 has one column for colour and one for black and white. The other kinds share the third,
// whatever the black and white setting says.
TEST(ColorSchemeTest, ColumnFollowsDisplayKindAndBlackAndWhite) {
  struct Column {
    int16_t kind, blackAndWhite;
    int16_t desk, textFg, onColour, arrowBc;
    // Patterns are compared by address, so the scheme must point to the shared table itself and
    // not to a copy.
    const uint8_t* panelPattern;
    const uint8_t* menuBarPattern;
  };
  const Column columns[] = {
      {kSixteenColour, 0, 3, 15, 14, 0, kSolidPattern, kCheckerPattern},
      {kSixteenColour, 1, 15, 0, 15, 15, kCheckerPattern, kDotsPattern},
      {kTwoColour, 1, 0, 0, 1, 1, kCheckerPattern, kDotsPattern},  // B/W is for kind 2 only
      {kHerculesMono, 0, 0, 0, 1, 1, kCheckerPattern, kDotsPattern},
      {kEgaMono, 1, 0, 0, 1, 1, kCheckerPattern, kDotsPattern},
  };
  for (const Column& c : columns) {
    ResetProgramState();
    globalSettings.displayKind = c.kind;
    globalSettings.blackAndWhite = c.blackAndWhite;
    // The name selects nothing.
    for (const char* name : {"color map", "warning colors", "options color map"}) {
      // The scheme picks its column from the settings when it is created, so both must be set
      // before this call.
      Answer created = Send(ColorSchemeProc, msg::kCreate, name);
      const auto* s = created.As<ColorScheme>();
      SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.blackAndWhite) + " " + name);
      EXPECT_STREQ(s->name, name);
      EXPECT_EQ(s->deskColour, c.desk);
      EXPECT_EQ(s->textFg, c.textFg);
      EXPECT_EQ(s->onColour, c.onColour);
      EXPECT_EQ(s->arrowBc, c.arrowBc);
      EXPECT_EQ(s->panelPattern, c.panelPattern);
      EXPECT_EQ(s->menuBarPattern, c.menuBarPattern);
      EXPECT_EQ(Send(ColorSchemeProc, msg::kDestroy, created.instance()).value(), 0);
    }
  }
  ResetProgramState();
}

}  // namespace
}  // namespace qlt
