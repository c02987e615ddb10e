// The exam list of the SEK I examinations window: reading, the load command and saving.
#include "exams/NotenPrufungenSEKI.h"

#include "exams/ExamGrid.h"
#include "exams/ExamSave.h"

#include "controls/AutoButton.h"
#include "app/FileTypes.h"
#include "controls/ListBoxHeader.h"
#include "controls/ToggleSwitch.h"
#include "core/CurrentCourse.h"
#include "core/Errors.h"
#include "core/ExamList.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace gm = globalsModule;

namespace
{

bool same(const QString& a, const char* b)
{
    return tk::SameText(a, QString::fromLatin1(b));
}

bool writable(const QFileInfo& f)
{
    if (f.exists())
        return f.isWritable();
    return QFileInfo(f.absolutePath()).isWritable();
}

// The target field of a row by its two marks: "" when neither is ticked.
QString targetOf(const QString& esa, const QString& msa, bool msaGy, const QString& schoolForm)
{
    if (same(esa, "x"))
        return QStringLiteral("ESA");
    if (!same(msa, "x"))
        return {};
    if (msaGy)
        return QStringLiteral("MSAGy");
    return same(schoolForm, "Gy") ? QStringLiteral("SEKII") : QStringLiteral("MSA");
}

// A target field as read agrees with the target the marks give when the reader shows it under
// those marks: "ESA" under "Ziel ESA"; any other under "Ziel MSA" (at a school form other than
// the Stadtteilschule any, "ESA" too: such a field is kept as read); none without a mark.
bool agrees(const QString& read, const QString& target, bool sts)
{
    const QString r = read.trimmed();
    if (r.isEmpty() || target.isEmpty())
        return r.isEmpty() && target.isEmpty();
    if (same(target, "ESA"))
        return same(r, "ESA");
    return !sts || !same(r, "ESA");
}

// Pupil-line fields (0-based) and the table columns they come from.
struct FieldColumn {
    int field, column;
};
constexpr FieldColumn kPupilFields[] = { { 0, NotenPrufungenSEKI::ColName },
    { 3, NotenPrufungenSEKI::ColWritten }, { 6, NotenPrufungenSEKI::ColOral },
    { 7, NotenPrufungenSEKI::ColExam }, { 8, NotenPrufungenSEKI::ColYear },
    { 9, NotenPrufungenSEKI::ColPop }, { 11, NotenPrufungenSEKI::ColPoints },
    { 12, NotenPrufungenSEKI::ColPoints + 1 }, { 13, NotenPrufungenSEKI::ColPoints + 2 },
    { 14, NotenPrufungenSEKI::ColPoints + 3 }, { 15, NotenPrufungenSEKI::ColPoints + 4 },
    { 16, NotenPrufungenSEKI::ColPoints + 5 }, { 17, NotenPrufungenSEKI::ColPoints + 6 } };
constexpr int kTargetField = 10;

// The table rows of a list's pupil lines (a course list brings names only), and what the
// reading found on the way.
struct Rows {
    QVector<QStringList> cells;
    QVector<bool> prefilled; // the written grade's "-" was put in here, the file had none
    bool msa = false; // a Stadtteilschule pupil with the MSA in a task subject
    bool cut = false; // a field was longer than its bound
};

Rows rowsOf(const QStringList& lines, bool courseList, bool sts, bool msaGy, bool taskSubject)
{
    using W = NotenPrufungenSEKI;
    Rows out;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const ExamList::Pupil p = ExamList::pupil(lines[i], &out.cut);
        QStringList cells(W::Columns);
        cells[W::ColName] = p.name;
        if (!courseList) {
            // a course list brings names only: its other fields are report grades
            cells[W::ColYear] = p.yearGrade;
            cells[W::ColWritten] = p.written;
            cells[W::ColOral] = p.oral;
            cells[W::ColExam] = p.examGrade;
            cells[W::ColPop] = p.popGrade;
            for (int k = 0; k < ExamList::PointFields; ++k)
                cells[W::ColPoints + k] = p.points[k];
        }
        const QString target = courseList ? QString() : p.target;
        if (!sts) {
            cells[W::ColMsa] = QStringLiteral("x");
        } else if (same(target, "ESA")) {
            cells[W::ColEsa] = QStringLiteral("x");
        } else if (!target.isEmpty()) {
            cells[W::ColMsa] = QStringLiteral("x");
            if (taskSubject)
                out.msa = true;
        }
        const bool prefill = msaGy && cells[W::ColWritten].isEmpty();
        if (prefill)
            cells[W::ColWritten] = QStringLiteral("-");
        out.prefilled << prefill;
        out.cells << cells;
    }
    return out;
}

// The lines of the exam list file, after the checks of its name and content; nullopt (the user
// told) when they cannot be taken.
std::optional<ExamList::Lines> readList(const QString& file, const QFileInfo& info)
{
    if (!ExamList::isExamListName(info.fileName())) {
        Dialogs::msgBox(
            QStringLiteral("Dateiname falsch. Es handelt sich nicht um eine Prüfungsliste."));
        return std::nullopt;
    }
    ExamList::Lines read = ExamList::readLines(file);
    if (!read.ok) {
        if (!read.error.isEmpty())
            Dialogs::msgBox(read.error, QDir::toNativeSeparators(file));
        return std::nullopt;
    }
    const QStringList& lines = read.lines;
    if (lines.isEmpty() || (!read.enciphered && lines.size() < 2)
        || lines.first().trimmed().isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Datei leer ??"));
        return std::nullopt;
    }
    if (!read.notice.isEmpty())
        Dialogs::msgBox(read.notice);
    if (!writable(info))
        Dialogs::msgBox(QStringLiteral(
            "Achtung! Datei oder Ordner ist schreibgeschützt. Speichern nicht möglich."));
    return read;
}

// The header of a list's first line and whether the list is a course list.
struct Kopf {
    ExamList::Header h;
    bool courseList = false;
};

// A list with the marker is read as an exam list; without it, it is refused once (nullopt) and
// taken as a course list the next time.
std::optional<Kopf> kopfOf(const QString& first)
{
    Kopf k;
    k.h = ExamList::examHeader(first);
    k.courseList = !k.h.marked;
    if (k.courseList) {
        if (!gm::prneu) {
            Dialogs::msgBox(QStringLiteral("Keine Prüfungsliste?"));
            gm::prneu = true;
            return std::nullopt;
        }
        k.h = ExamList::courseListHeader(first);
    }
    return k;
}

} // namespace

bool NotenPrufungenSEKI::Datenlesen(const QString& file)
{
    const QFileInfo info(file);
    const std::optional<ExamList::Lines> read = readList(file, info);
    if (!read)
        return false;
    const QStringList& lines = read->lines;
    const std::optional<Kopf> kopf = kopfOf(lines.first());
    if (!kopf)
        return false;
    return nimmListe(file, *read, kopf->h, kopf->courseList, true);
}

bool NotenPrufungenSEKI::nimmListe(const QString& file, const ExamList::Lines& read,
    const ExamList::Header& h, bool courseList, bool laden)
{
    const QFileInfo info(file);
    const QStringList& lines = read.lines;
    const bool sts = CourseMode::stadtteilschule(h.schoolForm);
    const bool msaGy = !courseList && !sts && h.msaGy;
    const ExamRules::Subject subject = ExamRules::subjectOf(h.courseName);

    // the rows, before anything of the window changes
    const Rows taken
        = rowsOf(lines, courseList, sts, msaGy, subject != ExamRules::Subject::None);
    if (taken.cut && laden)
        Dialogs::msgBox(ExamList::cutMessage());
    const KeptList::Gelesen gelesen = KeptList::aus(file, read.bytes, lines, read.enciphered);
    const bool unvollstaendig = laden && KeptList::abgeschnitten(gelesen, 0);
    if (unvollstaendig)
        ExamSave::tellCutOff(file);

    // from here on the list is taken
    m_pfad = info.absoluteFilePath();
    m_gelesen = gelesen;
    m_unvollstaendig = unvollstaendig;
    m_geladen = taken.cells;
    m_geladenSchulform = h.schoolForm;
    m_stsMarks.clear();
    m_genommen.clear();
    m_ausKursliste = courseList;
    {
        const QSignalBlocker b(ui.verschlu);
        ui.verschlu->setChecked(read.enciphered);
    }
    // the list's course of names replaces the program-wide course: a load, counted; the list a
    // save wrote keeping both sides' changes too, while the course is still this list's
    const bool eigenerKurs = m_shown.istAktuell() && !m_shown.liste.isEmpty()
        && QFileInfo(m_shown.liste).absoluteFilePath() == info.absoluteFilePath();
    if (laden || eigenerKurs) {
        QStringList names;
        for (const QStringList& row : taken.cells)
            names << row[ColName];
        CurrentCourse::ohneDatei(ExamList::kurs(h, names), file);
        m_shown = ShownCourse::nimmAktuellen();
    }
    takeHeader(h, sts);
    m_MSAGy = msaGy;
    m_MSA = msaGy || taken.msa;
    m_prefilled = taken.prefilled;
    m_EG = sts || msaGy;
    showRows(taken.cells);

    layOut(subject, sts);
    ui.ListBoxHeader2->Attach_to_Listbox(ui.Listb);
    ui.Import->setEnabled(true);
    ui.BerechneG->setEnabled(true);
    if (laden)
        gm::prneu = false;
    setSaved(true);
    ui.Listb->viewport()->update();
    return true;
}

void NotenPrufungenSEKI::takeHeader(const ExamList::Header& h, bool sts)
{
    ui.StS->setValue(sts);
    ui.Stufe1->setText(h.level);
    ui.KursArt->setText(h.courseKind);
    ui.Kursname->setText(h.courseName);
    ui.lehrername->setText(h.teacher);
}

void NotenPrufungenSEKI::showRows(const QVector<QStringList>& rows)
{
    ExamGrid* g = ui.Listb;
    g->commitEdit();
    g->DeleteAllRows();
    // all rows at once, painted once afterwards
    const bool updates = g->updatesEnabled();
    g->setUpdatesEnabled(false);
    g->setRowCount(int(rows.size()));
    {
        const Grid::OneSignalFill fill(*g);
        for (int r = 0; r < rows.size(); ++r) {
            // the rows are new: an empty cell needs no item
            for (int c = 0; c < Columns; ++c)
                if (!rows[r][c].isEmpty())
                    g->setCell(r, c, rows[r][c]);
            g->setRowTag(r, r);
        }
    }
    g->setUpdatesEnabled(updates);
}

void NotenPrufungenSEKI::layOut(ExamRules::Subject subject, bool sts)
{
    QString widths;
    if (m_MSA)
        widths = QStringLiteral("180,2,2,80,80,80,60,60,80,");
    else
        widths = sts ? QStringLiteral("180,2,2,") : QStringLiteral("180,8,");
    ui.ListBoxHeader2->Remove_Header(0);
    ui.T1MSA->setVisible(m_MSA);
    ui.BerechneS->setVisible(m_MSA);
    setShownColumns(m_MSA && subject != ExamRules::Subject::None ? 13 : 9);
    setWidths(widths);
    if (m_MSA && subject == ExamRules::Subject::German)
        HeaderDeutsch();
    else if (m_MSA && subject == ExamRules::Subject::Mathematics)
        HeaderMathe();
    else
        HeaderNormal();
}

void NotenPrufungenSEKI::LadeListe()
{
    if (!ExamSave::mayReload(ui.Listb, [this] { return sicher(); }, [this] { return Sichern(); },
            [this] { return ungesichert(); }))
        return;
    QString folder = gm::PfadPruefnoten;
    if (folder.isEmpty())
        folder = m_pfad.isEmpty() ? ProgramFolder::path() : QFileInfo(m_pfad).absolutePath();
    const QString file = Dialogs::openFile(
        QStringLiteral("Wählen Sie eine Prüfungsnotenliste"), folder, FileTypes::Text().filter());
    if (file.isEmpty())
        return;
    gm::PfadPruefnoten = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    gm::prefspeichern(false);
    if (!Datenlesen(file))
        Dialogs::msgBox(QStringLiteral("Fehler beim Laden."));
}

ExamList::Header NotenPrufungenSEKI::headerToSave() const
{
    ExamList::Header h;
    h.schoolForm = m_shown.kurs.Schulform;
    h.level = ui.Stufe1->text();
    h.courseKind = ui.KursArt->text();
    h.courseName = ui.Kursname->text();
    h.teacher = ui.lehrername->text();
    h.msaGy = m_MSAGy;
    return h;
}

QString NotenPrufungenSEKI::chooseTarget() const
{
    QString proposed, folder;
    if (!m_pfad.isEmpty()) {
        proposed = QFileInfo(m_pfad).fileName();
        if (!ExamList::isExamListName(proposed))
            proposed.prepend(QStringLiteral("Pr-"));
        folder = QFileInfo(m_pfad).absolutePath();
    } else {
        proposed = QStringLiteral("Pr-") + FileIO::sanitizeFileName(m_shown.kurs.KursNam.trimmed())
            + QStringLiteral(".txt");
        folder = gm::PfadPruefnoten.isEmpty() ? ProgramFolder::path() : gm::PfadPruefnoten;
    }
    // the window asks its own question before an existing file is replaced (mayReplace), none
    // over the list it read or wrote unchanged since
    return Dialogs::saveFile(QStringLiteral("Sichern Sie die Noten"), proposed, folder, {}, false);
}

bool NotenPrufungenSEKI::mayWriteTo(const QString& target) const
{
    if (!writable(QFileInfo(target))) {
        Dialogs::msgBox(QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
        return false;
    }
    return ExamSave::mayReplaceCutOff(m_unvollstaendig, m_pfad, target);
}

ExamList::Pupil NotenPrufungenSEKI::pupilOfRow(int r, const QString& schoolForm) const
{
    const ExamGrid* g = ui.Listb;
    ExamList::Pupil p;
    p.name = g->Cell(r, ColName);
    p.written = g->Cell(r, ColWritten);
    // the "-" put into an empty written grade goes back as the empty field it was
    if (p.written == QLatin1String("-") && m_prefilled.value(g->RowTag(r).toInt()))
        p.written.clear();
    p.oral = g->Cell(r, ColOral);
    p.examGrade = g->Cell(r, ColExam);
    p.yearGrade = g->Cell(r, ColYear);
    p.popGrade = g->Cell(r, ColPop);
    for (int k = 0; k < ExamList::PointFields; ++k)
        p.points[k] = g->Cell(r, ColPoints + k);
    p.target = targetOf(g->Cell(r, ColEsa), g->Cell(r, ColMsa), m_MSAGy, schoolForm);
    return p;
}

QString NotenPrufungenSEKI::rowLine(int r, const ExamList::Pupil& p, bool asRead) const
{
    const ExamGrid* g = ui.Listb;
    const int tag = g->RowTag(r).toInt();
    if (!asRead || tag < 0 || tag >= m_gelesen.zeilen.size() || tag >= m_geladen.size())
        return ExamList::pupilLine(p);
    // only the fields whose cells changed since the read are written anew
    const QStringList& before = m_geladen[tag];
    QMap<int, QString> changed;
    for (const FieldColumn& fc : kPupilFields)
        if (g->Cell(r, fc.column) != before.value(fc.column))
            changed[fc.field]
                = ExamList::field(fc.column == ColWritten ? p.written : g->Cell(r, fc.column));
    // the target the marks show: anew when they (or the school form) changed, or when the
    // field as read is not what they show (a Gymnasium list shows a pupil without a target under
    // "Ziel MSA")
    const QString read = m_gelesen.zeilen[tag].split(QLatin1Char(';')).value(kTargetField);
    if (p.target
            != targetOf(before.value(ColEsa), before.value(ColMsa), m_MSAGy, m_geladenSchulform)
        || !agrees(read, p.target, isSts()))
        changed[kTargetField] = p.target;
    return changed.isEmpty() ? m_gelesen.zeilen[tag]
                             : KeptList::ersetze(m_gelesen.zeilen[tag], changed);
}

NotenPrufungenSEKI::SaveLines NotenPrufungenSEKI::linesToSave(const ExamList::Header& h) const
{
    SaveLines l;
    // An exam list read from a file keeps what the window did not change as it was read; the
    // rows of a course list are written anew.
    l.asRead = m_gelesen.gesetzt && !m_ausKursliste;
    l.header = ExamList::headerLine(h);
    if (l.asRead)
        l.header = h.schoolForm == m_geladenSchulform
            ? m_gelesen.kopf
            : KeptList::ersetze(m_gelesen.kopf, { { 0, ExamList::field(h.schoolForm) } });
    for (int r = 0; r < ui.Listb->RowCount(); ++r) {
        const ExamList::Pupil p = pupilOfRow(r, h.schoolForm);
        if (p.target.isEmpty())
            l.withoutTarget << p.name;
        l.rows << rowLine(r, p, l.asRead);
    }
    return l;
}

std::optional<ListDiff::Ueber> NotenPrufungenSEKI::mayReplace(
    const QString& chosen, const QString& target, bool enciphered, const SaveLines& l) const
{
    const QStringList all = QStringList { l.header } + l.rows;
    // a list changed since it was read: the question names what another window or program
    // changed in it, and the teacher may keep both sides' changes
    const QStringList vorher = m_gelesen.gesetzt && !m_ausKursliste
        ? QStringList { m_gelesen.kopf } + m_gelesen.zeilen
        : QStringList();
    const std::optional<ListDiff::Ueber> u = ExamSave::mayWrite(chosen, target, stamp(),
        [&](SaveCheck::Target how) { return ExamList::ueberGeaendert(target, stamp(), how, vorher, all); }, false);
    if (!u)
        return std::nullopt;
    // another form of the list this window did not read: named what it holds that the lines
    // written do not (one that is no exam list as such)
    if (!ExamSave::mayAskTwin(target, enciphered, stamp(), [&](const QString& other) {
            // of the list this window read in either form, only what the other side changed in it
            const bool dieseListe = stamp().isFile(target) || stamp().isFile(other);
            return ExamList::fremdeAenderungen(other, dieseListe ? vorher : QStringList(), u->zeilen);
        }))
        return std::nullopt;
    return u;
}

void NotenPrufungenSEKI::takeWritten(const QString& target, const QByteArray& bytes,
    const SaveLines& l, const QString& plain, const QString& schoolForm)
{
    // what the file now holds is what the next save compares with
    m_gelesen = KeptList::geschrieben(target, bytes, l.header, l.rows, plain);
    m_geladen.clear();
    for (int r = 0; r < ui.Listb->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < Columns; ++c)
            cells << ui.Listb->Cell(r, c);
        m_geladen << cells;
    }
    m_geladenSchulform = schoolForm;
    m_ausKursliste = false;
    m_unvollstaendig = false;
    m_pfad = target;
    setSaved(true);
}

QString NotenPrufungenSEKI::stand() const
{
    const SaveLines l = linesToSave(headerToSave());
    return QString(ui.verschlu->isChecked() ? u'1' : u'0') + u'\n' + l.header + u'\n'
        + l.rows.join(u'\n');
}

void NotenPrufungenSEKI::setSaved(bool saved)
{
    m_saved = saved;
    m_stand = saved ? stand() : QString();
}

bool NotenPrufungenSEKI::sicher() const
{
    return m_saved || (!m_stand.isEmpty() && stand() == m_stand);
}

bool NotenPrufungenSEKI::Sichern()
{
    ui.Listb->commitEdit();
    const ExamList::Header h = headerToSave();
    const QString chosen = chooseTarget();
    if (chosen.isEmpty())
        return false;
    const bool enciphered = ui.verschlu->isChecked(); // the form this window's box shows
    const QString target = ExamSave::target(chosen, enciphered).path;
    if (!mayWriteTo(target))
        return false;
    const SaveLines l = linesToSave(h);
    const std::optional<ListDiff::Ueber> u = mayReplace(chosen, target, enciphered, l);
    if (!u)
        return false;
    // told after the questions whether the file may be replaced
    for (const QString& name : l.withoutTarget)
        Dialogs::msgBox(QStringLiteral("Das Abschlussziel fehlt bei ") + name
            + QStringLiteral(". Bitte ergänzen."));
    // the other form of the list goes only once the new file is written
    const TwinFile::Wahl twin = ExamSave::twin(target, enciphered, stamp());
    // the window's changes written onto the file as it is now keep its lines as they stand
    const KeptList::Gelesen& form = u->zusammen ? ExamSave::wieDieDatei(target, u->zeilen, enciphered) : m_gelesen;
    const QString header = u->zusammen ? form.kopf : l.header;
    const QStringList& rows = u->zusammen ? form.zeilen : l.rows;
    const QStringList all = QStringList { header } + rows;
    const QString plain = enciphered ? QString()
        : l.asRead || u->zusammen        ? KeptList::text(form, header, rows)
                                         : ExamList::text(all, false);
    const QByteArray bytes = enciphered ? ExamList::bytes(all, true)
                                        : Encodings::encode(plain, QStringLiteral("UTF-8"));
    if (!ExamSave::finish(FileIO::writeBytes(target, bytes), target, twin))
        return false;
    // after a merge the window shows the list as written (the bytes written, not the file again)
    if (u->zusammen) {
        const ExamList::Lines written = ExamList::linesOf(target, bytes);
        if (written.ok && !written.lines.isEmpty()) {
            nimmListe(target, written, ExamList::examHeader(written.lines.first()), false, false);
            return true;
        }
    }
    takeWritten(target, bytes, l, plain, h.schoolForm);
    return true;
}
