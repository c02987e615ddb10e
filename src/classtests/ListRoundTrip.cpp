/*
 * Remembers a list file as it was read or last written, so that a save can keep its line ends,
 * notice that nothing changed and ask before unknown fields are lost. gelesen() sets this state,
 * geschrieben() renews it after a save and vergessen() resets it; the other methods answer from
 * it.
 */
#include "classtests/ListRoundTrip.h"

#include "core/ListFile.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"

void ListRoundTrip::gelesen(
    const QString& path, const QByteArray& bytes, const QString& form, const QVector<int>& widths)
{
    m_stamp = FileStamp::ofBytes(path, bytes);
    m_bytes = bytes;
    m_form = form;
    m_lineEnd = lineEndOf(bytes);
    m_dropped = extraFields(bytes, widths);
}

// m_lineEnd stays as read, and no fields are left to ask about, since the file now holds only what
// was written.
void ListRoundTrip::geschrieben(const QString& path, const QByteArray& bytes, const QString& form)
{
    m_stamp = FileStamp::ofBytes(path, bytes);
    m_bytes = bytes;
    m_form = form;
    m_dropped.clear();
}

void ListRoundTrip::vergessen() { *this = ListRoundTrip(); }

QString ListRoundTrip::lineEnd() const
{
    return m_lineEnd.isEmpty() ? ListFile::lineEnd() : m_lineEnd;
}

// With no bytes remembered the answer is false, even for an equal form.
bool ListRoundTrip::unveraendert(const QString& form) const
{
    return !m_bytes.isEmpty() && form == m_form;
}

bool ListRoundTrip::mayDrop() const
{
    if (m_dropped.isEmpty())
        return true;
    return Dialogs::ask(QStringLiteral("Die Liste enthält Felder, die das Programm nicht kennt (%1). "
                                       "Beim Sichern entfallen sie.")
                            .arg(m_dropped.join(QStringLiteral(", "))),
               QStringLiteral("Mit \"Abbrechen\" bleibt die Datei, wie sie ist."),
               { QStringLiteral("Sichern"), QStringLiteral("Abbrechen") }, 0, 1)
        == QLatin1String("Sichern");
}

// The first line end decides for the whole file; "" means there is none, and lineEnd() then falls
// back to the ListFile default.
QString ListRoundTrip::lineEndOf(const QByteArray& bytes)
{
    const int lf = int(bytes.indexOf('\n'));
    const int cr = int(bytes.indexOf('\r'));
    if (cr >= 0 && (lf < 0 || cr < lf))
        return cr + 1 < bytes.size() && bytes[cr + 1] == '\n' ? QStringLiteral("\r\n")
                                                               : QStringLiteral("\r");
    return lf >= 0 ? QStringLiteral("\n") : QString();
}

QStringList ListRoundTrip::extraFields(const QByteArray& bytes, const QVector<int>& widths)
{
    QStringList out;
    if (widths.isEmpty())
        return out;
    const QStringList lines = ListFile::lines(bytes);
    for (int i = 0; i < lines.size(); ++i) {
        // Lines beyond the list of widths use its last entry.
        const int width = widths.value(i, widths.last());
        const QStringList f = lines[i].split(u';');
        // Blank surplus fields do not count: with width 2, "a;b;;" is passed over, while "a;b;;x"
        // reports its line once.
        for (int k = width; k < f.size(); ++k) {
            if (!f[k].trimmed().isEmpty()) {
                out << QStringLiteral("Zeile %1").arg(i + 1);
                break;
            }
        }
    }
    return out;
}
