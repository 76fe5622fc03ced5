/*
 * Gives a screen reader the words of a picture as static text. AccessibleText keeps the words,
 * their place and the window, and none of them changes after construction; TextAccessible, created
 * by the maker set there, reads them for its answers. The words go out in two ways: whole as the
 * name, and by offsets through the text interface.
 */
#include "windows/AccessibleText.h"

#include "platform/AccessibleMaker.h"

#include "windows/AccessibleWindow.h"

#include <QWidget>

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

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? m_text->text() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = WindowPartAccessible::state();
        state.readOnly = true;
        state.multiLine = m_text->text().contains(u'\n');
        return state;
    }
    QRect place() const override { return m_text->place(); }

    // The text.
    QString text(int startOffset, int endOffset) const override
    {
        // endOffset is exclusive: offsets 1 and 3 give the two characters at 1 and 2. mid cuts off
        // a range that runs past the end.
        return m_text->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(m_text->text().size()); }
    QRect characterRect(int) const override { return {}; }
    // -1 stands for no character: just the place of the whole text is known here, not where its
    // letters lie.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    // The whole text is one run without attributes, so a reader stepping from run to run reaches
    // the end in one step.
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

} // namespace

AccessibleText::AccessibleText(const QString& text, QRect place, QWidget* window)
    : QObject(window)
    , m_text(text)
    , m_place(place)
    , m_window(window)
{
    platform::setAccessibleMaker(this, [this](QObject*) { return new TextAccessible(this); });
}

} // namespace zelvo::windows
