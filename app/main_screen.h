// The objects of the main screen that the application shell owns: the menu bar, the exercise
// description, the CURRENT OPTIONS buttons and the context options panel, each created at its
// place on the screen and registered under its name.
#pragma once

namespace qlt {

// "main menu" at (1, 24).
void CreateMenuBar();
// "description" at (10, 51) with the default exercise's lines.
void CreateDescription();
// "opt inst" (not on the two-colour layout): right of the description, as high as a line + 14.
void CreateOptionsButton();
// "context options" (not on the two-colour layout): below "opt inst", down to the description's
// bottom.
void CreateContextOptions();
// "info button" (two-colour layout only): right of the exercise panel.
void CreateInfoButton();
// "static control", the volume and duration panel, placed from the exercise panel ("progress"):
// right of it on the full layouts, below the "info button" on the two-colour one. It needs the
// exercise panel's size, so it is made only once that panel exists.
void CreateStaticControl();

}  // namespace qlt
