#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

namespace zelvo::windows {

class AccessibleList;

// Words a window draws into its picture, given to a screen reader as the text they are,
// standing where the picture shows them: read with the window's other texts, or as an
// item of a list, when the reader comes to it.
class AccessibleText : public QObject {
    Q_OBJECT

public:
    // `place` in the window's pixels.
    AccessibleText(const QString& text, QRect place, QWidget* window);
    AccessibleText(const QString& text, QRect place, AccessibleList* list);

    const QString& text() const { return m_text; }
    QRect place() const { return m_place; }
    QWidget* window() const { return m_window; }
    // The list the text is an item of, if any.
    AccessibleList* list() const;

private:
    AccessibleText(const QString& text, QRect place, QObject* owner, QWidget* window);

    QString m_text;
    QRect m_place;
    QWidget* m_window;
};

// Texts a screen reader goes through one at a time, in the order they were added: a
// reader speaks the texts of a window as it opens, but not the items of its lists.
class AccessibleList : public QObject {
    Q_OBJECT

public:
    // `place` in the window's pixels, around all of its items.
    AccessibleList(const QString& name, QRect place, QWidget* window);

    void add(const QString& text, QRect place) { m_items.append(new AccessibleText(text, place, this)); }

    // The item the keys have brought a screen reader to, which has the focus: `by` items
    // on, or back, from it (the first item when none was), or, with `toEnd`, the first or
    // the last item.
    void step(int by, bool toEnd = false);
    const AccessibleText* current() const { return m_current < 0 ? nullptr : m_items.at(m_current); }
    // The focus has left the list: the next step starts from its beginning again.
    void leave() { m_current = -1; }

    const QString& name() const { return m_name; }
    QRect place() const { return m_place; }
    QWidget* window() const { return m_window; }
    const QList<AccessibleText*>& items() const { return m_items; }

private:
    QString m_name;
    QRect m_place;
    QWidget* m_window;
    QList<AccessibleText*> m_items;
    int m_current = -1;
};

} // namespace zelvo::windows
