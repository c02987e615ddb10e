#include "WalkWindows.h"

#include "core/CourseListFile.h"
#include "core/CurrentCourse.h"
#include "core/FileStamp.h"
#include "core/Kurs.h"
#include "courses/KursDaten.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QStringDecoder>

namespace WalkWindows
{

namespace
{

struct Student {
    QString nam, vornam, kls;
    bool operator==(const Student&) const = default;
    QString text() const { return QStringLiteral("\"%1\", \"%2\", \"%3\"").arg(nam, vornam, kls); }
};

// A student line's name and class as the editor shows them.
Student shownAs(const QString& nameCell, const QString& classCell)
{
    Student s;
    const qsizetype comma = nameCell.indexOf(u',');
    s.nam = (comma >= 0 ? nameCell.left(comma) : nameCell).trimmed();
    if (comma >= 0) {
        s.vornam = nameCell.mid(comma + 1).trimmed();
        const qsizetype open = s.vornam.indexOf(u'(');
        if (open >= 0)
            s.vornam = s.vornam.left(open).trimmed();
    }
    s.kls = teileKlassenfeld(classCell).klasse.trimmed();
    return s;
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The course editor: the rows with a surname against the students of its file.
QStringList editorFaults()
{
    static QPointer<KursDaten> s_window;
    static QString s_file;
    static QByteArray s_bytes; // the file when the window last came to have nothing unsaved
    static bool s_read = false; // and it was then what the window read or wrote
    KursDaten* w = KursDaten::existing();
    const QString file = w ? w->loadedPath() : QString();
    // A window closed without saving is gone, even while its deletion is still to come.
    if (!w || !w->isVisible() || !w->sicher() || file.isEmpty() || !QFileInfo(file).isFile()) {
        s_window = nullptr;
        return {};
    }
    const QByteArray now = bytesOf(file);
    if (s_window != w || s_file != file) {
        s_window = w;
        s_file = file;
        s_bytes = now;
        // The window came to have nothing unsaved by a load, a save or taking the program-wide
        // course: that course is then the window's, and its stamp says whether the file is
        // still what was read (a course taken after its file changed is asked about at the save).
        const FileStamp read = CurrentCourse::gelesen();
        s_read = read.isFile(file) && read.unchanged();
    }
    if (!s_read || now != s_bytes)
        return {};
    // Only a file whose reading does not hang on the encoding pick the window used.
    const bool bin = file.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
    if (!bin) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)QString(utf8(now));
        if (utf8.hasError())
            return {};
    }
    const QString n = QFileInfo(file).fileName();
    const CourseList::Datei read = CourseList::leseDatei(file, QStringLiteral("UTF-8"), Kurs());
    if (!read.gelesen)
        return { QStringLiteral("KursDaten shows %1, which holds no course list").arg(n) };
    if (read.kurs.KGroesse > KursDaten::Rows)
        return {};
    QList<Student> inFile, shown;
    for (int i = 1; i <= read.kurs.KGroesse && i < read.kurs.SchDat.size(); ++i) {
        const Student s = shownAs(read.kurs.SchDat[i].value(1), read.kurs.SchDat[i].value(2));
        if (!s.nam.isEmpty())
            inFile << s;
    }
    for (int r = 0; r < KursDaten::Rows; ++r)
        if (!w->ui.nam[r]->text().trimmed().isEmpty())
            shown << Student { w->ui.nam[r]->text().trimmed(), w->ui.vornam[r]->text().trimmed(),
                w->ui.kls[r]->text().trimmed() };
    for (qsizetype i = 0; i < std::max(inFile.size(), shown.size()); ++i)
        if (inFile.value(i) != shown.value(i))
            return { QStringLiteral("KursDaten has nothing unsaved, but its student %1 is %2 in "
                                    "the window and %3 in %4")
                         .arg(i + 1)
                         .arg(shown.value(i).text(), inFile.value(i).text(), n) };
    return {};
}

// The student column each cell of a report window's row shows, in cell order; -1 for a cell
// that shows no text of its own (a level or block mark).
QVector<int> sekiColumns()
{
    QVector<int> c { 1, -1 };
    for (int f = 4; f <= 13; ++f)
        c << f;
    c << -1;
    for (int f = 15; f <= 24; ++f)
        c << f;
    return c << 26 << 27 << 28;
}

QVector<int> vorstufeColumns()
{
    QVector<int> c = sekiColumns();
    c.resize(24);
    return c;
}

QVector<int> studienstColumns()
{
    QVector<int> c { 1, -1 };
    for (int f = 4; f <= 13; ++f)
        c << f;
    return c;
}

// A report window with nothing unsaved whose own stamp says its file is unchanged since it read
// or wrote it: its grid against the file read with the window's own encoding pick, row by row
// (the students with a name, in file order) and cell by cell.
template <class W>
QStringList reportFaults(const char* name, const QVector<int>& columns)
{
    W* w = W::existing();
    if (!w || !w->isVisible() || !w->sicher())
        return {};
    const ShownCourse& shown = w->shown();
    const QString file = shown.datei;
    if (file.isEmpty() || !shown.gelesen.isFile(file) || !shown.gelesen.unchanged()
        || !QFileInfo(file).isFile())
        return {};
    const QString n = QFileInfo(file).fileName();
    const CourseList::Datei read = CourseList::leseDatei(file, shown.codierung, Kurs());
    if (!read.gelesen)
        return { QStringLiteral("%1 shows %2, which holds no course list").arg(QLatin1String(name), n) };
    QList<QStringList> inFile;
    for (int i = 1; i <= read.kurs.KGroesse && i < read.kurs.SchDat.size(); ++i) {
        const QStringList& line = read.kurs.SchDat[i];
        if (line.value(1).trimmed().isEmpty())
            continue;
        QStringList cells;
        for (int c : columns)
            cells << (c < 0 ? QString() : line.value(c));
        inFile << cells;
    }
    const auto* grid = w->ui.Listb;
    if (grid->rowCount() != inFile.size())
        return { QStringLiteral("%1 has nothing unsaved, but shows %2 students where %3 holds %4")
                     .arg(QLatin1String(name))
                     .arg(grid->rowCount())
                     .arg(n)
                     .arg(inFile.size()) };
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < columns.size(); ++c)
            if (grid->text(r, c) != inFile[r][c])
                return { QStringLiteral("%1 has nothing unsaved, but its row %2 (%3) shows \"%4\" in "
                                        "cell %5 where %6 holds \"%7\"")
                             .arg(QLatin1String(name))
                             .arg(r + 1)
                             .arg(inFile[r][0], grid->text(r, c))
                             .arg(c)
                             .arg(n, inFile[r][c]) };
    return {};
}

} // namespace

QStringList faults()
{
    QStringList f = editorFaults();
    f << reportFaults<NotenSEKI>("NotenSEKI", sekiColumns());
    f << reportFaults<NotenStudienst>("NotenStudienst", studienstColumns());
    f << reportFaults<NotenVorstufe>("NotenVorstufe", vorstufeColumns());
    return f;
}

} // namespace WalkWindows
