#pragma once

#include <QLocale>
#include <QStringView>

#include <array>
#include <cstddef>

// The languages the game is made in, one row each: a third language is its translation of
// the game's texts, translations/zelvo_NAME.ts, and a row here. Plain data over Qt Core, so
// that the art tool and the picture packer take it without the game's libraries.
namespace zelvo::storage {

enum class Edition { Russian, English };

struct EditionRow {
    Edition value;
    // As the player writes it, on the launcher's command line and in settings.ini; also the
    // language a desktop's locale names first ("en_GB.UTF-8") and the name of its texts,
    // translations/zelvo_NAME.ts.
    QStringView name;
    // How it writes numbers, sizes and dates: "1,5" in Russian, "1.5" in English.
    QLocale::Language language;
    QLocale::Territory territory;
    // Qt's own texts in its language (the buttons and labels of Qt's dialogs), among Qt's
    // translations; none for English, the language Qt is written in.
    QStringView toolkitTexts;
    // The folder under data/pictures that holds its own pictures, those drawn anew for
    // their words; none for Russian, whose pictures are the game's own.
    QStringView pictureFolder;
};

// Russian first: the language the game's texts are written in, and the one it speaks when
// nothing asks for another.
inline constexpr std::array Editions{
    EditionRow{Edition::Russian, u"ru", QLocale::Russian, QLocale::Russia, u"qtbase_ru", u""},
    EditionRow{Edition::English, u"en", QLocale::English, QLocale::UnitedKingdom, u"", u"en"},
};

constexpr bool rowsFollowTheEditions()
{
    for (std::size_t index = 0; index < Editions.size(); ++index)
        if (static_cast<std::size_t>(Editions[index].value) != index)
            return false;
    return true;
}
static_assert(rowsFollowTheEditions(), "each edition's row stands at the edition's own number");

constexpr Edition SourceEdition = Editions.front().value;

constexpr const EditionRow& rowOf(Edition edition)
{
    return Editions[static_cast<std::size_t>(edition)];
}

} // namespace zelvo::storage
