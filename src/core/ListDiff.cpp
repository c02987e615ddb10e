#include "core/ListDiff.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace ListDiff
{

namespace
{
QStringList felder(const QString& line)
{
    QStringList f = line.split(u';');
    for (QString& x : f)
        x = x.trimmed();
    return f;
}

QString kurz(const QString& v) { return v.size() > 20 ? v.left(20) + QStringLiteral("…") : v; }
} // namespace

QStringList nurInDatei(const QStringList& datei, int kopfZeilen, const QStringList& save)
{
    QStringList out;
    // Header fields the save writes differently or not at all.
    QStringList kopfFelder;
    for (int z = 0; z < kopfZeilen && z < datei.size(); ++z) {
        const QStringList fk = felder(datei[z]), wk = felder(save.value(z));
        for (int i = 0; i < fk.size(); ++i)
            if (!fk[i].isEmpty() && fk[i] != wk.value(i))
                kopfFelder << (kopfZeilen == 1
                        ? QStringLiteral("Feld %1 \"%2\"").arg(i + 1).arg(kurz(fk[i]))
                        : QStringLiteral("Zeile %1 Feld %2 \"%3\"").arg(z + 1).arg(i + 1).arg(kurz(fk[i])));
    }
    // Students by name; of a student in both, the fields the save writes differently.
    QHash<QString, QStringList> mine;
    for (int r = kopfZeilen; r < save.size(); ++r) {
        const QStringList f = felder(save[r]);
        if (!f.value(0).isEmpty() && !mine.contains(f[0].toLower()))
            mine.insert(f[0].toLower(), f);
    }
    QStringList fehlen, eintraege;
    for (int r = kopfZeilen; r < datei.size(); ++r) {
        const QStringList f = felder(datei[r]);
        const QString name = f.value(0);
        bool data = false;
        for (int c = 1; c < f.size() && !data; ++c)
            data = !f[c].isEmpty();
        if (name.isEmpty()) {
            if (data)
                fehlen << QStringLiteral("Zeile %1").arg(r + 1);
            continue;
        }
        const auto it = mine.constFind(name.toLower());
        if (it == mine.constEnd()) {
            fehlen << name;
            continue;
        }
        QStringList cols;
        for (int c = 1; c < f.size(); ++c)
            if (!f[c].isEmpty() && f[c] != it->value(c))
                cols << QString::number(c + 1);
        if (!cols.isEmpty())
            eintraege << QStringLiteral("%1 (Feld %2)").arg(name, cols.join(QStringLiteral(", ")));
    }
    if (!fehlen.isEmpty())
        out << QStringLiteral("Schüler: ") + fehlen.join(QStringLiteral("; "));
    if (!eintraege.isEmpty())
        out << QStringLiteral("Noten und Einträge: ") + eintraege.join(QStringLiteral("; "));
    if (!kopfFelder.isEmpty())
        out << QStringLiteral("Kopfzeile: ") + kopfFelder.join(QStringLiteral(", "));
    return out;
}

bool askNaming(const QString& frage, const QString& target, const QStringList& lost)
{
    return Dialogs::ask(frage,
               QStringLiteral("In der Datei steht, was dieses Fenster nicht sichert:\n%1\nBeim "
                              "Ersetzen geht das verloren. Mit \"Abbrechen\" bleibt die Datei, wie "
                              "sie ist.\n%2")
                   .arg(lost.join(u'\n'), QDir::toNativeSeparators(target)),
               { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1)
        == QLatin1String("Ersetzen");
}

bool mayReplaceChanged(const QString& target, const std::function<QStringList()>& lost)
{
    if (!QFileInfo::exists(target))
        return Dialogs::ask(SaveCheck::changedQuestion(target),
                   QStringLiteral("Mit \"Abbrechen\" bleibt alles, wie es ist.\n%1")
                       .arg(QDir::toNativeSeparators(target)),
                   { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1)
            == QLatin1String("Ersetzen");
    const QStringList l = lost();
    return l.isEmpty() || askNaming(SaveCheck::changedQuestion(target), target, l);
}

bool mayWrite(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const std::function<QStringList()>& lost)
{
    if (read.isFile(target) && !read.unchanged())
        return mayReplaceChanged(target, lost);
    return SaveCheck::mayWrite(target, read, how);
}

} // namespace ListDiff
