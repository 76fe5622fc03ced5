#pragma once

#include "storage/LineList.h"
#include "storage/RecordsTable.h"

#include <QString>

namespace zelvo::storage {

// The nine best untimed results, kept apart from the timed ones of options.dat, whose
// lines are fixed: untimed.dat, beside settings.ini in the data folder, holds the nine
// names and then the nine scores, one a line, in the form of options.dat.
class UntimedRecords : public RecordsTable {
public:
    static inline const QString FileName = QStringLiteral("untimed.dat");
    // Where the lines of a damaged file are kept before the end of the run replaces it.
    static inline const QString BackupName = QStringLiteral("untimed.dat.bak");
    static constexpr int LineCount = 2 * Places;

    // A first run's table.
    UntimedRecords();
    UntimedRecords(const UntimedRecords&) = default;
    UntimedRecords& operator=(const UntimedRecords&) = default;
    virtual ~UntimedRecords() = default;

    // Reads untimed.dat from `folder` as options.dat is read, after removing what a write
    // killed half way left there: a file that ends early is completed by the default rows,
    // a row whose score is no number is put back to its default, and the file as it was
    // is kept as untimed.dat.bak. Anything else that cannot be read (a pipe, a device, a
    // file too large) raises its error, and such a file is never replaced.
    Reading read(const QString& folder);
    // Writes the table to untimed.dat in the folder read from, as a whole or not at all,
    // once it holds an untimed result or was read from a file: a player who never plays
    // untimed finds no file. Raises the cannot-create error and leaves an old file as it
    // was.
    void write() const;

    const QStringList& lines() const { return m_lines.lines(); }

private:
    const LineList& tableLines() const override { return m_lines; }
    LineList& tableLines() override { return m_lines; }
    QString path(const QString& name) const;

    LineList m_lines;
    QString m_folder;
    bool m_read = false;
    // A file that was there but could not be read, or could not be kept, is not replaced.
    bool m_keepFile = false;
};

} // namespace zelvo::storage
