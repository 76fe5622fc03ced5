#pragma once

namespace zelvo::platform {

// Makes everything the player reads Russian, whatever the machine's language: Qt's own
// texts (the buttons and labels of its dialogs) and the numbers, sizes and dates Qt
// formats for the default locale. Needs the application object; a second call changes
// nothing. The game's own files do not depend on it: they keep their fixed encoding.
void speakRussian();

} // namespace zelvo::platform
