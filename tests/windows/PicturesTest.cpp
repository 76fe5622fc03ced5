#include "windows/Pictures.h"
#include "ProgramFixture.h"
#include "platform/ErrorBox.h"
#include "platform/Language.h"
#include "platform/PictureOutline.h"
#include "windows/PictureTable.h"
#include "windows/unAbout.h"
#include "windows/unHelp.h"
#include "windows/unRecords.h"
#include "windows/un_Dialog.h"

#include <QDirIterator>

#include <functional>

namespace zelvo::windows {
namespace {

using storage::Edition;

// The program holds its pictures as pixels the build makes from the PNGs under
// data/pictures, and its icons from those under data/icons, which stay the source: what a
// player sees must be what a pixmap of each PNG holds, size, format and every pixel alike.
const QString PngRoot = QStringLiteral(ZELVO_DATA_DIR "/pictures");
const QString IconRoot = QStringLiteral(ZELVO_DATA_DIR "/icons");

QImage pngPixels(const QString& file)
{
    return QPixmap(file).toImage();
}

TEST(Pictures, EachStoredPictureIsItsPng)
{
    qsizetype pngs = 0;
    for (const QString& root : {PngRoot, IconRoot}) {
        for (QDirIterator it(root, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString file = it.next();
            QString name = file.mid(root.size() + 1).chopped(4);
            SCOPED_TRACE(name.toStdString());
            // "FON@2x" is the picture FON drawn for a screen of twice the density.
            const int scale = name.endsWith(u"@2x") ? 2 : 1;
            if (scale == 2)
                name.chop(3);
            const QPixmap stored = storedPictureAt(name, scale);
            const QImage png = pngPixels(file);
            ASSERT_FALSE(stored.isNull());
            EXPECT_EQ(stored.size(), png.size());
            EXPECT_EQ(stored.devicePixelRatio(), scale);
            EXPECT_TRUE(stored.toImage() == png) << "the pixels differ from the PNG's";
            ++pngs;
        }
    }
    EXPECT_EQ(qsizetype(pictures::table.size()), pngs) << "the program holds a picture that has no PNG";
    EXPECT_TRUE(storedPicture(u"zelvo/none").isNull());
}

// A window takes its shape from the outline the build stored beside its picture, never
// computing it at start: that outline must be the one its picture gives, bit for bit, at
// both densities; and an opaque picture stores none.
TEST(Pictures, EachStoredOutlineIsTheOneItsPictureGives)
{
    int shaped = 0;
    for (const pictures::StoredPicture& picture : pictures::table) {
        const QString name = QString::fromUtf16(picture.name);
        SCOPED_TRACE(name.toStdString() + " at " + std::to_string(picture.scale) + "x");
        const QImage pixels = storedPictureAt(name, picture.scale).toImage();
        const QImage computed = platform::pictureOutline(pixels);
        const QBitmap stored = storedOutlineAt(name, picture.scale);
        ASSERT_EQ(stored.isNull(), computed.isNull());
        if (stored.isNull())
            continue;
        EXPECT_EQ(stored.size(), pixels.deviceIndependentSize().toSize());
        EXPECT_EQ(QRegion(stored), QRegion(QBitmap::fromImage(computed)));
        ++shaped;
    }
    EXPECT_GE(shaped, 4) << "the main window's face in each edition at both densities";
}

// Unpacked size by size as the window system asks, each the PNG of that size; a size
// between gets the next larger one scaled down.
TEST(Pictures, TheWindowIconComesInEverySizeItIsInstalledIn)
{
    const QIcon icon = windowIcon();
    QList<QSize> installed;
    for (QDirIterator it(IconRoot, {QStringLiteral("org.zelvo.Zelvo.png")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = it.next();
        const QImage png = pngPixels(file);
        installed.append(png.size());
        EXPECT_EQ(icon.actualSize(png.size()), png.size()) << file.toStdString();
        EXPECT_TRUE(icon.pixmap(png.size()).toImage() == png) << file.toStdString();
    }
    ASSERT_GE(installed.size(), 8) << "from 16 to 256 pixels";
    const struct {
        QSize asked;
        QSize drawn;
    } between[] = {{QSize(40, 40), QSize(48, 48)}, {QSize(8, 8), QSize(16, 16)}, {QSize(512, 512), QSize(256, 256)}};
    for (const auto& [asked, drawn] : between) {
        EXPECT_EQ(icon.actualSize(asked), drawn) << asked.width();
        EXPECT_EQ(icon.pixmap(asked).size(), asked.boundedTo(drawn)) << asked.width();
    }
    QList<QSize> offered = icon.availableSizes();
    std::sort(installed.begin(), installed.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    std::sort(offered.begin(), offered.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(offered, installed);
}

// The pictures were most of the installed game: packed, all of them, both editions' and
// the 2x ones (33 MiB of pixels), take some 1.9 MiB (1.7 MiB by zstd alone, but the start
// waits for those LZ4 packs), so that the package installs in 3 MiB.
TEST(Pictures, TakeAtMostTwoMebibytesInTheProgram)
{
    std::size_t stored = 0;
    for (const pictures::StoredPicture& picture : pictures::table)
        stored += picture.packedSize;
    EXPECT_LE(stored, std::size_t(2) << 20);
}

// A sign's words stand off its frame all round. The signs of one place are cut from one
// background and framed alike, so their edges match wherever the words keep clear of them,
// in both editions and at both scales.
TEST(Pictures, EverySignsWordsStandClearOfItsFrame)
{
    // At 1x: at either end the frame and some ten pixels inside it, at the top and the
    // bottom the frame alone.
    constexpr int ClearEnd = 16;
    constexpr int ClearEdge = 4;
    const std::vector<QStringList> alike = {{"imPause"}, {"imGameOverTimeUp", "imGameOverNoMoves"}};
    for (const QString& scale : QStringList{"", "@2x"}) {
        for (const QStringList& names : alike) {
            std::vector<std::pair<QString, QImage>> signs;
            for (const QString& folder : QStringList{"zelvo", "en/zelvo"}) {
                for (const QString& name : names) {
                    const QString png = folder + u'/' + name + scale + QStringLiteral(".png");
                    signs.emplace_back(png, pngPixels(PngRoot + u'/' + png));
                }
            }
            const auto& [firstName, first] = signs.front();
            const int ratio = int(first.devicePixelRatio());
            const int end = ClearEnd * ratio;
            const int edge = ClearEdge * ratio;
            const struct {
                const char* where;
                QRect band;
            } bands[] = {
                {"left end", QRect(0, 0, end, first.height())},
                {"right end", QRect(first.width() - end, 0, end, first.height())},
                {"top", QRect(0, 0, first.width(), edge)},
                {"bottom", QRect(0, first.height() - edge, first.width(), edge)},
            };
            for (const auto& [name, sign] : signs) {
                SCOPED_TRACE(name.toStdString() + " against " + firstName.toStdString());
                ASSERT_EQ(sign.size(), first.size());
                for (const auto& [where, band] : bands)
                    EXPECT_TRUE(sign.copy(band) == first.copy(band)) << "words on the frame at the " << where;
            }
        }
    }
}

class WindowPictures : public ProgramTest { };

// The English edition shows a picture of its own wherever the picture carries words, and
// the Russian one wherever it carries none.
TEST_F(WindowPictures, EveryWindowShowsItsPngsInEachEdition)
{
    for (const Edition edition : {Edition::Russian, Edition::English}) {
        SCOPED_TRACE(nameOf(edition).toStdString());
        const auto englishTexts = edition == Edition::English ? platform::installGameTexts(edition) : nullptr;
        start();
        const std::pair<QWidget*, QString> windows[] = {{frmZelvo, "zelvo"}, {frmHelp, "help"}, {frmRecords, "records"},
            {frmAbout, "about"}, {frmDialog, "dialog"}};
        for (const auto& [window, folder] : windows) {
            SCOPED_TRACE(folder.toStdString());
            showEveryPicture(window);
            // Every PNG of the window but the balls, which the board's cells show by colour,
            // and the game-over sign's, which it shows by ending.
            const auto shownByControls = [](const QString& png) {
                return !png.startsWith(u"ball") && !png.startsWith(u"imGameOver") && !png.contains(u"@2x");
            };
            const QDir russian(PngRoot + u'/' + folder);
            const QDir english(PngRoot + QStringLiteral("/en/") + folder);
            QStringList unseen = russian.entryList({QStringLiteral("*.png")}, QDir::Files);
            unseen.removeIf(std::not_fn(shownByControls));
            QStringList unseenEnglish = english.entryList({QStringLiteral("*.png")}, QDir::Files);
            unseenEnglish.removeIf(std::not_fn(shownByControls));
            for (const platform::PictureControl* control : window->findChildren<platform::PictureControl*>()) {
                const QString png = control->objectName() + QStringLiteral(".png");
                if (!unseen.removeOne(png))
                    continue;
                const bool inEnglish = edition == Edition::English && unseenEnglish.removeOne(png);
                EXPECT_TRUE(control->picture().toImage() == pngPixels((inEnglish ? english : russian).filePath(png)))
                    << control->objectName().toStdString();
            }
            EXPECT_TRUE(unseen.isEmpty()) << "shown by no control: " << unseen.join(u' ').toStdString();
            if (edition == Edition::English) {
                EXPECT_TRUE(unseenEnglish.isEmpty())
                    << "not shown in English: " << unseenEnglish.join(u' ').toStdString();
            }
        }
        for (int colour = 0; colour < engine::ColourCount; ++colour)
            EXPECT_TRUE(frmZelvo->controls().BallImages[colour].toImage()
                == pngPixels(PngRoot + QStringLiteral("/zelvo/ball%1.png").arg(colour)))
                << "ball " << colour;
        stop();
    }
}

// A start holds only the pictures it shows, each when its control is first shown, the
// main window's shaped face too (the window's shape is stored apart), at its size from
// the start.
TEST_F(WindowPictures, APictureIsUnpackedWhenItsControlIsFirstShown)
{
    start();
    const auto control = [](const QWidget* window, const char* name) {
        return window->findChild<platform::PictureControl*>(QString::fromLatin1(name));
    };
    const auto png = [](const char* path) { return pngPixels(PngRoot + u'/' + QString::fromLatin1(path)); };
    EXPECT_TRUE(controls->FON->picture().toImage() == png("zelvo/FON.png"));
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(control(window, "imNewGame01")->picture().toImage() == png("zelvo/imNewGame01.png"));
    platform::PictureControl* pause = control(window, "imPause");
    EXPECT_TRUE(pause->picture().isNull()) << "hidden at start";
    EXPECT_EQ(pause->size(), png("zelvo/imPause.png").size());
    pause->show();
    EXPECT_TRUE(pause->picture().toImage() == png("zelvo/imPause.png"));

    const std::pair<platform::PictureControl*, const char*> helpPictures[]
        = {{frmHelp->FON, "help/FON.png"}, {frmHelp->Image3, "help/Image3.png"}};
    for (const auto& help : helpPictures)
        EXPECT_TRUE(help.first->picture().isNull()) << help.second << ": the window is closed";
    frmHelp->show();
    for (const auto& [picture, file] : helpPictures)
        EXPECT_TRUE(picture->picture().toImage() == png(file)) << file;
}

TEST_F(WindowPictures, GameOverSignTellsWhyTheGameEnded)
{
    start();
    // Missing the table, so that no name is asked.
    controls->Label2->setText("0");
    const struct {
        const char* ending;
        std::function<void()> end;
        QString png;
    } cases[] = {
        {"the clock ran out",
            [this] {
                controls->lblTime_S->setText("01");
                window->TimerTimer();
            },
            "imGameOverTimeUp.png"},
        {"no move left",
            [this] {
                window->game().setBoard(test::diagonalBoard());
                window->game().CheckGameOver();
            },
            "imGameOverNoMoves.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        playOn();
        controls->lblTime_H->setText("00");
        controls->lblTime_M->setText("00");
        // The game-over sound's file is missing here: its error comes after the sign.
        platform::guarded(c.end);
        ASSERT_TRUE(controls->imGameOver->isVisible());
        EXPECT_EQ(controls->imGameOver->geometry(), QRect(217, 294, 270, 45));
        EXPECT_TRUE(
            controls->imGameOver->picture().toImage() == pngPixels(PngRoot + QStringLiteral("/zelvo/") + c.png));
    }
}

} // namespace
} // namespace zelvo::windows
