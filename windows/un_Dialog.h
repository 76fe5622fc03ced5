#pragma once

#include "platform/PictureControl.h"
#include "windows/SideWindow.h"

#include <QLineEdit>
#include <QPushButton>

namespace zelvo::windows {

// Asks the name of a player whose score entered the table; the name stays in Edit1.
class TfrmDialog : public SideWindow {
    Q_OBJECT

public:
    TfrmDialog(storage::Options& options, GameSounds& sounds);

    static constexpr QPoint DesignPosition{538, 173};
    static constexpr int NameLength = 18;

    platform::PictureControl *Image1, *Image2;
    // The name field and its OK button are made when the dialog first shows or is asked
    // for them: the start of the game does not wait for a field that most games never show.
    QLineEdit* Edit1();
    QPushButton* Button1();

    void Button1Click();
    // Shows the dialog for a result of `score` that takes `place` (1 to 9), which a screen
    // reader is told as it opens; the name as the player left it.
    QString ask(int score, int place, Keyboard afterwards);

protected:
    // Every showing starts with an empty name field that has the keyboard.
    void showEvent(QShowEvent* event) override;
    // Enter is the OK button, Escape the close picture: either way the name is stored.
    void closeByKey() override;
    QList<QObject*> accessibleContent() const override;

private:
    void makeParts();

    QLineEdit* m_edit1 = nullptr;
    QPushButton* m_button1 = nullptr;
};

extern TfrmDialog* frmDialog;

} // namespace zelvo::windows
