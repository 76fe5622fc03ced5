#pragma once

#include <QColor>
#include <QLabel>

namespace zelvo::platform {

// A caption drawn without a background in bold Verdana (DejaVu Sans where Verdana or
// a Cyrillic letter is missing), shown exactly as typed, and always as large as its
// text. A left-aligned label keeps its left edge and grows to the right; a
// right-aligned one keeps its right edge and grows to the left.
//
// Change the text through TextLabel::setText: QLabel's own does not resize.
class TextLabel : public QLabel {
    Q_OBJECT

public:
    TextLabel(int pixelHeight, const QColor& colour, QWidget* parent = nullptr);

    void setText(const QString& text);
    // A screen reader reads the label as this prefix and its text: "Очки: 12".
    void setAccessiblePrefix(const QString& prefix);

    void setRightAligned(bool rightAligned);

private:
    bool m_rightAligned = false;
    QString m_accessiblePrefix;
};

} // namespace zelvo::platform
