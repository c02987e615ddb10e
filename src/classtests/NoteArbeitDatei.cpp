// The test list of the class-test window: saving, choosing a list to load, and reading it in.
#include "classtests/NoteArbeit.h"

#include "classtests/NotenRechnung.h"

#include "core/CurrentCourse.h"
#include "core/Errors.h"
#include "core/FileStamp.h"
#include "core/ListDiff.h"
#include "core/Kurs.h"
#include "core/ListFile.h"
#include "core/Sums.h"
#include "core/TestList.h"
#include "core/ValueKinds.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/TextFuncs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace gm = globalsModule;

namespace
{

using ListFile::lineEnd;

using Sums::addCut;

} // namespace

// ---- saving -----------------------------------------------------------------------------

void NoteArbeit::export_Action()
{
    ui.S[9]->setFocus(Qt::OtherFocusReason);
    ui.ListBox1->commitEdit();
    Sichern();
}

QString NoteArbeit::niveauZuSchreiben(bool kursI, bool kursII) const
{
    if (!stufenKurs() && m_niveauGelesen)
        return *m_niveauGelesen;
    return kursII && !kursI ? QStringLiteral("2") : QStringLiteral("1");
}

TestList::Content NoteArbeit::inhalt() const
{
    const QString modus = ui.RadioPunkte->isChecked() ? QStringLiteral("P") : QStringLiteral("%");
    // The level written into the list, the one read where the window shows no level boxes;
    // the course's own level stays as it is.
    const QString niveau = niveauZuSchreiben(ui.CheckBox1->isChecked(), ui.CheckBox2->isChecked());

    TestList::Content c;
    // The course's stage as every list of it writes it, with the half-year or semester.
    c.header = { m_shown.kurs.Schulform, m_shown.kurs.stufenCode() + QString::number(m_shown.kurs.sem), m_shown.kurs.KuA,
        ui.Kursname->text(), ui.lehrername->text(), niveau, modus };
    for (int i = 0; i < NoteArbeitUi::Tasks; ++i) {
        c.taskNames << ui.S[i]->text();
        c.taskValues << ui.pz[i]->text();
    }
    c.corners = m_eckenListe.zuSchreiben(eckwerte());
    // The rows one after another, in table order, as the overview prints them.
    for (const NotenRechnung::Zeile& z : zeilenJetzt()) {
        TestList::Row row;
        row.cells << z.name << z.tasks << z.total << z.grade;
        c.rows.push_back(row);
    }
    return c;
}

QString NoteArbeit::stand() const { return TestList::write(inhalt(), QStringLiteral("\n")); }

void NoteArbeit::setSaved(bool saved)
{
    m_saved = saved;
    m_stand = saved ? stand() : QString();
}

bool NoteArbeit::sicher() const { return m_saved || (!m_stand.isEmpty() && stand() == m_stand); }

namespace
{
// The test number a test list's name gives ("A2-092-K Deu 1 (Wdt).txt": "2"), "" for none.
QString arbeitImNamen(const QString& name)
{
    return name.size() >= 3 && name[0].toUpper() == u'A' && name[1].isDigit() && name[2] == u'-'
        ? QString(name[1])
        : QString();
}
} // namespace

QString NoteArbeit::eigenerName(const QString& gemerkt, const QString& nr)
{
    // the name of the course's list for another test: this test's own
    if (nr.size() == 1 && nr[0].isDigit() && !arbeitImNamen(gemerkt).isEmpty())
        return QStringLiteral("A") + nr + gemerkt.mid(2);
    return gemerkt;
}

std::optional<bool> NoteArbeit::andereArbeitErsetzen(const QString& target, const QString& nr) const
{
    const QString andere = arbeitImNamen(QFileInfo(target).fileName());
    if (andere.isEmpty() || andere == nr || m_liste.stamp().isFile(target) || !QFileInfo(target).isFile())
        return std::nullopt;
    bool ok = false;
    const QByteArray data = FileIO::readBytes(target, &ok);
    TestList::Content dort;
    if (!ok || TestList::read(data, dort) != TestList::Refusal::None)
        return std::nullopt;
    int mitPunkten = 0;
    for (const TestList::Row& r : dort.rows) {
        bool punkte = false;
        for (int i = 1; i < r.cells.size(); ++i)
            punkte = punkte || !r.cells[i].trimmed().isEmpty();
        mitPunkten += punkte ? 1 : 0;
    }
    const QString a = Dialogs::ask(
        QStringLiteral("Die Datei \"%1\" ist die Liste der Arbeit %2 mit den Punkten von %3 "
                       "Schülern. Wollen Sie sie durch die Liste der Arbeit %4 ersetzen?")
            .arg(QFileInfo(target).fileName(), andere)
            .arg(mitPunkten)
            .arg(nr.isEmpty() ? QStringLiteral("ohne Nummer") : nr),
        QStringLiteral("Beim Ersetzen gehen die Punkte der Arbeit %1 verloren.").arg(andere),
        { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1);
    return a == QLatin1String("Ersetzen");
}

bool NoteArbeit::Sichern()
{
    ui.ListBox1->commitEdit();
    // A list without students would be refused on reading: nothing is written over a list.
    if (ui.ListBox1->RowCount() == 0) {
        Dialogs::msgBox(QStringLiteral("Die Liste enthält keine Schüler."),
            QStringLiteral("Es wurde nichts gesichert."));
        return false;
    }
    const TestList::Content c = inhalt();
    const QStringList shownCorners = eckwerte();

    const QString nr = ui.ArbeitNr->text();
    const QString title = nr.isEmpty()
        ? QStringLiteral("Sichern Sie die Datei. (Dateiname= A..-...)")
        : QStringLiteral("Sichern Sie die Datei. (Dateiname= A") + nr + QStringLiteral("-...)");
    // the dialog asks nothing before an existing file is replaced: the check below asks over a
    // file this window did not read or write, none over its own list
    const QString chosen = Dialogs::saveFile(
        title, eigenerName(s_gemerkt.liste, nr), ListFile::startFolder(gm::PfadKlausur), {}, false);
    if (chosen.isEmpty())
        return false;

    const QFileInfo fi(chosen);
    const QString target = fi.absoluteFilePath();
    // Another test's list is named as that test before it is replaced.
    const std::optional<bool> ueberAndere = andereArbeitErsetzen(target, nr);
    if (ueberAndere && !*ueberAndere)
        return false;
    // Untouched, the list is written as it was read; else only the changed fields change.
    const QString form = TestList::write(c, QStringLiteral("\n"));
    QByteArray bytes = m_liste.bytes(form);
    // A file changed since this window read it is not replaced unasked; the question names
    // what another window or program changed in it and by default keeps both sides' changes.
    const std::optional<ListDiff::UeberBytes> u = TestList::ueberGeaendert(target, m_liste.stamp(),
        ueberAndere ? SaveCheck::Target::Chosen : SaveCheck::Target::Named, m_liste.gelesen(), bytes);
    if (!u)
        return false;
    bytes = u->bytes;
    const bool zusammen = u->zusammen;
    if (ListFile::readOnly(fi)) {
        Dialogs::msgBox(QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
        return false;
    }
    const FileIO::WriteResult w = FileIO::writeBytes(target, bytes);
    if (!w) {
        Dialogs::msgBox(
            QStringLiteral("Die Liste konnte nicht gesichert werden. ") + w.kept(),
            w.message);
        return false;
    }
    if (!zusammen || !zeigeGeschrieben(target, bytes)) {
        m_liste.geschrieben(target, bytes, form);
        m_eckenListe.gelesen(c.corners, shownCorners);
    }
    // The test-list folder is the class-test folder; the course's list names stay the course's.
    merken(fi);
    m_zuletzt = target;
    setSaved(true);
    return true;
}

// ---- loading ----------------------------------------------------------------------------

void NoteArbeit::Import_Action()
{
    if (!askBeforeReplacing())
        return;
    const QString file = Dialogs::openFile(
        QStringLiteral("Wählen Sie die Datei mit der Arbeit"), ListFile::startFolder(gm::PfadKlausur));
    if (file.isEmpty())
        return;
    const QFileInfo fi(file);
    if (!fi.isFile()) {
        Dialogs::msgBox(QStringLiteral("Liste kann nicht gelesen werden."),
            QDir::toNativeSeparators(file));
        return;
    }
    const QString name = fi.fileName();
    if (name.contains(QLatin1String(".rtf"), Qt::CaseInsensitive)
        || name.contains(QLatin1String(".doc"), Qt::CaseInsensitive)) {
        Dialogs::msgBox(QStringLiteral("Falsches Format. Es muss eine reine Textdatei sein."));
        return;
    }
    if (!name.startsWith(QLatin1Char('A'), Qt::CaseInsensitive))
        Dialogs::msgBox(
            QStringLiteral("Die Liste scheint nicht für eine Arbeit vorgesehen zu sein."));
    if (Datenlesen(fi.absoluteFilePath()))
        merken(fi);
}

namespace
{

// Maxima and weights are numbers from 0 to 999 (a decimal point, no comma: the window reads
// them up to a comma); those that are not, each named.
QStringList ungueltigeAufgabenwerte(const TestList::Content& c)
{
    QStringList faulty;
    for (int i = 0; i < NoteArbeitUi::Tasks; ++i) {
        const QString v = c.taskValues.value(i).trimmed();
        const std::optional<double> n = ValueKinds::zahl(v);
        if (!v.isEmpty() && (!n || v.contains(u',') || *n < 0 || *n > 999))
            faulty << QStringLiteral("Aufgabe %1 („%2“)").arg(i + 1).arg(v.left(20));
    }
    return faulty;
}

} // namespace

void NoteArbeit::merken(const QFileInfo& list)
{
    gm::PfadKlausur = QDir::toNativeSeparators(list.absolutePath());
    gm::prefspeichern(gm::pref);
    s_gemerkt.liste = list.fileName();
}

bool NoteArbeit::Datenlesen(const QString& file)
{
    // The whole list is read and checked before the course or the window changes.
    const Encodings::ListSource from(QFileInfo(file).fileName(), Encodings::ListSource::Use::Saved);
    QByteArray data;
    TestList::Content c;
    if (!listeLesen(file, data, c))
        return false;
    arbeitNrAusName(QFileInfo(file).fileName());
    kursAusListe(c, file);
    aufgabenAusListe(c);
    zeilenAusListe(c);
    alsGelesen(QFileInfo(file).absoluteFilePath(), data, c);
    arbeitGemerkt(); // the list's own course
    setSaved(true);
    ui.Berechne->setEnabled(true);
    return true;
}

bool NoteArbeit::listeLesen(const QString& file, QByteArray& data, TestList::Content& c)
{
    bool ok = false;
    data = FileIO::readBytes(file, &ok);
    if (!ok) {
        Dialogs::msgBox(
            QStringLiteral("Liste kann nicht gelesen werden."), QDir::toNativeSeparators(file));
        return false;
    }
    const TestList::Refusal refusal = TestList::read(data, c);
    if (refusal != TestList::Refusal::None) {
        Dialogs::msgBox(TestList::refusalText(refusal), QDir::toNativeSeparators(file));
        return false;
    }
    const QStringList faulty = ungueltigeAufgabenwerte(c);
    if (!faulty.isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Die Liste kann nicht geladen werden: ungültige Höchstpunkte "
                                       "oder Prozentzahlen bei ")
                + faulty.join(QStringLiteral(", ")) + QLatin1Char('.'),
            QDir::toNativeSeparators(file));
        return false;
    }
    return true;
}

void NoteArbeit::arbeitNrAusName(const QString& name)
{
    if (name.size() >= 2 && name[1] >= u'0' && name[1] <= u'9')
        ui.ArbeitNr->setText(QString(name[1]));
}

bool NoteArbeit::zeigeGeschrieben(const QString& path, const QByteArray& bytes)
{
    TestList::Content c;
    if (TestList::readQuietly(bytes, c) != TestList::Refusal::None || !ungueltigeAufgabenwerte(c).isEmpty())
        return false;
    // The course is the list's, the program-wide one too while it is still this window's and
    // holds this list's names (a course list the window took stays the program-wide course).
    if (m_shown.istAktuell() && !m_shown.liste.isEmpty() && QFileInfo(m_shown.liste) == QFileInfo(path)) {
        kursAusListe(c, path);
        arbeitGemerkt();
    } else {
        m_shown.kurs = TestList::kurs(c);
        kursZeigen(m_shown.kurs, c);
    }
    aufgabenAusListe(c);
    zeilenAusListe(c);
    alsGelesen(path, bytes, c);
    return true;
}

void NoteArbeit::kursAusListe(const TestList::Content& c, const QString& file)
{
    // The course now is what the list carries: only the names of the student table. It
    // replaces the program-wide course as a load does.
    const Kurs k = TestList::kurs(c);
    CurrentCourse::ohneDatei(k, file);
    // The scale and level boxes follow the list's course from here on.
    takeCourseHeader();
    kursZeigen(k, c);
}

void NoteArbeit::kursZeigen(const Kurs& k, const TestList::Content& c)
{
    ui.stufe1->setText(k.stufe);
    ui.Kursart->setText(k.KuA);
    ui.Kursname->setText(k.KursNam);
    ui.lehrername->setText(k.LehrerNam);
    m_niveauGelesen = c.header.value(TestList::Niveau);
}

void NoteArbeit::aufgabenAusListe(const TestList::Content& c)
{
    clearMode();
    if (c.pointsMode())
        ui.RadioPunkte->setChecked(true);
    else
        ui.RadioProzent->setChecked(true);
    SchulformUndNiveau();

    for (int i = 0; i < NoteArbeitUi::Tasks; ++i)
        ui.S[i]->setText(c.taskNames[i]);
    int sum = 0;
    for (int i = 0; i < NoteArbeitUi::Tasks; ++i) {
        ui.pz[i]->setText(c.taskValues[i]);
        sum = addCut(sum, tk::Val(c.taskValues[i]));
    }
    ui.Gesamt->setText(QString::number(sum));
    if (c.taskValueCount > 2) {
        for (int i = 0; i < NoteArbeitUi::Corners; ++i)
            ui.E[i]->setText(c.corners[i]);
    }
    Punkteliste();
    if (ui.RadioPunkte->isChecked())
        UmschaltPunkte();
    else if (ui.RadioProzent->isChecked())
        UmschaltProzent();
    m_eckenListe.gelesen(c.corners, eckwerte());
}

void NoteArbeit::zeilenAusListe(const TestList::Content& c)
{
    QVector<QStringList> cells;
    QVector<int> tags;
    for (const TestList::Row& row : c.rows) {
        cells << row.cells;
        tags << row.studentRow();
    }
    ui.ListBox1->setEditableRows(cells, tags, Columns);
    // The list holds no marks; its rows count as graded as it holds them.
    m_ergebnis = {};
    festhalten(zeilen(), true);
    showNoStudent();
}

void NoteArbeit::alsGelesen(const QString& path, const QByteArray& data, const TestList::Content& c)
{
    // A save writes the rows one after another: the form read is the same, each row standing
    // for its line of the file, so that blank lines between rows stay where they are.
    TestList::Content form = c;
    QVector<int> lineOf;
    for (int i = 0; i < TestList::HeaderLines; ++i)
        lineOf << i;
    for (TestList::Row& row : form.rows) {
        lineOf << row.line - 1;
        row.line = 0;
    }
    m_liste.gelesen(path, data, TestList::write(form, QStringLiteral("\n")), lineOf);
}

void NoteArbeit::clearMode()
{
    for (QRadioButton* b : { ui.RadioPunkte, ui.RadioProzent }) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}
