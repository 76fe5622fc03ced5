/*
 * Gives a screen reader the words a window draws as pictures. Each text or list registers a maker
 * that builds its accessible view, and the view reads words and place from that object when asked.
 * A text is a list item if its QObject parent is a list; role, parent and focus follow from that.
 * Moving through a list changes its current index, the one record of which item has the focus, and
 * then sends a focus event.
 */
#include "windows/AccessibleText.h"

#include "platform/AccessibleMaker.h"

#include "windows/AccessibleWindow.h"

#include <QWidget>

#include <algorithm>

namespace zelvo::windows {
namespace {

// Read-only text: no caret a reader could move, no selection, no attributes.
class TextAccessible : public WindowPartAccessible, public QAccessibleTextInterface {
public:
    explicit TextAccessible(AccessibleText* text)
        : WindowPartAccessible(text, text->window())
        , m_text(text)
    {
    }

    // The caller gets a bare void* and treats it as the text interface, so the cast must pick that
    // base, whose address differs from the object's own.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    QAccessible::Role role() const override { return m_text->list() ? QAccessible::ListItem : QAccessible::StaticText; }
    // An item hangs under its list and a loose text under the window, so walking up the tree
    // matches ListAccessible::child.
    QAccessibleInterface* parent() const override
    {
        return m_text->list() ? QAccessible::queryAccessibleInterface(m_text->list()) : WindowPartAccessible::parent();
    }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? m_text->text() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = WindowPartAccessible::state();
        state.readOnly = true;
        state.multiLine = m_text->text().contains(u'\n');
        // Focus is worked out from the list's current item, so at most one item of a list claims
        // it, and none after leave().
        if (const AccessibleList* list = m_text->list()) {
            state.focusable = true;
            state.focused = list->current() == m_text;
        }
        return state;
    }
    QRect place() const override { return m_text->place(); }

    // The text.
    QString text(int startOffset, int endOffset) const override
    {
        // endOffset is exclusive: 2 and 5 in "abcdef" give mid(2, 3), which is "cde".
        return m_text->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(m_text->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }

private:
    AccessibleText* m_text;
};

class ListAccessible : public WindowPartAccessible {
public:
    explicit ListAccessible(AccessibleList* list)
        : WindowPartAccessible(list, list->window())
        , m_list(list)
    {
    }

    QAccessible::Role role() const override { return QAccessible::List; }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? m_list->name() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = WindowPartAccessible::state();
        state.readOnly = true;
        return state;
    }
    QRect place() const override { return m_list->place(); }

    int childCount() const override { return int(m_list->items().size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? QAccessible::queryAccessibleInterface(m_list->items().at(index))
                                                  : nullptr;
    }
    // Matches by the object behind the interface, not by the interface pointer.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (child->object() == m_list->items().at(index))
                return index;
        }
        return -1;
    }

private:
    AccessibleList* m_list;
};

} // namespace

AccessibleText::AccessibleText(const QString& text, QRect place, QWidget* window)
    : AccessibleText(text, place, window, window)
{
}

// The list becomes the QObject parent, which makes the text its item and has the list delete it.
AccessibleText::AccessibleText(const QString& text, QRect place, AccessibleList* list)
    : AccessibleText(text, place, list, list->window())
{
}

AccessibleText::AccessibleText(const QString& text, QRect place, QObject* owner, QWidget* window)
    : QObject(owner)
    , m_text(text)
    , m_place(place)
    , m_window(window)
{
    platform::setAccessibleMaker(this, [this](QObject*) { return new TextAccessible(this); });
}

AccessibleList* AccessibleText::list() const
{
    return qobject_cast<AccessibleList*>(parent());
}

// With five items and none current (-1), step(1) gives 0, and so does step(-1), as -2 is clamped.
// From 4, step(1) stays at 4 and still sends the event. With toEnd only the sign of `by` counts:
// negative goes to the first item, anything else to the last.
void AccessibleList::step(int by, bool toEnd)
{
    // An empty list would make `last` -1, and std::clamp needs an upper bound no lower than the
    // lower one.
    if (m_items.isEmpty())
        return;
    const int last = int(m_items.size()) - 1;
    if (toEnd)
        m_current = by < 0 ? 0 : last;
    else
        m_current = std::clamp(m_current + by, 0, last);
    // Sent after m_current is set, so a reader that asks for the item's state in reply finds it
    // focused.
    QAccessibleEvent focus(m_items.at(m_current), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

AccessibleList::AccessibleList(const QString& name, QRect place, QWidget* window)
    : QObject(window)
    , m_name(name)
    , m_place(place)
    , m_window(window)
{
    platform::setAccessibleMaker(this, [this](QObject*) { return new ListAccessible(this); });
}

} // namespace zelvo::windows
