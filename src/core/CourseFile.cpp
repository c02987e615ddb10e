// The course list file's parsers: field splitter, file name, header line and student lines.
#include "core/CourseFile.h"

#include "core/CourseList.h"
#include "core/Errors.h"
#include "core/Kurs.h"
#include "core/globalsModule.h"

#include "platform/TextFuncs.h"

#include <QStringTokenizer>

namespace globalsModule {

namespace {
void splitInto(const QString& line, const QString& sep, QStringList& fields, int& count)
{
    count = 0;
    const int cap = int(fields.size()) - 2;
    // A line without the separator is one field, an empty line one empty field.
    if (sep.isEmpty()) {
        if (cap >= 1)
            fields[count = 1] = line.trimmed();
    } else {
        // the parts as views: a field is copied once, trimmed
        for (QStringView part : QStringTokenizer(line, sep, Qt::KeepEmptyParts, Qt::CaseInsensitive)) {
            if (count >= cap)
                break;
            fields[++count] = part.trimmed().toString();
        }
    }
    if (count > 0 && fields[count].isEmpty())
        --count;
}

} // namespace

void zerlege(const QString& line, const QString& sep, QStringList& fields, int& count)
{
    try {
        splitInto(line, sep, fields, count);
    } catch (...) {
        if (!HandleException(std::current_exception(), QStringLiteral("Datenlesen")))
            throw;
    }
}

void zerlege(const QString& line, const QString& sep, QStringList& fields, qint64& count)
{
    int n = 0;
    zerlege(line, sep, fields, n);
    count = n;
}

QString HoleKlasse(const QString& classField)
{
    return teileKlassenfeld(classField).klasse;
}

QString HoleTutor(const QString& classField)
{
    const KlassenFeld k = teileKlassenfeld(classField);
    return k.mitTutor ? k.tutor : classField.trimmed();
}

} // namespace globalsModule
