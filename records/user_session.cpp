// Choosing the user at start and saving the settings at quit.
#include "records/user_session.h"

#include <string>
#include <vector>

#include "core/global_settings.h"
#include "core/handles.h"
#include "platform/graphics.h"
#include "platform/window_title.h"
#include "records/disk_message.h"
#include "records/name_entry_panel.h"
#include "records/option_file.h"
#include "records/user_names.h"
#include "records/user_select_panel.h"
#include "sound/notes.h"
#include "toolkit/color_scheme.h"
#include "toolkit/message_panels.h"
#include "toolkit/mouse.h"
#include "toolkit/pop_up.h"

namespace qlt {

const char* const kWelcomeLines[13] = {"                                    ",
                                       "    Welcome to QUAVERLINTHORP !     ",
                                       "                                    ",
                                       " Use the mouse to select your name  ",
                                       " from the list below.  Select NEW   ",
                                       " USER if this is the first time you ",
                                       " you will be using the program.     ",
                                       "                                    ",
                                       " NOTE: This program supports up to  ",
                                       "   six users.  No new users may be  ",
                                       "   be added after that.             ",
                                       "                                    ",
                                       nullptr};

namespace {

const char* const kNameLines[] = {
    "                                  ", " Please use the computer keyboard ",
    " to type in your name.            ", "                                  ", nullptr};

const ColorScheme* MainScheme() { return Lookup<const ColorScheme>("color map"); }

// Creates a pop-up at (0, 0) to learn its size, then again centred on the screen.
template <class Make>
Object* CreateCentred(ClassProc proc, Make make) {
  Object* probe = make(0, 0);
  const int w = probe->w;
  const int h = probe->h;
  Send(proc, msg::kDestroy, probe);
  return make((gfx::GetMaxX() - w) / 2, (gfx::GetMaxY() - h) / 2);
}

// New-user entry: answers the entry index the new name takes, or -1.
int16_t EnterNewUser(int16_t index) {
  const ColorScheme* scheme = MainScheme();
  Object* panel = CreateCentred(NameEntryPanelProc, [&](int x, int y) {
    return Send(NameEntryPanelProc, msg::kCreate, "user name", x, y, "", kNameLines, scheme,
                nullptr)
        .instance();
  });
  char name[kNameBufferBytes] = {};
  int16_t answer = 0;
  {
    const PopUp pop_up(NameEntryPanelProc, panel);
    Send(NameEntryPanelProc, msg::kShow, panel);
    answer = Send(NameEntryPanelProc, msg::kAct, panel, name).word();
    if (answer != -1) AddName(userNameTable(), name);
  }
  if (answer == -1) return -1;
  // A name file that is there but could not be read is not written over: the new user trains
  // under the slot the name took in this session's table, and nothing of the session is saved
  // (settings and progress files of that number may be another user's). The disk message says
  // so now, rather than after a run whose score is then lost unannounced. A write that fails
  // otherwise is silent, as it always was.
  if (WriteNames() == 0 && NameFileWithheld()) ShowDiskMessage();
  return index;
}

}  // namespace

int16_t SelectUser() {
  ReadNames();
  const std::vector<std::string> entries = BuildUserList(userNameTable());
  if (TrimRight(entries.front()) == kNewUserEntry) {
    const int16_t index = EnterNewUser(0);
    return index == -1 ? -1 : static_cast<int16_t>(index + 1);
  }
  std::vector<const char*> table;
  for (const std::string& entry : entries) table.push_back(entry.c_str());
  table.push_back(nullptr);
  const ColorScheme* scheme = MainScheme();
  Object* panel = CreateCentred(UserSelectPanelProc, [&](int x, int y) {
    return Send(UserSelectPanelProc, msg::kCreate, "user name", x, y, kWelcomeLines, table.data(),
                scheme, nullptr)
        .instance();
  });
  int16_t index = 0;
  {
    const PopUp pop_up(UserSelectPanelProc, panel);
    Send(UserSelectPanelProc, msg::kShow, panel);
    MouseMoveTo(static_cast<int16_t>(panel->x + panel->w / 2),
                static_cast<int16_t>(panel->y + panel->h / 2));
    index = Send(UserSelectPanelProc, msg::kAct, panel).word();
  }
  if (index >= 0 && index < static_cast<int16_t>(entries.size()) &&
      TrimRight(entries[static_cast<size_t>(index)]) == kNewUserEntry) {
    index = EnterNewUser(index);
  }
  return index == -1 ? -1 : static_cast<int16_t>(index + 1);
}

namespace {

// The host window names who is training, in UTF-8 from the keyboard's code page.
void NameTheWindow(int16_t user) {
  const std::string name =
      user >= 1 && user <= kMaxUsers ? NameInUtf8(userNameTable().Name(user - 1)) : "";
  pc::SetWindowTitle(name.empty() ? "Quaverlinthorp" : "Quaverlinthorp - " + name);
}

}  // namespace

bool ChooseUserAndLoadSettings() {
  if (globalSettings.skipUserSelection) {
    globalSettings.currentUser = 1;
  } else {
    globalSettings.currentUser = SelectUser();
    if (globalSettings.currentUser == -1) return false;
  }
  NameTheWindow(globalSettings.currentUser);
  LoadOptions(globalSettings.currentUser);
  return true;
}

void SaveChangedSettings(bool changed) {
  // A user whose name could not be stored has no settings file to save to: nothing is asked.
  if (!changed || !UserOnDisk(globalSettings.currentUser)) return;
  if (AskYesOrNo({" Save your option changes ", " to disk? "}) == -1) return;
  if (SaveOptions(globalSettings.currentUser) != SaveResult::Saved) PlayNote(40, 30, 0);
}

}  // namespace qlt
