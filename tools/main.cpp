// zelvo_artgen: draws every picture and synthesises every sound of the game.
//
//   zelvo_artgen <data-dir> [--preview <dir>]
//
// Run it with QT_QPA_PLATFORM=offscreen; generate.sh does.

#include "IconArt.h"
#include "PaintKit.h"
#include "PictureSet.h"
#include "Preview.h"
#include "Sounds.h"
#include "WindowArt.h"

#include "storage/Edition.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTranslator>

#include <cstdio>

namespace {

// False, with the words that do not fit told, when a text overflows its box.
bool drawEveryWindow(zelvo::tools::PictureSet& pictures, QStringView edition)
{
    using namespace zelvo::tools;
    // Once for ordinary screens and once, twice as sharp, for screens of
    // double density: the same drawing at both, never one enlarged.
    for (const int scale : {1, 2}) {
        try {
            drawMainWindow(pictures, scale);
            drawHelpWindow(pictures, scale);
            drawRecordsWindow(pictures, scale);
            drawAboutWindow(pictures, scale);
            drawDialogWindow(pictures, scale);
        } catch (const kit::TextOverflow& overflow) {
            std::fprintf(stderr, "zelvo_artgen: %s (the edition '%s' at %dx)\n", overflow.what(),
                qPrintable(edition.toString()), scale);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace zelvo::tools;
    // Fonts are only found once a GUI application exists.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--preview"))) {
        std::fprintf(stderr, "usage: zelvo_artgen <data-dir> [--preview <dir>]\n");
        return 2;
    }
    const QString& dataDir = args[1];

    // Nothing is written while a text overflows.
    PictureSet pictures;
    if (!drawEveryWindow(pictures, zelvo::storage::rowOf(zelvo::storage::SourceEdition).name))
        return 1;
    // Every edition with pictures of its own: the same drawings with the words of the
    // game's texts in its language; only the pictures that carry words come out different,
    // and only they are kept.
    for (const zelvo::storage::EditionRow& edition : zelvo::storage::Editions) {
        if (edition.pictureFolder.isEmpty())
            continue;
        QTranslator texts;
        if (!texts.load(QStringLiteral(":/translations/zelvo_%1.qm").arg(edition.name))
            || !QCoreApplication::installTranslator(&texts)) {
            std::fprintf(stderr, "zelvo_artgen: the texts of the edition '%s' are missing\n",
                qPrintable(edition.name.toString()));
            return 1;
        }
        PictureSet editionPictures;
        if (!drawEveryWindow(editionPictures, edition.name))
            return 1;
        QCoreApplication::removeTranslator(&texts);
        pictures.putEdition(editionPictures, edition.pictureFolder.toString());
    }
    drawThemeIcons(pictures);

    // Nothing is written while a sharp picture is missing or misshapen.
    const QStringList problems = pictures.scaleProblems();
    for (const QString& problem : problems)
        std::fprintf(stderr, "zelvo_artgen: %s\n", qPrintable(problem));
    if (!problems.isEmpty())
        return 1;

    if (!pictures.writeAll(dataDir) || !writeSounds(dataDir)) {
        std::fprintf(stderr, "zelvo_artgen: cannot write into %s\n", qPrintable(dataDir));
        return 1;
    }
    if (args.size() == 4 && !writePreviews(pictures, args[3])) {
        std::fprintf(stderr, "zelvo_artgen: cannot write the previews into %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
