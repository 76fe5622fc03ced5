#include "windows/un_Dialog.h"

#include "platform/DesignFont.h"
#include "platform/ErrorBox.h"
#include "windows/Announcements.h"
#include "windows/LayoutControls.h"
#include "windows/Pictures.h"
#include "windows/layout/SideWindowLayouts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QValidator>

#include <algorithm>

namespace zelvo::windows {

TfrmDialog* frmDialog = nullptr;

namespace {

const QString Window = QStringLiteral("dialog");

// A name is one line of options.dat and one line of the results. Typing puts no control
// character in the field, but pasting does (a line break copied along, a tab from a
// table, a NUL): each becomes a blank.
class OneLineName : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override
    {
        for (QChar& c : input) {
            if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                c = u' ';
        }
        return Acceptable;
    }
};

// The field's font in its first design is no Debian font, and DejaVu Sans, which stands
// in for it, is so much wider that a name of as many letters as the field takes would
// scroll its first ones out of sight. The font is narrowed until that many letters of the
// Russian alphabet's average width fit the field; where the first font is there, it
// fits as it is.
QFont nameFont(const QLineEdit& field)
{
    QFont font = platform::designFont(QStringLiteral("MS Sans Serif"), 11, true);
    const QString alphabet = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    // Inside the frame Qt keeps two pixels free on either side of the text, and one for
    // the cursor after the last letter.
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
    const double room = field.width() - 2 * (frame + 2) - 1;
    const auto needed = [&] {
        return TfrmDialog::NameLength * QFontMetricsF(font).horizontalAdvance(alphabet) / double(alphabet.size());
    };
    // A narrowed face, where the machine has one, is not quite the same width as the
    // estimate from the full one.
    for (int stretch = std::clamp(int(100 * room / needed()), 50, 100); stretch > 50 && needed() > room; --stretch)
        font.setStretch(stretch);
    return font;
}

} // namespace

TfrmDialog::TfrmDialog(storage::Options& options, GameSounds& sounds)
    : SideWindow(QSize(layout::DialogWidth, layout::DialogHeight), DesignPosition, storage::Options::DialogLines,
        options, sounds, QCoreApplication::translate("Zelvo", "Новый рекорд"))
{
    setWindowTitle(QCoreApplication::translate("Zelvo", "Вы установили новый рекорд!!!"));
    Image1 = addPicture(this, Window, QStringLiteral("Image1"), 0, 0);
    Image2 = LayoutControls(this, Window, layout::Dialog).picture("Image2");
    setBackground(Window, Image1, layout::DialogBandBottom, {});
    // The one-picture close cross: the background draws it pressed.
    connect(Image2, &platform::PictureControl::mousePressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            Image2->hide();
    });
    connect(Image2, &platform::PictureControl::mouseReleased, this, [this](Qt::MouseButton button) {
        if (button != Qt::LeftButton)
            return;
        Image2->show();
        Button1Click();
    });
    // The field and the button take Tab themselves; the cross is for the pointer and a
    // screen reader's press.
    addCommand(new AccessibleCommand(
                   {QCoreApplication::translate("Zelvo", "Закрыть"), {Image2}, [this] { Button1Click(); }}, this),
        false);
}

QLineEdit* TfrmDialog::Edit1()
{
    makeParts();
    return m_edit1;
}

QPushButton* TfrmDialog::Button1()
{
    makeParts();
    return m_button1;
}

void TfrmDialog::makeParts()
{
    if (m_edit1)
        return;
    m_edit1 = new QLineEdit(this);
    m_edit1->setGeometry(boxRect(layout::NameField));
    m_edit1->setMaxLength(NameLength);
    m_edit1->setValidator(new OneLineName(m_edit1));
    QPalette palette = m_edit1->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 128));
    m_edit1->setPalette(palette);
    m_edit1->setAccessibleName(QCoreApplication::translate("Zelvo", "Имя игрока"));

    m_button1 = new QPushButton(QStringLiteral("OK"), this);
    m_button1->setGeometry(boxRect(layout::OkButton));
    connect(m_button1, &QPushButton::clicked, this, [this] { platform::guarded([this] { Button1Click(); }); });
    setTabOrder(m_edit1, m_button1);
    // Made while the dialog shows, they would stay hidden without it.
    m_edit1->show();
    m_button1->show();
}

void TfrmDialog::showEvent(QShowEvent* event)
{
    makeParts();
    // Measured at the showing, so that the start of the game does not wait for it.
    m_edit1->setFont(nameFont(*m_edit1));
    m_edit1->clear();
    m_edit1->setFocus();
    SideWindow::showEvent(event);
}

QList<QObject*> TfrmDialog::accessibleContent() const
{
    // A screen reader that reads the dialog before it first shows finds no field yet.
    if (!m_edit1)
        return {};
    return {m_edit1, m_button1};
}

QString TfrmDialog::ask(int score, int place, Keyboard afterwards)
{
    sayOnceActive(announcements::askName(score, place));
    showModal(afterwards);
    return Edit1()->text();
}

void TfrmDialog::closeByKey()
{
    Button1Click();
}

void TfrmDialog::Button1Click()
{
    if (Edit1()->text().isEmpty())
        m_edit1->setText(QCoreApplication::translate("Zelvo", "Неизвестный"));
    m_sounds.play(Effect::NewResult);
    setModalResult(1);
}

} // namespace zelvo::windows
