#include "platform/TextLabel.h"

#include "platform/DesignFont.h"

namespace zelvo::platform {

TextLabel::TextLabel(int pixelHeight, const QColor& colour, QWidget* parent)
    : QLabel(parent)
{
    setFont(designFont(QStringLiteral("Verdana"), pixelHeight, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    // A player's name is text, never markup or a shortcut mark.
    setTextFormat(Qt::PlainText);
    adjustSize();
}

void TextLabel::setText(const QString& text)
{
    // A screen reader hears of a name that changed, not of every writing of the same text.
    if (!m_accessiblePrefix.isEmpty() && accessibleName() != m_accessiblePrefix + text)
        setAccessibleName(m_accessiblePrefix + text);
    const int right = geometry().right();
    QLabel::setText(text);
    adjustSize();
    if (m_rightAligned)
        move(right - width() + 1, y());
}

void TextLabel::setRightAligned(bool rightAligned)
{
    m_rightAligned = rightAligned;
    setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TextLabel::setAccessiblePrefix(const QString& prefix)
{
    m_accessiblePrefix = prefix;
    setAccessibleName(prefix + text());
}

} // namespace zelvo::platform
