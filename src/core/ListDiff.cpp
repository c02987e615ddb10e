/*
 * Compares three states of a list or text, namely what was read earlier, what the file holds now
 * and what is about to be saved, then names what a save would undo and can merge both sides. Lines
 * are matched by key, not by position, and the fields of matched lines are compared one by one. A
 * merge appends a text for each conflict to a list and then asks a Vorrang which side wins, so the
 * texts double as the link between the user's picks and the conflicts. The ueberGeaendert
 * functions tie this together: they check the file stamp, collect the differences, ask the user,
 * and return either the save as it is or the merged result. An empty std::optional from them means
 * that nothing may be written.
 */
#include "core/ListDiff.h"

#include "core/KeptList.h"
#include "core/ListFile.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QVector>

#include <algorithm>
#include <vector>

namespace ListDiff
{

// Both constants leave einzeln empty, so fuer finds no single pick and falls back on alle for each
// conflict.
const Vorrang Vorrang::Fenster { Vorrang::Seite::Fenster, {} };
const Vorrang Vorrang::Datei { Vorrang::Seite::Datei, {} };

// Picks the side for the conflict named last in beide, so a caller has to append its text before
// asking. Two conflicts can have the same text, for instance with two namesakes; they are then
// told apart by their order. With beide = A, B, A, one A came before, so the first pick for A is
// passed over and the second one counts. A text without a pick of its own gets alle.
Vorrang::Seite Vorrang::fuer(const QStringList& beide) const
{
    if (beide.isEmpty())
        return alle;
    const QString& was = beide.constLast();
    qsizetype davor = 0;
    for (qsizetype i = 0; i + 1 < beide.size(); ++i)
        davor += beide[i] == was ? 1 : 0;
    for (const auto& [text, seite] : einzeln)
        if (text == was && davor-- == 0)
            return seite;
    return alle;
}

namespace
{
constexpr int MaxZeilen = 15; // changes the question lists; the rest are counted

// Trimmed fields are for comparing only. Code that writes a line splits the raw one again, so the
// spaces around untouched fields survive. An empty line gives one empty field, not none.
QStringList teile(const QString& line)
{
    QStringList f = line.split(u';');
    for (QString& x : f)
        x = x.trimmed();
    return f;
}

QString kurz(const QString& v) { return v.size() > 20 ? v.left(20) + QStringLiteral("…") : v; }
QString zitat(const QString& v)
{
    // An empty value is shown as the word leer without quotes, so it differs from a field that
    // really holds that word, which is quoted.
    return v.isEmpty() ? QStringLiteral("leer") : QStringLiteral("\"") + kurz(v) + QStringLiteral("\"");
}

// One line of a reading, with what is needed to find it in the other two. The key is unique within
// its reading, while name is shared by namesakes and groups them.
struct Zeile {
    QString key;
    QString name; // the key's name part (a namesake's key counts on after it)
    QString wer; // as the question names it
    QStringList f;
    // The way back to the raw line, since f is trimmed. zusammen uses it to fetch the untouched
    // text from the save.
    int zeile = 0; // its index in the lines
};

// The student lines by key (the name, any letter case; a namesake counted on; a line without a
// name by what it holds), in file order; a line without a name and without data is none.
QVector<Zeile> zeilenVon(const QStringList& lines, const Felder& felder)
{
    QVector<Zeile> out;
    QHash<QString, int> gesehen;
    // Starts behind the header lines, which are compared by their position and not by key.
    for (int r = felder.kopfZeilen; r < lines.size(); ++r) {
        Zeile z;
        z.zeile = r;
        z.f = teile(lines[r]);
        const QString name = z.f.value(0);
        if (name.isEmpty()) {
            QStringList held;
            for (const QString& x : std::as_const(z.f))
                if (!x.isEmpty())
                    held << kurz(x);
            if (held.isEmpty())
                continue;
            // The prefix keeps such a key apart from a name and is what namensvetternZuordnen
            // looks for. As the content is the key, a change in any field makes it count as one
            // line gone and another one new.
            z.key = QStringLiteral("\x1f") + z.f.join(u';');
            z.wer = QStringLiteral("Zeile ohne Namen (%1)").arg(held.mid(0, 4).join(QStringLiteral(", ")));
        } else {
            z.key = name.toLower();
            z.wer = felder.schueler ? felder.schueler(name) : name;
        }
        z.name = z.key;
        // The first line with a name keeps the plain key and later ones get a number: "Anna;1" and
        // "anna;2" become anna and anna#1. z.name was set before this, so it stays anna for both.
        const int n = gesehen[z.key]++;
        if (n > 0)
            z.key += QStringLiteral("#%1").arg(n);
        out << z;
    }
    return out;
}

// How alike two lines are: their fields that hold the same.
int gleicheFelder(const QStringList& a, const QStringList& b)
{
    int n = 0;
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        n += a[i] == b[i] ? 1 : 0;
    return n;
}

// Namesakes of x (the lines now, or the save's) whose count differs from that in gelesen: each
// takes the key of the line read it stands for, in file order, the most alike (so the one of two
// another program removed is the one missing, not the other changed); one more is a new line.
void namensvetternZuordnen(const QVector<Zeile>& gelesen, QVector<Zeile>& x)
{
    QHash<QString, QVector<int>> inG, inX;
    for (int i = 0; i < gelesen.size(); ++i)
        inG[gelesen[i].name] << i;
    for (int i = 0; i < x.size(); ++i)
        inX[x[i].name] << i;
    for (auto it = inX.cbegin(); it != inX.cend(); ++it) {
        const QVector<int>& b = it.value();
        const QVector<int> a = inG.value(it.key());
        // With equal counts the numbering by file order already pairs the lines. Lines without a
        // name that share a group hold the same fields, so there is nothing to choose between
        // them.
        if (a.isEmpty() || a.size() == b.size() || it.key().startsWith(u'\x1f'))
            continue;
        // best order-keeping pairing of a (read) and b (x), by fields alike
        const int m = int(a.size()), k = int(b.size());
        // f[i][j] is the best score for the first i lines read and the first j lines of x; row and
        // column 0 mean no lines and stay 0. The extra 1 for each pair makes a pairing worth more
        // than none, even if no field is alike. In the example above f[1][1] is 2 (1 plus the
        // name) and f[2][1] is 3 (1 plus both fields).
        QVector<QVector<int>> f(m + 1, QVector<int>(k + 1, 0));
        for (int i = 1; i <= m; ++i)
            for (int j = 1; j <= k; ++j)
                f[i][j] = std::max({ f[i - 1][j], f[i][j - 1],
                    f[i - 1][j - 1] + 1 + gleicheFelder(gelesen[a[i - 1]].f, x[b[j - 1]].f) });
        QVector<QString> keys(k);
        // Walks back from the full table to find the pairs that made the best score. On a tie the
        // line read is skipped first, so of two equally good lines the earlier one is taken.
        for (int i = m, j = k; i > 0 && j > 0;) {
            if (f[i][j] == f[i - 1][j])
                --i;
            else if (f[i][j] == f[i][j - 1])
                --j;
            else {
                keys[j - 1] = gelesen[a[i - 1]].key;
                --i;
                --j;
            }
        }
        // What found no partner gets a key with #neu, which cannot meet the plain numbers of
        // zeilenVon, so the line is not taken for one of those read.
        for (int j = 0; j < k; ++j)
            x[b[j]].key = keys[j].isEmpty() ? it.key() + QStringLiteral("#neu%1").arg(j) : keys[j];
    }
}

// The lines of all three readings in the order of one of them.
QStringList reihenfolge(const QVector<Zeile>& z, const QHash<QString, int>& a, const QHash<QString, int>& b)
{
    QStringList out;
    for (const Zeile& x : z)
        if (a.contains(x.key) && b.contains(x.key))
            out << x.key;
    return out;
}

// The other side put the lines in another order, which the save would not keep: one line naming
// the first two lines it swapped, with the order "Ersetzen" writes.
QString reihenfolgeText(const QVector<Zeile>& r, const QVector<Zeile>& n, const QVector<Zeile>& s,
    const QHash<QString, int>& inR, const QHash<QString, int>& inN, const QHash<QString, int>& inS)
{
    const QStringList ro = reihenfolge(r, inN, inS), no = reihenfolge(n, inR, inS), so = reihenfolge(s, inR, inN);
    // No report if the file kept the order that was read, or if the save writes the file's order
    // anyway.
    if (no == ro || no == so)
        return {};
    // The first place where the orders part names the pair. Read A, B, C, now B, A, C and saved A,
    // B, C gives B before A in the file and A before B again after replacing.
    int i = 0;
    while (i < no.size() && no[i] == so.value(i))
        ++i;
    if (i >= no.size())
        return {};
    const QString vorn = n[inN.value(no[i])].wer, sonst = s[inS.value(so.value(i))].wer;
    // A single arg call fills in the four values at once, so a name that contains %1 or the like
    // is not replaced in turn.
    return QStringLiteral("Reihenfolge der Zeilen: in der Datei \"%1\" vor \"%2\"; beim Ersetzen %3\"%2\" vor "
                          "\"%1\"%4")
        .arg(vorn, sonst, so == ro ? QStringLiteral("wieder ") : QString(),
            so == ro ? QString() : QStringLiteral(" wie in diesem Fenster"));
}

// Falls back on a number counted from 1 if there is no naming function or it gives an empty name;
// the index i itself counts from 0.
QString feldName(const Felder& felder, int i)
{
    const QString n = felder.feld ? felder.feld(i) : QString();
    return n.isEmpty() ? QStringLiteral("Feld %1").arg(i + 1) : n;
}

QString kopfName(const Felder& felder, int z, int i)
{
    const QString n = felder.kopf ? felder.kopf(z, i) : QString();
    return n.isEmpty() ? QStringLiteral("Feld %1").arg(i + 1) : n;
}

// One field: read r, now n, saved s. Known: the other side changed r into n; else the file
// holds n where the save writes s.
QString feldText(bool bekannt, const QString& r, const QString& n, const QString& s)
{
    if (!bekannt)
        return QStringLiteral("in der Datei %1; beim Ersetzen %2").arg(zitat(n), zitat(s));
    const QString was = n.isEmpty() ? QStringLiteral("in der Datei geleert (war %1)").arg(zitat(r))
        : r.isEmpty()               ? QStringLiteral("in der Datei neu %1").arg(zitat(n))
                                    : QStringLiteral("in der Datei %1 statt %2").arg(zitat(n), zitat(r));
    const QString ersetzt = s == r ? QStringLiteral("beim Ersetzen wieder %1").arg(zitat(s))
                                   : QStringLiteral("beim Ersetzen %1 wie in diesem Fenster").arg(zitat(s));
    return was + QStringLiteral("; ") + ersetzt;
}

// The fields of one line (its meanings by name(i)) the other side changed and the save undoes.
void felderVergleichen(bool bekannt, const QStringList& r, const QStringList& n,
    const QStringList& s, int von, const QString& wer, const std::function<QString(int)>& name,
    QStringList& out)
{
    const int bis = std::max({ r.size(), n.size(), s.size() });
    for (int i = von; i < bis; ++i) {
        // value gives an empty string past the end, so a missing trailing field equals an empty
        // one and lines of different length can be compared.
        const QString rv = r.value(i), nv = n.value(i), sv = s.value(i);
        // With a known earlier reading, a field counts if the file changed it and the save would
        // write something else. Without one, nobody can tell who changed it, so only a value
        // present in the file that the save would overwrite counts.
        const bool anders = bekannt ? rv != nv && sv != nv : !nv.isEmpty() && nv != sv;
        if (anders)
            out << QStringLiteral("%1, %2: %3").arg(wer, name(i), feldText(bekannt, rv, nv, sv));
    }
}
// Brings a text into the form in which it is compared: no byte order mark, no white space at line
// ends and no empty lines at the end. Spaces at the start of a line stay and do count as a
// difference.
QStringList inhalt(const QString& text)
{
    QString t = text;
    if (t.startsWith(QChar(0xFEFF)))
        t.remove(0, 1);
    QStringList l = FileIO::splitLines(t);
    for (QString& x : l) {
        qsizetype e = x.size();
        while (e > 0 && x.at(e - 1).isSpace())
            --e;
        x.truncate(e);
    }
    while (!l.isEmpty() && l.constLast().isEmpty())
        l.removeLast();
    return l;
}

QString zeileKurz(const QString& v)
{
    const QString t = v.trimmed();
    return QStringLiteral("\"") + (t.size() > 40 ? t.left(40) + QStringLiteral("…") : t) + QStringLiteral("\"");
}

// a minus b, counting repeats
QStringList ohne(const QStringList& a, const QStringList& b)
{
    QHash<QString, int> n;
    for (const QString& x : b)
        ++n[x];
    QStringList out;
    for (const QString& x : a) {
        int& k = n[x];
        if (k > 0)
            --k;
        else
            out << x;
    }
    return out;
}

// At most MaxZeilen entries plus one that counts the rest, so 17 changes become 15 lines and a
// note about 2 more.
QStringList begrenzt(QStringList out)
{
    if (out.size() > MaxZeilen) {
        const int mehr = int(out.size()) - MaxZeilen;
        out = out.mid(0, MaxZeilen);
        out << (mehr == 1 ? QStringLiteral("… und eine weitere Änderung")
                          : QStringLiteral("… und %1 weitere Änderungen").arg(mehr));
    }
    return out;
}

// The line with field i set to v (fields added up to it).
QString mitFeld(const QString& line, int i, const QString& v)
{
    QStringList f = line.split(u';');
    while (f.size() <= i)
        f << QString();
    f[i] = v;
    return f.join(u';');
}

// Both sides' changes of one line: the file's line now (raw n) with each field the window changed
// (read r, saved s, raw save line sRoh) written onto it; a field both changed differently is
// named and taken from the side vorrang gives.
QString feldweise(const QStringList& r, const QString& nRoh, const QString& sRoh, const QString& wer,
    const std::function<QString(int)>& name, const Vorrang& vorrang, QStringList& beide)
{
    const QStringList n = teile(nRoh), s = teile(sRoh), sf = sRoh.split(u';');
    QString out = nRoh;
    const int bis = std::max({ r.size(), n.size(), s.size() });
    // Starts at 0, so a name whose letter case the window changed is taken over too.
    for (int i = 0; i < bis; ++i) {
        const QString rv = r.value(i), nv = n.value(i), sv = s.value(i);
        if (sv == rv || sv == nv)
            continue; // the window left it, or both wrote the same
        if (nv != rv) {
            beide << QStringLiteral("%1, %2: in der Datei %3, in diesem Fenster %4")
                         .arg(wer, name(i), zitat(nv), zitat(sv));
            // The text was appended just above, since fuer looks at the last entry. It is appended
            // whichever side wins, so the list of conflicts does not depend on vorrang.
            if (vorrang.fuer(beide) == Vorrang::Seite::Datei)
                continue;
        }
        out = mitFeld(out, i, sf.value(i));
    }
    return out;
}

// The meanings of the fields in which two lines differ.
QStringList andereFelder(const QStringList& a, const QStringList& b, const std::function<QString(int)>& name)
{
    QStringList out;
    for (int i = 1; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            out << name(i);
    return out;
}
} // namespace

QString alsText(const QByteArray& bytes)
{
    const Encodings::ListText t = Encodings::decodeList(bytes);
    // If the decoder refuses the bytes they are read as UTF-8 all the same, so that there is some
    // text to compare and to show.
    return t.refused() ? QString::fromUtf8(bytes) : t.text;
}

// Compares whole lines, without fields or keys, and names no blank lines. Without an earlier text
// it lists what only the file holds; with one, it lists only what the other side did and the save
// would undo.
QStringList textAenderungen(const std::optional<QString>& vorher, const QString& jetzt, const QString& save)
{
    const QStringList n = inhalt(jetzt), s = inhalt(save);
    QStringList out;
    if (!vorher) {
        for (const QString& x : ohne(n, s))
            if (!x.trimmed().isEmpty())
                out << QStringLiteral("Zeile nur in der Datei: %1; beim Ersetzen fehlt sie").arg(zeileKurz(x));
        // The texts differ although the file has no filled line of its own, for example if only
        // the order differs or the save has more lines. One entry shows the start of the file's
        // text instead.
        if (out.isEmpty() && n != s)
            out << QStringLiteral("Text in der Datei: %1; beim Ersetzen steht der Text dieses Fensters darin")
                       .arg(zeileKurz(n.join(u' ')));
        return begrenzt(out);
    }
    const QStringList r = inhalt(*vorher);
    if (n == r || n == s)
        return {};
    // Lines the save writes too are taken off as well, since replacing does not lose them.
    for (const QString& x : ohne(ohne(n, r), s))
        if (!x.trimmed().isEmpty())
            out << QStringLiteral("Zeile in der Datei neu: %1; beim Ersetzen fehlt sie wieder").arg(zeileKurz(x));
    const QStringList weg = ohne(r, n);
    // A deleted line matters only if the save would bring it back. Read a, b, now a and saved a, b
    // names b.
    for (const QString& x : weg)
        if (!x.trimmed().isEmpty() && s.contains(x))
            out << QStringLiteral("Zeile aus der Datei gelöscht: %1; beim Ersetzen steht sie wieder darin")
                       .arg(zeileKurz(x));
    // the same lines in another order
    if (out.isEmpty() && ohne(n, r).isEmpty() && ohne(r, n).isEmpty())
        out << QStringLiteral("Text in der Datei geändert: %1; beim Ersetzen steht der Text dieses Fensters darin")
                   .arg(zeileKurz(n.join(u' ')));
    return begrenzt(out);
}

// The bool has no name because it only tells the two overloads apart: the other three parameters
// have the same types, but here the second string is a path and not the text.
QStringList textAenderungen(const std::optional<QString>& vorher, const QString& target, const QString& save,
    bool)
{
    bool ok = false;
    const QByteArray bytes = FileIO::readBytes(target, &ok);
    if (!ok)
        return { QStringLiteral("Die Datei kann nicht gelesen werden.") };
    return textAenderungen(vorher, alsText(bytes), save);
}

QStringList fremdeAenderungen(const QStringList& vorher, const QStringList& jetzt,
    const QStringList& save, const Felder& felder)
{
    const bool bekannt = !vorher.isEmpty();
    // Without an earlier reading the save takes its place as the reference, so the matching of
    // namesakes below works the same way; bekannt then decides what is reported and how it is
    // worded.
    const QStringList& gelesen = bekannt ? vorher : save;
    QStringList out;
    // Header fields.
    const QString kopfWer = !felder.kopfWer.isEmpty() ? felder.kopfWer
        : felder.kopfZeilen == 1                    ? QStringLiteral("Kopfzeile")
                                                    : QStringLiteral("Kopf");
    for (int z = 0; z < felder.kopfZeilen; ++z)
        felderVergleichen(bekannt, teile(gelesen.value(z)), teile(jetzt.value(z)), teile(save.value(z)), 0,
            kopfWer, [&](int i) { return kopfName(felder, z, i); }, out);
    // Students by name.
    const QVector<Zeile> r = zeilenVon(gelesen, felder);
    // Not const, because the next two calls rewrite the keys. Both are matched against the same
    // reading r, which lets n and s meet under the same keys.
    QVector<Zeile> n = zeilenVon(jetzt, felder), s = zeilenVon(save, felder);
    namensvetternZuordnen(r, n);
    namensvetternZuordnen(r, s);
    // Indexes from key to position, built only after the namesakes have their final keys; an index
    // made earlier would point to the wrong lines.
    QHash<QString, int> inR, inN, inS;
    for (int i = 0; i < r.size(); ++i)
        inR.insert(r[i].key, i);
    for (int i = 0; i < n.size(); ++i)
        inN.insert(n[i].key, i);
    for (int i = 0; i < s.size(); ++i)
        inS.insert(s[i].key, i);
    const auto name = [&](int i) { return feldName(felder, i); };
    if (const QString o = reihenfolgeText(r, n, s, inR, inN, inS); !o.isEmpty())
        out << o;
    for (const Zeile& z : n) {
        const auto ri = inR.constFind(z.key);
        const auto si = inS.constFind(z.key);
        if (si != inS.constEnd()) {
            felderVergleichen(bekannt, ri != inR.constEnd() ? r[*ri].f : QStringList(), z.f, s[*si].f, 1,
                z.wer, name, out);
        } else if (ri == inR.constEnd()) {
            // Neither the save nor the earlier reading has this line, so it came from the other
            // side and replacing would drop it.
            out << (bekannt ? QStringLiteral("%1: in der Datei neu; beim Ersetzen fehlt die Zeile wieder")
                            : QStringLiteral("%1: nur in der Datei; beim Ersetzen fehlt die Zeile"))
                       .arg(z.wer);
        } else if (bekannt) {
            // the window dropped the student the other side changed
            QStringList geaendert;
            const QStringList& rf = r[*ri].f;
            for (int i = 1; i < std::max(rf.size(), z.f.size()); ++i)
                if (rf.value(i) != z.f.value(i))
                    geaendert << name(i);
            // A line that the window dropped and the file left unchanged is not named: its removal
            // is the window's own doing and undoes nothing.
            if (!geaendert.isEmpty())
                out << QStringLiteral("%1: in der Datei geändert (%2); beim Ersetzen fehlt die Zeile")
                           .arg(z.wer, geaendert.join(QStringLiteral(", ")));
        }
    }
    // Asked only with a known earlier reading. A line that the window removed as well is no loss
    // and stays unnamed.
    if (bekannt)
        for (const Zeile& z : r)
            if (!inN.contains(z.key) && inS.contains(z.key))
                out << QStringLiteral("%1: aus der Datei gelöscht; beim Ersetzen steht die Zeile wieder darin")
                           .arg(z.wer);
    return begrenzt(out);
}

QStringList fremdeAenderungen(const QString& file, const QByteArray& vorher, const QByteArray& save,
    const std::function<bool(const QByteArray&)>& istListe, const Felder& felder, const QString& keineListe)
{
    bool ok = false;
    const QByteArray bytes = FileIO::readBytes(file, &ok);
    if (!ok || !istListe(bytes))
        return { keineListe };
    const bool bekannt = !vorher.isEmpty() && istListe(vorher);
    const QStringList s = ListFile::lines(save);
    // Without a usable earlier reading the save itself is passed as such. If it has lines, the
    // function above then treats each difference from it as the file's change, including emptied
    // fields and missing lines.
    return fremdeAenderungen(bekannt ? ListFile::lines(vorher) : s, ListFile::lines(bytes), s, felder);
}

// The result follows the file's lines and their order, and the window's changes are written into
// them. The conflict texts in beide come out the same for any vorrang, so one run can collect them
// for the question and a second one can apply the answers.
Zusammen zusammen(const QStringList& vorher, const QStringList& jetzt, const QStringList& save,
    const Felder& felder, const Vorrang& vorrang)
{
    Zusammen out;
    const QString kopfWer = !felder.kopfWer.isEmpty() ? felder.kopfWer
        : felder.kopfZeilen == 1                    ? QStringLiteral("Kopfzeile")
                                                    : QStringLiteral("Kopf");
    for (int z = 0; z < felder.kopfZeilen; ++z)
        out.zeilen << feldweise(teile(vorher.value(z)), jetzt.value(z), save.value(z), kopfWer,
            [&](int i) { return kopfName(felder, z, i); }, vorrang, out.beide);
    const auto name = [&](int i) { return feldName(felder, i); };
    const QVector<Zeile> r = zeilenVon(vorher, felder);
    QVector<Zeile> n = zeilenVon(jetzt, felder), s = zeilenVon(save, felder);
    namensvetternZuordnen(r, n);
    namensvetternZuordnen(r, s);
    // anZeile leads from a line index in jetzt to the entry in n. Lines that zeilenVon left out
    // have no entry there, which is how the loop below recognises them.
    QHash<QString, int> inR, inN, inS, anZeile;
    for (int i = 0; i < r.size(); ++i)
        inR.insert(r[i].key, i);
    for (int i = 0; i < n.size(); ++i) {
        inN.insert(n[i].key, i);
        anZeile.insert(QString::number(n[i].zeile), i);
    }
    for (int i = 0; i < s.size(); ++i)
        inS.insert(s[i].key, i);
    // The file's lines in its order, each with the window's changes.
    for (int l = felder.kopfZeilen; l < jetzt.size(); ++l) {
        const auto ni = anZeile.constFind(QString::number(l));
        if (ni == anZeile.constEnd()) {
            out.zeilen << jetzt[l]; // a blank line
            continue;
        }
        const Zeile& z = n[*ni];
        const auto ri = inR.constFind(z.key);
        const auto si = inS.constFind(z.key);
        if (si != inS.constEnd()) {
            // If both sides added the same name there is no line read, and the empty list makes
            // the differing fields conflicts of their own.
            out.zeilen << feldweise(ri != inR.constEnd() ? r[*ri].f : QStringList(), jetzt[l],
                save[s[*si].zeile], z.wer, name, vorrang, out.beide);
        } else if (ri == inR.constEnd()) {
            out.zeilen << jetzt[l]; // the other side added it
        } else {
            // the window removed the student; the other side may have changed him
            const QStringList geaendert = andereFelder(r[*ri].f, z.f, name);
            // The file still has the line as it was read, so the window's removal holds and
            // nothing is written for it.
            if (geaendert.isEmpty())
                continue;
            out.beide << QStringLiteral("%1: in diesem Fenster entfernt, in der Datei geändert (%2)")
                             .arg(z.wer, geaendert.join(QStringLiteral(", ")));
            // If the window wins, the line stays out, in line with its removal there.
            if (vorrang.fuer(out.beide) == Vorrang::Seite::Datei)
                out.zeilen << jetzt[l];
        }
    }
    // The students the window holds and the file does not, before the blank lines at its end.
    qsizetype ende = out.zeilen.size();
    // Stops at the header, so a blank header line is never passed over and no student can land in
    // front of it.
    while (ende > felder.kopfZeilen && out.zeilen[ende - 1].trimmed().isEmpty())
        --ende;
    QStringList dazu;
    for (const Zeile& z : s) {
        if (inN.contains(z.key))
            continue;
        const auto ri = inR.constFind(z.key);
        if (ri == inR.constEnd()) {
            dazu << save[z.zeile]; // the window added it
            continue;
        }
        // the other side removed the student; the window may have changed him
        const QStringList geaendert = andereFelder(r[*ri].f, z.f, name);
        // The window did not touch the line, so the removal in the file stands and the line is not
        // brought back.
        if (geaendert.isEmpty())
            continue;
        out.beide << QStringLiteral("%1: aus der Datei gelöscht, in diesem Fenster geändert (%2)")
                         .arg(z.wer, geaendert.join(QStringLiteral(", ")));
        if (vorrang.fuer(out.beide) == Vorrang::Seite::Fenster)
            dazu << save[z.zeile];
    }
    // Counting i onto ende keeps the save's order. With header, A and one blank line, ende is 2,
    // and B and C go in at 2 and 3, before the blank line.
    for (qsizetype i = 0; i < dazu.size(); ++i)
        out.zeilen.insert(ende + i, dazu[i]);
    return out;
}

// Sums up what the window itself changed since reading, without looking at the file. Student
// changes are grouped by field, so one entry names a field and who changed there.
QStringList eigeneAenderungen(const QStringList& vorher, const QStringList& save, const Felder& felder)
{
    QStringList out;
    const auto zusammenfassen = [&](const QString& feld, const QStringList& wer) {
        // Up to three names are written out, separated by semicolons; from four on only their
        // number is given.
        out << QStringLiteral("%1: %2").arg(feld,
            wer.size() > 3 ? QStringLiteral("%1 Schüler").arg(wer.size()) : wer.join(QStringLiteral("; ")));
    };
    // Header fields.
    const QString kopfWer = !felder.kopfWer.isEmpty() ? felder.kopfWer
        : felder.kopfZeilen == 1                    ? QStringLiteral("Kopfzeile")
                                                    : QStringLiteral("Kopf");
    for (int z = 0; z < felder.kopfZeilen; ++z) {
        const QStringList r = teile(vorher.value(z)), s = teile(save.value(z));
        for (int i = 0; i < std::max(r.size(), s.size()); ++i)
            if (r.value(i) != s.value(i))
                out << QStringLiteral("%1, %2").arg(kopfWer, kopfName(felder, z, i));
    }
    // Students, by field: who changed there, in the window's order.
    const QVector<Zeile> r = zeilenVon(vorher, felder);
    QVector<Zeile> s = zeilenVon(save, felder);
    namensvetternZuordnen(r, s);
    QHash<QString, int> inR, inS;
    for (int i = 0; i < r.size(); ++i)
        inR.insert(r[i].key, i);
    for (int i = 0; i < s.size(); ++i)
        inS.insert(s[i].key, i);
    // QHash has no fixed order, so felderFolge remembers in which order the fields first turned
    // up.
    QStringList felderFolge, neu, weg;
    QHash<QString, QStringList> proFeld;
    for (const Zeile& z : s) {
        const auto ri = inR.constFind(z.key);
        if (ri == inR.constEnd()) {
            neu << z.wer;
            continue;
        }
        for (const QString& f : andereFelder(r[*ri].f, z.f, [&](int i) { return feldName(felder, i); })) {
            if (!proFeld.contains(f))
                felderFolge << f;
            proFeld[f] << z.wer;
        }
    }
    for (const Zeile& z : r)
        if (!inS.contains(z.key))
            weg << z.wer;
    for (const QString& f : std::as_const(felderFolge))
        zusammenfassen(f, proFeld.value(f));
    if (!neu.isEmpty())
        zusammenfassen(QStringLiteral("neu"), neu);
    if (!weg.isEmpty())
        zusammenfassen(QStringLiteral("entfernt"), weg);
    return begrenzt(out);
}

// Offers the choice between merging and replacing. The extra buttons for the file's side and for
// single picks appear only if both sides changed the same thing, because otherwise a merge has
// nothing to decide.
Wahl frageBeide(const QString& frage, const QString& target, const QStringList& aenderungen,
    const QStringList& beide, const QString& was)
{
    QString text = QStringLiteral("Seit dieses Fenster %1 gelesen hat, wurde in der Datei geändert:\n%2\n")
                       .arg(was.isEmpty() ? QStringLiteral("die Liste") : was, aenderungen.join(u'\n'));
    QStringList knoepfe;
    if (beide.isEmpty()) {
        text += QStringLiteral("Mit \"Beides behalten\" kommen die Änderungen dieses Fensters in die Datei, "
                               "wie sie jetzt ist, und diese Änderungen bleiben.\n");
        knoepfe << QStringLiteral("Beides behalten");
    } else {
        text += QStringLiteral("Beide Seiten haben geändert:\n%1\n"
                               "Mit \"Beides behalten\" kommen die Änderungen dieses Fensters in die Datei, "
                               "wie sie jetzt ist, und die übrigen Änderungen der Datei bleiben; was beide "
                               "Seiten geändert haben, steht dann so darin wie in diesem Fenster, mit "
                               "\"Wie in der Datei\" so wie in der Datei. Mit \"Einzeln wählen\" "
                               "wählen Sie für jede dieser Änderungen selbst.\n")
                    .arg(beide.join(u'\n'));
        knoepfe << QStringLiteral("Beides behalten") << QStringLiteral("Wie in der Datei")
                << QStringLiteral("Einzeln wählen");
    }
    text += QStringLiteral("Mit \"Ersetzen\" steht darin nur, was dieses Fenster zeigt.\n"
                           "Mit \"Abbrechen\" bleibt die Datei, wie sie ist.\n%1")
                .arg(QDir::toNativeSeparators(target));
    knoepfe << QStringLiteral("Ersetzen") << QStringLiteral("Abbrechen");
    // The answer is compared with the button texts below, so a label changed in one place has to
    // change in the other too.
    const QString a = Dialogs::ask(frage, text, knoepfe, 0, int(knoepfe.size()) - 1);
    if (a == QLatin1String("Beides behalten"))
        return { Antwort::Beide, Vorrang::Fenster };
    if (a == QLatin1String("Wie in der Datei"))
        return { Antwort::Beide, Vorrang::Datei };
    // The umlaut is why this is a QStringLiteral: a QLatin1String would take the two UTF-8 bytes
    // of ä as two characters and never match.
    if (a == QStringLiteral("Einzeln wählen")) {
        // each field both changed in turn; Escape cancels the whole save
        Wahl w { Antwort::Beide, Vorrang::Fenster };
        // Picks are appended in the order of beide, which fuer relies on if two conflicts have the
        // same text. Any other answer drops the picks made so far, so no half-answered merge gets
        // through.
        for (qsizetype i = 0; i < beide.size(); ++i) {
            const QString e = Dialogs::ask(
                QStringLiteral("Beide Seiten haben geändert (%1 von %2). Was soll in der Datei stehen?")
                    .arg(i + 1)
                    .arg(beide.size()),
                QStringLiteral("%1\nMit \"Abbrechen\" bleibt die Datei, wie sie ist.\n%2")
                    .arg(beide[i], QDir::toNativeSeparators(target)),
                { QStringLiteral("Wie in diesem Fenster"), QStringLiteral("Wie in der Datei"),
                    QStringLiteral("Abbrechen") },
                0, 2);
            if (e == QLatin1String("Wie in diesem Fenster"))
                w.vorrang.einzeln.append({ beide[i], Vorrang::Seite::Fenster });
            else if (e == QLatin1String("Wie in der Datei"))
                w.vorrang.einzeln.append({ beide[i], Vorrang::Seite::Datei });
            else
                return {};
        }
        return w;
    }
    if (a == QLatin1String("Ersetzen"))
        return { Antwort::Ersetzen, Vorrang::Fenster };
    return {};
}

// Yes or no only, for cases in which no merge is offered. Anything but the answer Ersetzen counts
// as no.
bool askNaming(const QString& frage, const QString& target, const QStringList& aenderungen, bool bekannt,
    const QString& was)
{
    const QString kopf = bekannt
        ? QStringLiteral("Seit dieses Fenster %1 gelesen hat, wurde in der Datei geändert:")
              .arg(was.isEmpty() ? QStringLiteral("die Liste") : was)
        : QStringLiteral("In der Datei steht anderes, als dieses Fenster sichert:");
    return Dialogs::ask(frage,
               QStringLiteral("%1\n%2\nMit \"Abbrechen\" bleibt die Datei, wie sie ist.\n%3")
                   .arg(kopf, aenderungen.join(u'\n'), QDir::toNativeSeparators(target)),
               { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1)
        == QLatin1String("Ersetzen");
}

bool mayReplaceChanged(const QString& target, const std::function<QStringList()>& aenderungen,
    const QString& was)
{
    // The checks for a missing file come first, so aenderungen, which may have to read the file,
    // is called only when there is one.
    if (SaveCheck::gone(target))
        return SaveCheck::mayWriteAnew(target);
    if (!QFileInfo::exists(target))
        return Dialogs::ask(SaveCheck::changedQuestion(target),
                   QStringLiteral("Mit \"Abbrechen\" bleibt alles, wie es ist.\n%1")
                       .arg(QDir::toNativeSeparators(target)),
                   { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1)
            == QLatin1String("Ersetzen");
    const QStringList l = aenderungen();
    // An empty list means that replacing undoes nothing that could be named, so no question is
    // asked.
    return l.isEmpty() || askNaming(SaveCheck::changedQuestion(target), target, l, true, was);
}

bool mayWrite(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const std::function<QStringList()>& aenderungen, const QString& was)
{
    // The question that names the changes needs a stamp that belongs to this very target and a
    // file that differs from it; other cases are left to SaveCheck.
    if (read.isFile(target) && !read.unchanged())
        return mayReplaceChanged(target, aenderungen, was);
    return SaveCheck::mayWrite(target, read, how);
}

// Ueber holds the lines to write and whether they were merged. With false they are the save as it
// was passed in.
std::optional<Ueber> ueberGeaendert(const QString& target, const QStringList& vorher,
    const std::optional<QStringList>& jetzt, const QStringList& save, const Felder& felder,
    const std::function<QStringList()>& aenderungen, const QString& was)
{
    // A merge needs both the file's current lines and an earlier reading to tell who changed what.
    // If either is missing, replacing or leaving the file is the only choice.
    if (!jetzt || vorher.isEmpty()) {
        if (!mayReplaceChanged(target, aenderungen, was))
            return std::nullopt;
        return Ueber { save, false };
    }
    const QStringList l = fremdeAenderungen(vorher, *jetzt, save, felder);
    // The file did change, but the save undoes none of it, so it can be written without a
    // question.
    if (l.isEmpty())
        return Ueber { save, false };
    // A trial run for its conflict texts alone; its lines are dropped. The merge that counts is
    // made below with the side or the picks the user chose, and meets the same conflicts in the
    // same order.
    const QStringList beide = zusammen(vorher, *jetzt, save, felder, Vorrang::Fenster).beide;
    const Wahl w = frageBeide(SaveCheck::changedQuestion(target), target, l, beide, was);
    switch (w.antwort) {
    case Antwort::Beide: return Ueber { zusammen(vorher, *jetzt, save, felder, w.vorrang).zeilen, true };
    case Antwort::Ersetzen: return Ueber { save, false };
    case Antwort::Abbrechen: break;
    }
    return std::nullopt;
}

std::optional<Ueber> ueberGeaendert(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const QStringList& vorher, const std::function<std::optional<QStringList>()>& jetzt, const QStringList& save,
    const Felder& felder, const std::function<QStringList()>& aenderungen, const QString& was)
{
    // For another target or an unchanged file there is nothing to merge, and jetzt is not called
    // at all.
    if (!read.isFile(target) || read.unchanged()) {
        if (!mayWrite(target, read, how, aenderungen, was))
            return std::nullopt;
        return Ueber { save, false };
    }
    return ueberGeaendert(target, vorher, jetzt(), save, felder, aenderungen, was);
}

QStringList fremdeAenderungenJetzt(const std::optional<QStringList>& jetzt, const QStringList& vorher,
    const QStringList& save, const Felder& felder, const QString& keineListe)
{
    if (!jetzt)
        return { keineListe };
    return fremdeAenderungen(vorher, *jetzt, save, felder);
}

std::optional<Ueber> ueberGeaendert(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const QStringList& vorher, const std::function<std::optional<QStringList>()>& jetzt, const QStringList& save,
    const Felder& felder, const QString& keineListe, const QString& was)
{
    // read once, and only where a question needs it
    std::optional<std::optional<QStringList>> gelesen;
    // Captures by reference, so the copies that std::function makes share the one reading. The
    // list of changes and the merge then speak about the same state of the file.
    const auto lies = [&]() -> const std::optional<QStringList>& {
        if (!gelesen)
            gelesen = jetzt();
        return *gelesen;
    };
    // The lambda in place of keineListe selects the overload above that takes the changes as a
    // function.
    return ueberGeaendert(target, read, how, vorher, lies, save, felder,
        [&] { return fremdeAenderungenJetzt(lies(), vorher, save, felder, keineListe); }, was);
}

// Writes merged lines in the manner of the bytes in wie: same line end, same byte order mark, and
// a line end after the last line only if wie had one there. If lineEndOf finds none, "\n" is used,
// also after the last line. An empty list gets no line end.
QByteArray alsBytes(const QStringList& lines, const QByteArray& wie)
{
    const QString ende = KeptList::lineEndOf(wie);
    const QString nl = ende.isEmpty() ? QStringLiteral("\n") : ende;
    QString t = lines.join(nl);
    if (!lines.isEmpty() && (ende.isEmpty() || wie.endsWith('\n') || wie.endsWith('\r')))
        t += nl;
    const QByteArray bom("\xEF\xBB\xBF");
    return (wie.startsWith(bom) ? bom : QByteArray()) + t.toUtf8();
}

std::optional<UeberBytes> ueberGeaendert(const QString& target, const QByteArray& vorher, const QByteArray& save,
    const std::function<bool(const QByteArray&)>& istListe, const Felder& felder, const QString& keineListe,
    const QString& was)
{
    bool ok = false;
    // For a missing file ok stays false, so zeilen below is empty and the question without a merge
    // follows.
    const QByteArray jetzt = QFileInfo::exists(target) ? FileIO::readBytes(target, &ok) : QByteArray();
    const std::optional<QStringList> zeilen
        = ok && istListe(jetzt) ? std::optional<QStringList>(ListFile::lines(jetzt)) : std::nullopt;
    // An earlier reading that is no list counts as none, which also rules out a merge.
    const QStringList gelesen = !vorher.isEmpty() && istListe(vorher) ? ListFile::lines(vorher) : QStringList();
    const std::optional<Ueber> u = ueberGeaendert(target, gelesen, zeilen, ListFile::lines(save), felder,
        [&] { return fremdeAenderungen(target, vorher, save, istListe, felder, keineListe); }, was);
    if (!u)
        return std::nullopt;
    // Not merged means that the caller's own bytes go out unchanged, not rebuilt from lines.
    if (!u->zusammen)
        return UeberBytes { save, false };
    return UeberBytes { alsBytes(u->zeilen, jetzt), true };
}

std::optional<UeberBytes> ueberGeaendert(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const QByteArray& vorher, const QByteArray& save, const std::function<bool(const QByteArray&)>& istListe,
    const Felder& felder, const QString& keineListe, const QString& was)
{
    if (!read.isFile(target) || read.unchanged()) {
        if (!mayWrite(target, read, how,
                [&] { return fremdeAenderungen(target, vorher, save, istListe, felder, keineListe); }, was))
            return std::nullopt;
        return UeberBytes { save, false };
    }
    return ueberGeaendert(target, vorher, save, istListe, felder, keineListe, was);
}

namespace
{
// Line breaks become spaces, so a record of several lines takes up one line in the question.
QString satzKurz(const QString& t)
{
    const QString e = QString(t).replace(u'\n', u' ').trimmed();
    return e.isEmpty() ? QStringLiteral("leer")
                       : QStringLiteral("\"") + (e.size() > 40 ? e.left(40) + QStringLiteral("…") : e) + u'"';
}

// insert replaces an earlier entry, so with a repeated key the last record would win. The
// comparisons below therefore expect unique keys, as zeilenSaetze makes them.
QHash<QString, int> nachKey(const Saetze& s)
{
    QHash<QString, int> out;
    for (int i = 0; i < s.size(); ++i)
        out.insert(s[i].key, i);
    return out;
}
} // namespace

// The same comparison for whole records, which have a key and one text instead of fields. A record
// is named only if the file's text differs both from what was read and from what the save writes.
QStringList fremdeAenderungen(const Saetze& vorher, const Saetze& jetzt, const Saetze& save)
{
    const QHash<QString, int> inR = nachKey(vorher), inS = nachKey(save);
    QStringList out;
    for (const Satz& n : jetzt) {
        const auto ri = inR.constFind(n.key), si = inS.constFind(n.key);
        const bool gelesen = ri != inR.constEnd();
        if (gelesen && vorher[*ri].text == n.text)
            continue; // not the other side's change
        if (si != inS.constEnd() && save[*si].text == n.text)
            continue; // the save writes it so
        if (!gelesen && si == inS.constEnd())
            out << QStringLiteral("%1: in der Datei neu; beim Ersetzen fehlt %2").arg(n.wer, n.er);
        else if (si == inS.constEnd())
            out << QStringLiteral("%1: in der Datei geändert; beim Ersetzen fehlt %2").arg(n.wer, n.er);
        else if (gelesen && save[*si].text == vorher[*ri].text)
            out << QStringLiteral("%1: in der Datei geändert; beim Ersetzen wieder der Text, den dieses Fenster "
                                  "gelesen hat")
                       .arg(n.wer);
        else
            out << QStringLiteral("%1: in der Datei %2; beim Ersetzen %3 wie in diesem Fenster")
                       .arg(n.wer, satzKurz(n.text), satzKurz(save[*si].text));
    }
    // Records missing from the file did not come up in the loop above. They are named only if the
    // save would bring them back.
    const QHash<QString, int> inN = nachKey(jetzt);
    for (const Satz& r : vorher)
        if (!inN.contains(r.key) && inS.contains(r.key))
            out << QStringLiteral("%1: aus der Datei gelöscht; beim Ersetzen steht %2 wieder darin").arg(r.wer, r.er);
    return begrenzt(out);
}

// Keeps the file's order and decides for each record as a whole. If only one side changed it, that
// side's text is taken; if both did so differently, it goes into beide and vorrang decides.
SaetzeZusammen zusammen(const Saetze& vorher, const Saetze& jetzt, const Saetze& save, const Vorrang& vorrang)
{
    const QHash<QString, int> inR = nachKey(vorher), inN = nachKey(jetzt), inS = nachKey(save);
    SaetzeZusammen out;
    const auto beide = [&](const QString& wer, const QString& n, const QString& s) {
        out.beide << QStringLiteral("%1: in der Datei %2, in diesem Fenster %3").arg(wer, n, s);
    };
    for (const Satz& n : jetzt) {
        const auto ri = inR.constFind(n.key), si = inS.constFind(n.key);
        const bool gelesen = ri != inR.constEnd();
        if (si == inS.constEnd()) {
            if (!gelesen) {
                out.saetze << n; // the other side added it
            } else if (vorher[*ri].text != n.text) {
                // the window removed it, the other side changed it
                beide(n.wer, QStringLiteral("geändert"), QStringLiteral("entfernt"));
                if (vorrang.fuer(out.beide) == Vorrang::Seite::Datei)
                    out.saetze << n;
            }
            continue;
        }
        const Satz& s = save[*si];
        const bool fensterGleich = gelesen && s.text == vorher[*ri].text;
        // The window left the record alone or both hold the same text, so the file's record is
        // right in either case.
        if (fensterGleich || s.text == n.text) {
            out.saetze << n;
        } else if (!gelesen || vorher[*ri].text != n.text) {
            beide(n.wer, satzKurz(n.text), satzKurz(s.text));
            out.saetze << (vorrang.fuer(out.beide) == Vorrang::Seite::Datei ? n : s);
        } else {
            out.saetze << s;
        }
    }
    // what the window holds and the file does not: after the record before it in the save
    QString davor;
    for (const Satz& s : save) {
        if (!inN.contains(s.key)) {
            const auto ri = inR.constFind(s.key);
            bool dazu = ri == inR.constEnd(); // the window added it
            if (!dazu && vorher[*ri].text != s.text) {
                // the other side removed it, the window changed it
                beide(s.wer, QStringLiteral("gelöscht"), satzKurz(s.text));
                dazu = vorrang.fuer(out.beide) == Vorrang::Seite::Fenster;
            }
            if (dazu) {
                qsizetype at = 0;
                if (!davor.isEmpty())
                    for (qsizetype i = 0; i < out.saetze.size(); ++i)
                        if (out.saetze[i].key == davor)
                            at = i + 1;
                out.saetze.insert(at, s);
            } else {
                // Skips the update of davor: this record is not in the result, so the next one has
                // to go after the one before it.
                continue;
            }
        }
        davor = s.key;
    }
    return out;
}

// Turns lines into records so that they can be compared and merged like them. Both functions may
// be empty: a line without a key is then known by its own text, and shortened text serves as its
// description. Repeated keys are counted on with #1, #2, which keeps them unique.
Saetze zeilenSaetze(const QStringList& zeilen, const std::function<QString(const QString&)>& key,
    const std::function<QString(const QString&)>& wer, const QString& er)
{
    Saetze out;
    QHash<QString, int> gesehen;
    for (const QString& z : zeilen) {
        QString k = key ? key(z) : QString();
        if (k.isEmpty())
            k = QStringLiteral("\x1f") + z;
        const int n = gesehen[k]++;
        if (n > 0)
            k += QStringLiteral("#%1").arg(n);
        out << Satz { k, wer ? wer(z) : satzKurz(z), z, er };
    }
    return out;
}

// Gives callers the same cleaned lines that textAenderungen compares, so trailing spaces do not
// turn up as changes in a merge.
QStringList textZeilen(const QString& text) { return inhalt(text); }

namespace
{
// For each line of a, the line of b it stays as (-1: none), by the longest common subsequence.
QVector<int> gleicheZeilen(const QStringList& a, const QStringList& b)
{
    const qsizetype m = a.size(), n = b.size();
    // f[i][j] is the length of the longest common subsequence of a from i on and b from j on. The
    // extra row and column of zeros stand for an empty rest, so i + 1 and j + 1 stay within the
    // table. It takes memory for the product of both line counts.
    std::vector<std::vector<int>> f(std::size_t(m + 1), std::vector<int>(std::size_t(n + 1), 0));
    for (qsizetype i = m - 1; i >= 0; --i)
        for (qsizetype j = n - 1; j >= 0; --j)
            f[std::size_t(i)][std::size_t(j)] = a[i] == b[j]
                ? f[std::size_t(i + 1)][std::size_t(j + 1)] + 1
                : std::max(f[std::size_t(i + 1)][std::size_t(j)], f[std::size_t(i)][std::size_t(j + 1)]);
    QVector<int> out;
    out.reserve(m);
    for (qsizetype i = 0; i < m; ++i)
        out << -1;
    // Follows the table from the start. For x, y, z against y, z, w it skips x, as f[1][0] is 2
    // and f[0][1] is 1, then pairs y with 0 and z with 1, giving -1, 0, 1. The numbers that are
    // not -1 always rise, and textZusammen relies on that.
    for (qsizetype i = 0, j = 0; i < m && j < n;) {
        if (a[i] == b[j]) {
            out[i] = int(j);
            ++i;
            ++j;
        } else if (f[std::size_t(i + 1)][std::size_t(j)] >= f[std::size_t(i)][std::size_t(j + 1)]) {
            ++i;
        } else {
            ++j;
        }
    }
    return out;
}
} // namespace

// Merges free text in three ways. Lines of the earlier text that both sides kept are fixed points,
// and the pieces between them are merged one at a time. Read a, b, c, now a, B, c and saved a, b,
// c, d: a and c are fixed, B comes from the file and d from the window, which gives a, B, c, d.
Zusammen textZusammen(const QStringList& vorher, const QStringList& jetzt, const QStringList& save, const Vorrang& vorrang)
{
    const QVector<int> inN = gleicheZeilen(vorher, jetzt), inS = gleicheZeilen(vorher, save);
    Zusammen out;
    // Where the current piece starts in each text, that is, just after the last fixed line. The
    // lambda reads them by reference, so they may move on only after it was called.
    qsizetype r = 0, n = 0, s = 0;
    const auto stueck = [&](qsizetype rBis, qsizetype nBis, qsizetype sBis) {
        const QStringList rs = vorher.mid(r, rBis - r), ns = jetzt.mid(n, nBis - n), ss = save.mid(s, sBis - s);
        // The window changed nothing here or made the same change as the file, so the file's piece
        // stands. The next branch is the reverse case, in which only the window changed something.
        if (ss == rs || ss == ns) {
            out.zeilen << ns;
        } else if (ns == rs) {
            out.zeilen << ss;
        } else if (rs.isEmpty()) {
            out.zeilen << ns << ss; // lines added at one place on both sides: the file's first
        } else {
            out.beide << QStringLiteral("%1: in der Datei %2, in diesem Fenster %3")
                             .arg(rs.isEmpty() ? QStringLiteral("Neue Zeilen")
                                               : QStringLiteral("Zeile %1").arg(satzKurz(rs.first())),
                                 ns.isEmpty() ? QStringLiteral("gelöscht") : satzKurz(ns.join(u' ')),
                                 ss.isEmpty() ? QStringLiteral("gelöscht") : satzKurz(ss.join(u' ')));
            out.zeilen << (vorrang.fuer(out.beide) == Vorrang::Seite::Datei ? ns : ss);
        }
    };
    for (qsizetype i = 0; i < vorher.size(); ++i) {
        if (inN[i] < 0 || inS[i] < 0)
            continue; // not a line both sides kept
        stueck(i, inN[i], inS[i]);
        out.zeilen << jetzt[inN[i]];
        r = i + 1;
        n = inN[i] + 1;
        s = inS[i] + 1;
    }
    // The rest after the last fixed line. If the texts share none, this one piece is the whole
    // merge.
    stueck(vorher.size(), jetzt.size(), save.size());
    return out;
}

// For content that the caller merges itself: it passes the changes and conflicts as functions and
// gets back only the choice. They are called late, after the stamp and the file were checked. An
// empty result means cancelled, so a Wahl that is returned never holds Abbrechen.
std::optional<Wahl> wahlUeber(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const std::function<QStringList()>& aenderungen, const std::function<std::optional<QStringList>()>& beide,
    const QString& was)
{
    const Wahl ersetzen { Antwort::Ersetzen, Vorrang::Fenster };
    if (!read.isFile(target) || read.unchanged()) {
        if (!mayWrite(target, read, how, aenderungen, was))
            return std::nullopt;
        return ersetzen;
    }
    if (!QFileInfo(target).isFile()) {
        if (!mayReplaceChanged(target, aenderungen, was))
            return std::nullopt;
        return ersetzen;
    }
    const QStringList l = aenderungen();
    if (l.isEmpty())
        return ersetzen;
    const std::optional<QStringList> b = beide();
    // No list of conflicts means that a merge is not possible, so only replacing or cancelling is
    // offered. An empty list is different: it allows a merge without conflicts.
    if (!b) {
        if (!askNaming(SaveCheck::changedQuestion(target), target, l, true, was))
            return std::nullopt;
        return ersetzen;
    }
    const Wahl w = frageBeide(SaveCheck::changedQuestion(target), target, l, *b, was);
    if (w.antwort == Antwort::Abbrechen)
        return std::nullopt;
    return w;
}

} // namespace ListDiff
