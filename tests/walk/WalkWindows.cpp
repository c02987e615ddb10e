#include "WalkWindows.h"

#include "core/CourseListFile.h"
#include "core/CurrentCourse.h"
#include "core/FileStamp.h"
#include "core/Kurs.h"
#include "courses/KursDaten.h"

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

} // namespace

QStringList faults() { return editorFaults(); }

} // namespace WalkWindows
