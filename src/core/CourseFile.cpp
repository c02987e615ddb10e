// The course list file's parsers: field splitter, file name, header line and student lines.
#include "core/CourseFile.h"

#include "core/CourseList.h"
#include "core/Errors.h"
#include "core/Kurs.h"
#include "core/globalsModule.h"

#include "platform/TextFuncs.h"

namespace globalsModule {

namespace {
void splitInto(const QString& line, const QString& sep, QStringList& fields, int& count)
{
    count = 0;
    QStringList parts;
    // A line without the separator is one field, an empty line one empty field.
    if (sep.isEmpty())
        parts = {line};
    else
        parts = line.split(sep, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    const int cap = int(fields.size()) - 2;
    count = std::max(0, std::min(int(parts.size()), cap));
    for (int i = 1; i <= count; ++i)
        fields[i] = parts[i - 1].trimmed();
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
