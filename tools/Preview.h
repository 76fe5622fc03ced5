#pragma once

#include <QString>

namespace zelvo::tools {

class PictureSet;

// Composes each window from its pictures, as the game shows it, with sample
// texts where the game puts its labels, so the art can be judged as a whole;
// each also as a screen of double density shows it, named "...@2x.png".
bool writePreviews(const PictureSet& pictures, const QString& dir);

} // namespace zelvo::tools
