#include "ZelvoProgram.h"

#include "ErrorBox.h"
#include "unZelvo.h"

#include <QApplication>

ZelvoProgram::ZelvoProgram(zelvo::CalendarTime now)
{
    m_zelvo = std::make_unique<TfrmZelvo>(std::move(now));
    frmZelvo = m_zelvo.get();
    platform::guarded([this] { m_zelvo->FormCreate(); });
}

ZelvoProgram::~ZelvoProgram()
{
    if (!m_zelvo)
        return;
    platform::guarded([this] { m_zelvo->FormDestroy(); });
    m_zelvo.reset();
    frmZelvo = nullptr;
}

void ZelvoProgram::run()
{
    m_zelvo->show();
    QApplication::exec();
}
