#pragma once

#include "storage/Preferences.h"

#include <QLocale>
#include <QProcessEnvironment>
#include <QTranslator>

#include <memory>

namespace zelvo::platform {

// The language the player's choice asks for, or else the desktop's: the edition whose
// language the messages locale asks for first, Russian when the game is not made in that
// one, and in the C locale and on a machine without any locale.
storage::Edition chosenEdition(const storage::Preferences& preferences, const QProcessEnvironment& environment);

// The game's own texts in the edition's language, installed in the application for as
// long as the returned translator lives. The Russian edition needs them too: they hold
// the forms a count takes.
std::unique_ptr<QTranslator> installGameTexts(storage::Edition edition);

// The edition whose texts are installed last: English while the English ones are, Russian
// while none of another edition's are.
storage::Edition spokenEdition();

// How the edition writes numbers, sizes and dates: "1.5" in English, "1,5" in Russian.
QLocale localeOf(storage::Edition edition);

// Makes everything the player reads speak the edition's language, whatever the machine's:
// Qt's own texts (the buttons and labels of its dialogs) and the numbers, sizes and dates
// Qt formats for the default locale. Needs the application object; only the first call
// installs texts. The game's own files do not depend on it: they keep their fixed encoding
// and read the same in every edition.
void speak(storage::Edition edition);

} // namespace zelvo::platform
