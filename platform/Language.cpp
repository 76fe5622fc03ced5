#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

namespace zelvo::platform {

void speakRussian()
{
    // Qt carries the Russian formats itself: no Russian locale need be installed.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    static bool translated = false;
    if (std::exchange(translated, true))
        return;
    auto* toolkitTexts = new QTranslator(QCoreApplication::instance());
    if (toolkitTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkitTexts);
}

} // namespace zelvo::platform
