// The extra end text of the palette and its stored snippets ("Zusatztexte.txt").
#include "printing/Druckeinstellung.h"

#include "printing/Drucken.h"

#include "app/FileTypes.h"
#include "core/ListDiff.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTextEdit>

#include <algorithm>

QString Druckeinstellung::snippetFolder()
{
    return ProgramFolder::file(QStringLiteral("Listen_Vorlagen"));
}

QString Druckeinstellung::snippetFile()
{
    return snippetFolder() + QStringLiteral("/Zusatztexte.txt");
}

QString Druckeinstellung::helpText()
{
    return QStringLiteral(
        "\nZusatztexte speichern:\n\n"
        "Geben Sie den Text ein und wählen Sie rechts eine freie Nummer.\n"
        "Geben Sie ein Stichwort für den Text ein und klicken Sie dann auf 'Endtexte sichern'.\n"
        "Alle Texte werden im Ordner 'Listen_Vorlagen' unter dem Namen 'Zusatztexte' "
        "gespeichert.\n");
}

void Druckeinstellung::ComboBem1_Open()
{
    BemAnz = 3;
    bemerku = QVector<Snippet>(5);
    QSignalBlocker block(ui.ComboBem1);
    ui.ComboBem1->clear();
    for (int i = 1; i <= BemAnz; ++i) {
        ui.ComboBem1->addItem(QString::number(i) + QLatin1Char(':'));
        bemerku[i - 1] = {QString::number(i) + QLatin1Char(':'), QString(), QString()};
    }
    ui.ComboBem1->setCurrentIndex(0);
    ComboBem1_Change(0);
    m_snippetStamp = FileStamp::of(snippetFile()); // also when there is none
    m_snippetRecords.clear();
    // the snippets stored in an earlier run come back at once, so that a save made before
    // any loading does not replace them
    BemTextlesen(snippetFile());
}

void Druckeinstellung::ComboBem1_Change(int index)
{
    if (index < 0 || index >= bemerku.size())
        return;
    ui.Zusatztext1->setPlainText(bemerku[index].text);
}

void Druckeinstellung::BevelButton1_Action()
{
    const QString combo = ui.ComboBem1->currentText();
    if (combo.isEmpty())
        return;
    const QString numberPart = combo.section(QLatin1Char(':'), 0, 0);
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = re.match(numberPart);
    const double n = m.hasMatch() ? m.captured(1).toDouble() : 0.0;
    const int r = tk::ToInt(n - 1); // held at the ends of the int range
    // only rows that a save writes can take a snippet
    if (r < 0 || r >= BemAnz || r >= bemerku.size()) {
        Dialogs::msgBox(QStringLiteral("Bitte wählen Sie eine Nummer von 1 bis %1.").arg(BemAnz),
                        QStringLiteral("Die Nummer steht vor dem Doppelpunkt, z.B. \"%1: "
                                       "Elternabend\".")
                            .arg(BemAnz));
        return;
    }
    // The file holds "(" keyword ")" text per snippet, and a later line with "(" starts the
    // next snippet: a ")" in the keyword is left out, a "(" after the first line refused.
    const QString text = ui.Zusatztext1->toPlainText();
    if (text.section(QLatin1Char('\n'), 1).contains(QLatin1Char('('))) {
        Dialogs::msgBox(QStringLiteral("Der Text kann so nicht gespeichert werden."),
                        QStringLiteral("Eine Klammer \"(\" darf nur in der ersten Zeile des "
                                       "Textes stehen."));
        return;
    }
    bemerku[r] = {QString(combo).remove(QLatin1Char(')')), text, QString()};
    BemerkungenSpeichern();
}

bool Druckeinstellung::BemerkungenSpeichern()
{
    const QString folder = snippetFolder();
    if (!QDir().mkpath(folder)) {
        Dialogs::msgBox(QStringLiteral("Der Ordner 'Listen_Vorlagen' konnte nicht angelegt werden."),
                        QDir::toNativeSeparators(folder));
        return false;
    }
    // A snippet file that cannot be read is not written over with the palette's snippets.
    const QString file = snippetFile();
    if (QFileInfo(file).isFile()) {
        bool read = false;
        const Encodings::ListText held = FileIO::readListText(file, &read);
        if (!read || held.refused()) {
            Dialogs::msgBox(QStringLiteral("Die Zusatztexte wurden nicht gespeichert."),
                            QStringLiteral("Die Datei \"%1\" lässt sich nicht lesen%2 und bleibt, "
                                           "wie sie ist. Bitte als UTF-8-Text speichern oder "
                                           "umbenennen.")
                                .arg(QDir::toNativeSeparators(file),
                                     read ? QStringLiteral(" (") + held.message(QFileInfo(file).fileName())
                                                + u')'
                                          : QString()));
            return false;
        }
    }
    QString out;
    for (int r = 0; r < BemAnz && r < bemerku.size(); ++r) {
        const Snippet& b = bemerku[r];
        // a record the teacher did not save again is written as the file held it: one that
        // did not start with "(" would lose its first letter to the keyword, or gain "()"
        if (!b.record.isEmpty()) {
            out += b.record + QLatin1Char('\n');
            continue;
        }
        if (b.text.trimmed().isEmpty())
            continue;
        out += QLatin1Char('(') + b.keyword + QLatin1Char(')') + b.text + QLatin1Char('\n');
    }
    // Another program changed the file since the palette read it: asked, naming each record it
    // added, changed or removed that the save would undo; "Beides behalten" writes the snippets
    // saved here onto the file as it is now. A file gone since is offered to be written anew.
    const auto jetzt = [&]() -> std::optional<ListDiff::Saetze> {
        const std::optional<QStringList> now = snippetsNow(file);
        return now ? std::optional<ListDiff::Saetze>(snippetSaetze(*now)) : std::nullopt;
    };
    const std::optional<ListDiff::SaetzeWahl> wahl = ListDiff::saetzeUeber(file, m_snippetStamp,
        SaveCheck::Target::Named, snippetSaetze(m_snippetRecords), jetzt, snippetSaetze(snippetRecords(out)),
        [] { return QStringList { QStringLiteral("Die Datei kann nicht gelesen werden.") }; },
        QStringLiteral("die Zusatztexte"));
    if (!wahl)
        return false;
    if (wahl->zusammen) {
        out.clear();
        for (const ListDiff::Satz& r : wahl->saetze)
            out += r.text + QLatin1Char('\n');
    }
    const FileIO::WriteResult res = FileIO::writeText(file, out);
    if (!res) {
        Dialogs::msgBox(QStringLiteral("Die Zusatztexte konnten nicht gespeichert werden."),
                        res.message);
        return false;
    }
    // the palette shows what it wrote, as a load of those bytes does
    BemTextZeigen(file, res.written);
    return true;
}

std::optional<QStringList> Druckeinstellung::snippetsNow(const QString& file)
{
    bool ok = false;
    const Encodings::ListText now = FileIO::readListText(file, &ok);
    if (!ok || now.refused())
        return std::nullopt;
    return snippetRecords(now.text);
}

ListDiff::Saetze Druckeinstellung::snippetSaetze(const QStringList& records)
{
    // a record by its keyword ("(1: Elternabend)"), or its first line where it has none
    const auto stichwort = [](const QString& r) {
        const int w = int(r.indexOf(u')'));
        return r.startsWith(u'(') && w >= 1 ? r.left(w + 1) : r.section(u'\n', 0, 0);
    };
    return ListDiff::zeilenSaetze(records, stichwort, [&](const QString& r) {
        const QString shown = stichwort(r);
        return QStringLiteral("Zusatztext %1").arg(shown.size() > 40 ? shown.left(40) + u'…' : shown);
    }, QStringLiteral("er"));
}

QStringList Druckeinstellung::snippetRecords(const QString& text)
{
    QString t = text;
    // lines as read one by one: a last line end starts no further line
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    if (t.isEmpty())
        return lines;
    const QStringView all = t.endsWith(QLatin1Char('\n')) ? QStringView(t).chopped(1) : QStringView(t);
    // appended in place, so a long file takes linear time
    for (const QStringView line : all.split(QLatin1Char('\n'))) {
        if (lines.isEmpty() || line.contains(QLatin1Char('(')))
            lines.append(line.toString());
        else
            lines.last().append(QLatin1Char('\n')).append(line);
    }
    return lines;
}

void Druckeinstellung::BemerkungLaden()
{
    // read back from where the save wrote
    const QString folder = snippetFolder();
    QString file = snippetFile();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        Dialogs::msgBox(QStringLiteral("Der Ordner 'Listen_Vorlagen' konnte nicht angelegt werden."),
                        QStringLiteral("%1\nBitte wählen Sie die Datei der Zusatztexte im folgenden "
                                       "Dialog.").arg(QDir::toNativeSeparators(folder)));
        file = Dialogs::openFile(QStringLiteral("Zusatztexte laden"), {},
                                 FileTypes::Text().filter());
    }
    BemTextlesen(file);
}

void Druckeinstellung::BevelButton2_Action()
{
    const QString file = Dialogs::openFile(QStringLiteral("Zusatztexte laden"), snippetFolder(),
                                           FileTypes::Text().filter());
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    const QString ext = QFileInfo(file).suffix().toLower();
    if (ext == QLatin1String("doc") || ext == QLatin1String("rtf")) {
        Dialogs::msgBox(
            QStringLiteral("Die Datei hat das falsche Format. Es muss ein reines Text-Format sein."));
        return;
    }
    BemTextlesen(file);
}

void Druckeinstellung::BemTextlesen(const QString& path)
{
    const bool snippets
        = !path.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(snippetFile()).absoluteFilePath();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        if (snippets) { // none: a file made meanwhile is another program's
            m_snippetStamp = FileStamp::of(path);
            m_snippetRecords.clear();
        }
        return;
    }
    bool ok = false;
    const QByteArray bytes = FileIO::readBytes(path, &ok);
    if (!ok)
        return;
    BemTextZeigen(path, bytes);
}

void Druckeinstellung::BemTextZeigen(const QString& path, const QByteArray& bytes)
{
    const bool snippets = QFileInfo(path).absoluteFilePath() == QFileInfo(snippetFile()).absoluteFilePath();
    // the palette's own file is written by its save; another one only read
    const Encodings::ListSource source(QFileInfo(path).fileName(),
        snippets ? Encodings::ListSource::Use::Saved : Encodings::ListSource::Use::ReadOnly,
        Encodings::ListText::Item::Snippet);
    Encodings::ListText read = Encodings::decodeList(bytes);
    const QString note = read.message(QFileInfo(path).fileName());
    if (!note.isEmpty()) // also a control character written as UTF-8, read as "?"
        Dialogs::msgBox(note);
    if (read.refused())
        return;
    const QStringList lines = snippetRecords(read.text);
    // the snippet file itself: what a save must not replace unasked once it changed
    if (snippets) {
        m_snippetStamp = FileStamp::ofBytes(path, bytes);
        m_snippetRecords = lines;
    }
    const int m = lines.size();
    QStringList keywords;
    bemerku = QVector<Snippet>(m + 4);
    for (int i = 0; i < m; ++i) {
        const QString& line = lines[i];
        const int w = line.indexOf(QLatin1Char(')')) + 1; // 1-based, 0 when none
        const QString snippet = line.mid(w);
        const QString keyword = w >= 2 ? line.mid(1, w - 2) : QString();
        bemerku[i] = {keyword, snippet, line};
        keywords << keyword;
    }
    for (int k = 1; k <= 3; ++k)
        keywords << QString::number(m + k) + QLatin1Char(':');
    BemAnz = m + 3;
    {
        QSignalBlocker block(ui.ComboBem1);
        ui.ComboBem1->clear();
        ui.ComboBem1->addItems(keywords);
        ui.ComboBem1->setCurrentIndex(m);
    }
    ComboBem1_Change(m);
}

void Druckeinstellung::InfoKomp11_MouseDown()
{
    if (showInfo)
        showInfo(helpText());
    else
        Dialogs::msgBox(helpText());
}
