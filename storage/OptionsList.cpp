/*
 * Builds the default options list, fills up a short one and handles the files kept around
 * options.dat. completeMissingLines takes its filler from fillDefaults, then sets the sound and
 * the cut-off window places itself, because the defaults leave those lines empty. The two file
 * functions work on a folder alone and never touch a list.
 */
#include "OptionsList.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace options {

void fillDefaults(platform::LineList& list)
{
    list.clear();
    for (int line = 0; line < FirstNameLine; ++line)
        list.append(QString());
    for (int place = 1; place <= Places; ++place)
        list.append(QStringLiteral("Неизвестный"));
    // Place 1 gets 45 * 9 = 405 and place 9 gets 45 * 1 = 45. After 270 empty lines and 9 names,
    // these 9 scores bring the list to LineCount.
    for (int place = 1; place <= Places; ++place)
        list.append(QString::number(45 * (Places + 1 - place)));
}

QString bestResult(const platform::LineList& list)
{
    return list.line(FirstNameLine) + QStringLiteral("  -  ") + list.line(FirstScoreLine);
}

bool completeMissingLines(platform::LineList& list, const std::vector<DesignPlace>& windows)
{
    // Taken before the list grows: the checks below need it to tell lines that came from the file
    // from those appended here.
    const int read = list.count();
    if (read >= LineCount)
        return false;
    platform::LineList defaults;
    fillDefaults(defaults);
    for (int line = read; line < LineCount; ++line)
        list.append(defaults.line(line));
    if (SoundOffLine >= read)
        list.setLine(SoundOffLine, QStringLiteral("1"));
    for (const DesignPlace& window : windows) {
        if (window.lines.left >= read || window.lines.top >= read) {
            list.setLine(window.lines.left, QString::number(window.left));
            list.setLine(window.lines.top, QString::number(window.top));
        }
    }
    return true;
}

bool keepBackup(const QString& folder)
{
    QFile original(QDir(folder).filePath(FileName));
    if (!original.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = original.readAll();
    QSaveFile copy(QDir(folder).filePath(BackupName));
    // The older copy is replaced only by commit, so a failed open or a short write leaves it
    // standing.
    return copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size() && copy.commit();
}

void removeStrayTemporaries(const QString& folder, const QDateTime& before)
{
    // The name a safe write gives its file before renaming it over the old one.
    static const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(FileName) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QFileInfoList candidates = QDir(folder).entryInfoList(
        {FileName + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : candidates) {
        // The wildcard lets through any six characters, so the expression narrows them to letters
        // and digits. A file changed at `before` or later stays, as a write still under way may
        // own it.
        if (temporary.match(file.fileName()).hasMatch() && file.lastModified() < before)
            QFile::remove(file.filePath());
    }
}

} // namespace options
