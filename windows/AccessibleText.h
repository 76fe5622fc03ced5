#pragma once

#include <QObject>
#include <QRect>
#include <QString>

namespace zelvo::windows {

// Words a window draws into its picture, given to a screen reader as the text they are,
// standing where the picture shows them.
class AccessibleText : public QObject {
    Q_OBJECT

public:
    // `place` in the window's pixels.
    AccessibleText(const QString& text, QRect place, QWidget* window);

    const QString& text() const { return m_text; }
    QRect place() const { return m_place; }
    QWidget* window() const { return m_window; }

private:
    QString m_text;
    QRect m_place;
    QWidget* m_window;
};

} // namespace zelvo::windows
