/*
 * Draws sample views of the windows and saves them as PNG files, once at each of two scales. Each
 * window function takes its positions from the layout tables, has a Window paint the pictures in
 * the order given, adds sample labels or fields where the window has them, and saves. Coordinates
 * stay in window units throughout; only the choice of pictures and the pixel size of the canvas
 * depend on the scale. A failed save is reported as false up to the caller, while a picture
 * missing from the set throws.
 */
#include "Preview.h"
#include "engine/BoardGeometry.h"
#include "windows/layout/MainWindowLayout.h"
#include "windows/layout/SideWindowLayouts.h"

#include "LayoutPoints.h"
#include "PictureSet.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>

#include <utility>
#include <vector>

namespace zelvo::tools {

namespace {

// A picture's path, without any scale tag, and its top-left corner in window units.
struct Placed {
    QString path;
    QPoint at;
};

// A canvas with a painter open on it from construction until save. It keeps only a reference to
// the picture set, which must outlive it.
class Window {
public:
    // At scale the window is composed of the pictures drawn at that scale,
    // as a screen of that density shows it.
    Window(const PictureSet& pictures, QSize size, int scale)
        : m_pictures(pictures)
        , m_scale(scale)
        , m_image(size * scale, QImage::Format_RGB32)
    {
        // The ratio has to be set before the painter begins: it makes the painter take window
        // units, so the same coordinates serve both scales. At scale 2, a point at 10, 20 lands on
        // pixel 20, 40.
        m_image.setDevicePixelRatio(scale);
        // A new QImage holds uninitialised pixels, so whatever the pictures leave uncovered would
        // otherwise be garbage.
        m_image.fill(Qt::black);
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
    }

    // Later entries cover earlier ones, so the background has to come first. Each image carries
    // its own ratio, so a sharp one takes up the same area as its ordinary twin.
    void place(const std::vector<Placed>& placed)
    {
        for (const Placed& p : placed)
            m_painter.drawImage(p.at, m_pictures.get(p.path, m_scale));
    }

    // A label as the game draws it: top-left at 'at', or right edge at x.
    void label(const QString& text, QPoint at, int pixelSize, const QColor& colour, bool rightAligned = false)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixelSize);
        font.setBold(true);
        const QFontMetricsF metrics(font);
        // A right edge of 300 and a text 40 wide start the text at 260.
        const qreal x = rightAligned ? at.x() - metrics.horizontalAdvance(text) : at.x();
        m_painter.setFont(font);
        m_painter.setPen(colour);
        // drawText takes the baseline at this point, not the top, hence the added ascent.
        m_painter.drawText(QPointF(x, at.y() + metrics.ascent()), text);
    }

    void fill(const QRect& rect, const QColor& colour, const QString& text = {})
    {
        m_painter.fillRect(rect, colour);
        m_painter.setPen(Qt::black);
        // A pen one unit wide draws its right and bottom lines just past the rectangle it is
        // given; taking one off keeps the border inside the filled area.
        m_painter.drawRect(rect.adjusted(0, 0, -1, -1));
        m_painter.drawText(rect, Qt::AlignCenter, text);
    }

    // Ends the painter before the image is written, so this must be the last call on a Window:
    // nothing can be drawn afterwards.
    bool save(const QString& file)
    {
        m_painter.end();
        return m_image.save(file);
    }

private:
    const PictureSet& m_pictures;
    int m_scale;
    QImage m_image;
    // Declared after m_image so that it is destroyed first; a painter must not outlive the image
    // it paints on.
    QPainter m_painter;
};

namespace layout = zelvo::windows::layout;
const QSize MainSize(layout::MainWindowWidth, layout::MainWindowHeight);

// The picture `name` of a window whose pictures lie in dir, where the window's table
// places it.
template <std::size_t Count>
Placed placedIn(const QString& dir, const std::array<layout::Control, Count>& table, const char* name)
{
    // One name serves as both the file name and the key in the table, so the two must agree. A
    // picture named differently from its control has to be placed by hand, as the game-over
    // picture is.
    return {dir + QLatin1String(name) + QStringLiteral(".png"), placeOf(table, name)};
}

Placed onMain(const char* name)
{
    return placedIn(QStringLiteral("pictures/zelvo/"), layout::MainWindow, name);
}

bool mainWindow(const PictureSet& pictures, int scale, const QString& file, bool over)
{
    namespace geometry = zelvo::engine::geometry;
    const QString dir = QStringLiteral("pictures/zelvo/");
    Window window(pictures, MainSize, scale);
    window.place({{dir + "FON.png", {0, 0}}});
    // Fills all 64 cells with a fixed mixture of the eight balls, so each run gives the same
    // board. Column 2, row 3 gives 6 + 15 + 6 = 27, and 27 % 8 picks ball3.png.
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            window.place({{dir + QStringLiteral("ball%1.png").arg((c * 3 + r * 5 + c * r) % 8),
                {geometry::cellLeft(c), geometry::cellTop(r)}}});
    // The keyboard cursor, as it stands once an arrow key has been pressed.
    window.place({{dir + "imCursor.png",
        {geometry::BoardLeft + 3 * geometry::Pitch, geometry::BoardTop + 4 * geometry::Pitch}}});
    window.place({onMain("imNewGame01"), onMain("imRecords03"), onMain("imHelpMe01"), onMain("imRules01"),
        onMain("imMinimize01"), onMain("imExit03"), onMain("imMPause2"), onMain("imMSound3"), onMain("imMLoad1"),
        onMain("imMSave2")});
    // Painted after the board and the ordinary buttons, so these lie on top wherever they overlap.
    // The game-over picture takes its file name from the layout and its place from the control
    // "imGameOver".
    if (over)
        window.place({{QStringLiteral("pictures/zelvo/%1.png").arg(QLatin1String(layout::GameOverNoMoves.data())),
                          placeOf(layout::MainWindow, "imGameOver")},
            onMain("imNewGame03"), onMain("imMPause1"), onMain("imMSound2")});
    const QColor blue(0, 128, 192);
    // Position and letter size come from the window's table, so a caption moves with its control;
    // only the text and the colour are set here.
    const auto caption = [&](const char* name, const QString& text) {
        const layout::Control& label = layout::find(layout::MainWindow, name);
        window.label(text, {label.left, label.top}, label.letterPixels, blue);
    };
    caption("Label2", QStringLiteral("1234"));
    caption("lblTime_H", QStringLiteral("00"));
    caption("Label3", QStringLiteral(":"));
    caption("lblTime_M", QStringLiteral("01"));
    caption("Label5", QStringLiteral(":"));
    caption("lblTime_S", QStringLiteral("27"));
    caption("Label1", QStringLiteral("Неизвестный  -  405"));
    return window.save(file);
}

// Shows the background without balls, cursor or captions, under the pause picture and the menu
// buttons.
bool pausedWindow(const PictureSet& pictures, int scale, const QString& file)
{
    Window window(pictures, MainSize, scale);
    window.place({{QStringLiteral("pictures/zelvo/FON.png"), {0, 0}}, onMain("imPause"), onMain("imMPause3"),
        onMain("imMSound2"), onMain("imMLoad3"), onMain("imMSave1")});
    return window.save(file);
}

bool helpWindow(const PictureSet& pictures, int scale, const QString& file, bool dipped)
{
    const QString dir = QStringLiteral("pictures/help/");
    const auto on = [&](const char* name) { return placedIn(dir, layout::HelpWindow, name); };
    Window window(pictures, QSize(layout::HelpWindowWidth, layout::HelpWindowHeight), scale);
    window.place({{dir + "FON.png", {0, 0}}, on("Image3"), on("Image7")});
    // The dipped view is made by leaving these three out, which lets the background show where
    // they would lie.
    if (!dipped)
        window.place({on("Tartila01"), on("Image4"), on("Image8")});
    return window.save(file);
}

bool recordsWindow(const PictureSet& pictures, int scale, const QString& file)
{
    const QString dir = QStringLiteral("pictures/records/");
    const auto on = [&](const char* name) { return placedIn(dir, layout::RecordsWindow, name); };
    Window window(pictures, QSize(layout::RecordsWindowWidth, layout::RecordsWindowHeight), scale);
    window.place({{dir + "FON.png", {0, 0}}, on("imGoHome01"), on("imGoHome03"), on("imExit01")});
    const QRect score = rectOf(layout::RecordScore);
    for (int i = 0; i < 9; ++i) {
        // Nine rows at an even pitch, with sample scores falling by 45 from 405 in the first to 45
        // in the last.
        const int top = layout::RecordRowTop + layout::RecordRowPitch * i;
        window.label(QStringLiteral("%1. Неизвестный").arg(i + 1), {layout::RecordNameLeft, top},
            layout::RecordRowPixels, Qt::red);
        // The right edge is left plus width, since QRect::right() is one less than that.
        window.label(
            QString::number(405 - 45 * i), {score.left() + score.width(), top}, layout::RecordRowPixels, Qt::red, true);
    }
    return window.save(file);
}

bool aboutWindow(const PictureSet& pictures, int scale, const QString& file)
{
    const QString dir = QStringLiteral("pictures/about/");
    const auto on = [&](const char* name) { return placedIn(dir, layout::AboutWindow, name); };
    Window window(pictures, QSize(layout::AboutWindowWidth, layout::AboutWindowHeight), scale);
    window.place({{dir + "Image1.png", {0, 0}}, on("Image7"), on("Image8"), on("Image2"), on("Image3")});
    return window.save(file);
}

// The name field and the button have no pictures in the set, so plain filled rectangles stand in
// for them.
bool dialogWindow(const PictureSet& pictures, int scale, const QString& file)
{
    const QString dir = QStringLiteral("pictures/dialog/");
    Window window(pictures, QSize(layout::DialogWidth, layout::DialogHeight), scale);
    window.place({{dir + "Image1.png", {0, 0}}, placedIn(dir, layout::Dialog, "Image2")});
    window.fill(rectOf(layout::NameField), QColor(255, 255, 128));
    window.fill(rectOf(layout::OkButton), QColor(0xE0, 0xE0, 0xE0), QStringLiteral("OK"));
    return window.save(file);
}

} // namespace

// Stops at the first file that can't be saved; previews written before it stay on disk.
bool writePreviews(const PictureSet& pictures, const QString& dir)
{
    const QDir out(dir);
    if (!QDir().mkpath(dir))
        return false;
    for (const int scale : {1, 2}) {
        // "preview_main.png", and "preview_main@2x.png" for the dense screen.
        auto file = [&](const char* name) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            return out.filePath(QLatin1String(name) + suffix + QStringLiteral(".png"));
        };
        // The && chain keeps the order and skips the remaining windows after a failure.
        if (!(mainWindow(pictures, scale, file("preview_main"), false)
                && mainWindow(pictures, scale, file("preview_main_over"), true)
                && pausedWindow(pictures, scale, file("preview_main_paused"))
                && helpWindow(pictures, scale, file("preview_help"), false)
                && helpWindow(pictures, scale, file("preview_help_dipped"), true)
                && recordsWindow(pictures, scale, file("preview_records"))
                && aboutWindow(pictures, scale, file("preview_about"))
                && dialogWindow(pictures, scale, file("preview_dialog"))))
            return false;
    }
    return true;
}

} // namespace zelvo::tools
