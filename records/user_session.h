// The user's side of start and quit: choosing the user (from the list, or a new name), loading
// the user's settings, and at quit asking whether to save changed settings.
#pragma once

#include <cstdint>

namespace qlt {

// The welcome text above the list of users, ended by nullptr.
extern const char* const kWelcomeLines[13];

// The user selection: the list of users (or the name entry straight away when there are none);
// answers the user number 1-6, or -1 when the entry of a new name was cancelled.
int16_t SelectUser();

// The start-up step: currentUser from the selection (user 1 with option U), then that user's
// settings into "config". Answers false when the selection was cancelled.
bool ChooseUserAndLoadSettings();

// The quit step, given the change test's result: nothing when unchanged or for a user not on
// the disk (UserOnDisk); else the question, and on YES the settings file (the error tone when
// it cannot be written).
void SaveChangedSettings(bool changed);

}  // namespace qlt
