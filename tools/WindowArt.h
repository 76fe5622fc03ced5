#pragma once

namespace zelvo::tools {

class PictureSet;

// Each function draws every picture of one window into the set, at scale
// times the pixels of an ordinary screen each way (see kit::blank).
void drawMainWindow(PictureSet& pictures, int scale);
void drawHelpWindow(PictureSet& pictures, int scale);
void drawRecordsWindow(PictureSet& pictures, int scale);
void drawAboutWindow(PictureSet& pictures, int scale);
void drawDialogWindow(PictureSet& pictures, int scale);

} // namespace zelvo::tools
