// InstrumentPanel: the holder of the piano or the guitar.
#include "instruments/instrument_panel.h"

#include "core/global_settings.h"
#include "core/handles.h"
#include "instruments/guitar_neck.h"
#include "instruments/piano_keyboard.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"

namespace qlt {

// Holds one instrument, a piano or a guitar, and forwards messages to it, so that senders need not
// know which one is present. HeldBy pairs the instance with its class procedure, Build creates the
// instrument at the place chosen here for the display, and Release destroys it. A panel of an
// unknown kind holds nothing and answers 0 to the messages it would forward. Changing the kind
// replaces the instrument but keeps the panel, so references to the panel stay valid.
InstrumentPlace InstrumentPlaceFor(int16_t displayKind) {
  switch (displayKind) {
    case kHerculesMono: return {22, 235, 21, 100, 48, 242};
    case kTwoColour: return {14, 130, 19, 60, 16, 132};
    default: return {14, 235, 19, 100, 16, 242};
  }
}

namespace {

// The instrument held and its class procedure; none for an unknown kind.
struct Held {
  // Null by default, so an empty Held means no instrument; the instance must be tested before proc
  // is used.
  ClassProc proc = nullptr;
  Object* instance = nullptr;
};

Held HeldBy(const InstrumentPanel* p) {
  if (p->kind == kGuitar && p->guitar != nullptr) return {GuitarNeckProc, p->guitar};
  if (p->kind == kPiano && p->keyboard != nullptr) return {PianoKeyboardProc, p->keyboard};
  return {};
}

// Creates the instrument of the panel's kind at its place and takes over its rectangle.
void Build(InstrumentPanel* p) {
  const InstrumentPlace place = InstrumentPlaceFor(globalSettings.displayKind);
  // Both are cleared first, so at most one is set afterwards, and neither for an unknown kind.
  p->guitar = nullptr;
  p->keyboard = nullptr;
  Object* made = nullptr;
  if (p->kind == kGuitar) {
    made = p->guitar =
        Send(GuitarNeckProc, msg::kCreate, "neck", place.neckX, place.neckY, nullptr).instance();
  } else if (p->kind == kPiano) {
    made = p->keyboard = Send(PianoKeyboardProc, msg::kCreate, "keys", place.keyboardX,
                              place.keyboardY, place.whiteWidth, place.whiteHeight, nullptr)
                             .instance();
  }
  // The panel mirrors the instrument's rectangle because messages it does not handle go to
  // ElementProc with the panel, not the instrument, as their target. Without an instrument the
  // rectangle is all zeros.
  p->x = made != nullptr ? made->x : 0;
  p->y = made != nullptr ? made->y : 0;
  p->w = made != nullptr ? made->w : 0;
  p->h = made != nullptr ? made->h : 0;
}

void Release(InstrumentPanel* p) {
  const Held held = HeldBy(p);
  if (held.instance != nullptr) Send(held.proc, msg::kDestroy, held.instance);
  // Cleared after the destruction so that HeldBy cannot return an instance that is gone.
  p->guitar = nullptr;
  p->keyboard = nullptr;
}

}  // namespace

Answer InstrumentPanelProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) {
    auto* p = NewInstance<InstrumentPanel>(target.name());
    p->kind = args.Word(0);
    Build(p);
    return Answer(p);
  }
  auto* p = target.As<InstrumentPanel>();
  // Looked up once for the forwarding branches. It is out of date as soon as Release has run, so
  // the update branch does not use it.
  const Held held = HeldBy(p);
  if (message == msg::kShow) {
    if (held.instance != nullptr) Send(held.proc, msg::kShow, held.instance);
    return 0;
  }
  if (message == msg::kAct) {
    const Answer answer = held.instance != nullptr ? Send(held.proc, msg::kAct, held.instance) : 0;
    // The input object is reset after the click has been handled, whether or not an instrument was
    // held; the answer is kept from before the reset.
    if (const Handle input = GetHandle("action")) input.Send(msg::kReset);
    return answer.value();
  }
  if (message == msg::kQuiz) {
    if (held.instance == nullptr) return 0;
    return Send(held.proc, msg::kQuiz, held.instance, static_cast<int>(args.Word(0))).value();
  }
  if (message == msg::kPlayAct) {
    if (held.instance == nullptr) return 0;
    // Passed on in the order received, which for the guitar is note, then duration.
    return Send(held.proc, msg::kPlayAct, held.instance, static_cast<int>(args.Word(0)),
                static_cast<int>(args.Word(1)))
        .value();
  }
  if (message == msg::kOnAction || message == msg::kOffAction) {
    if (held.instance == nullptr) return 0;
    return Send(held.proc, message, held.instance, static_cast<int>(args.Word(0))).value();
  }
  if (message == msg::kUpdate) {
    const int16_t kind = args.Word(0);
    // Asking for the present kind keeps the existing instrument instead of rebuilding it.
    if (kind == p->kind) return 0;
    // Must come before the kind changes: Release finds the instrument by the old kind, and with
    // the new one it would destroy nothing and lose the pointer.
    Release(p);
    p->kind = kind;
    Build(p);
    return 0;
  }
  if (message == msg::kDestroy) {
    Release(p);
    delete p;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
