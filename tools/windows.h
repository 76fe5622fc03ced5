#pragma once

class PictureSet;

// Each function draws every picture of one window into the set.
void drawMainWindow(PictureSet& pictures);
void drawHelpWindow(PictureSet& pictures);
void drawRecordsWindow(PictureSet& pictures);
void drawAboutWindow(PictureSet& pictures);
void drawDialogWindow(PictureSet& pictures);
