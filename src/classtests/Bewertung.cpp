// The assessment window: opening from the hand-over, stepping from student to student, saving
// and reading the assessment text files, leaving back to the class-test window.
#include "classtests/Bewertung.h"

#include "core/ListDiff.h"
#include "platform/Encodings.h"

#include "app/App.h"
#include "controls/AutoButton.h"
#include "app/MenuBar1.h"
#include "app/WindowClose.h"
#include "app/WindowHelpers.h"
#include "classtests/Bewertungstext.h"
#include "classtests/NoteArbeit.h"
#include "controls/splitters/SmartSplitter.h"
#include "core/ListFile.h"
#include "core/ShownCourse.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <optional>

namespace gm = globalsModule;

namespace {

using ListFile::lineEnd;

QString studentName(const QStringList& schueler, int n)
{
    return n >= 1 ? schueler.value(n) : QString();
}

// A student row that names a file.
bool hasFile(const QStringList& schueler, int n)
{
    return !Bewertungstext::dateiName(studentName(schueler, n)).isEmpty();
}

// The next student row after n that names a file, n when there is none.
int nextWithFile(const QStringList& schueler, int n)
{
    for (int k = n + 1; k < schueler.size(); ++k)
        if (hasFile(schueler, k))
            return k;
    return n;
}

} // namespace

void registerWindow_Bewertung()
{
    registerWindow<Bewertung>(QStringLiteral("Bewertung"));
}

// The current course's students, from the first.
static BewertungAuftrag ausDemKurs()
{
    BewertungAuftrag a;
    const Kurs k = ShownCourse::nimmAktuellen().kurs;
    for (int i = 1; i <= k.KGroesse && i < k.SchDat.size(); ++i)
        a.schueler << k.SchDat[i].value(1);
    return a;
}

Bewertung::Bewertung() : Bewertung(ausDemKurs()) { }

Bewertung::Bewertung(const BewertungAuftrag& auftrag)
    : QWidget(nullptr), m_auftrag(auftrag)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    ui.setupUi(this);
    MenuBar1::instance().attach(this);
    for (int k = 0; k < BewertungUi::Rows; ++k) {
        connect(ui.Editf[k], &QTextEdit::textChanged, this, [this, k] { Editf_TextChange(k); });
        connect(ui.Note[k], &QLineEdit::textChanged, this, [this, k] { Note_TextChange(k); });
    }
    for (int k = 0; k < BewertungUi::Bars; ++k)
        connect(ui.SmSpl[k], &SmartSplitter::Open, this, [this, k] { SmSpl_Open(k); });
    connect(ui.links1, &AutoButton::Action, this, [this] { links1_Action(); });
    connect(ui.rechts1, &AutoButton::Action, this, [this] { rechts1_Action(); });
    connect(ui.Ausgang1, &AutoButton::Action, this, [this] { Ausgang1_Action(); });
    Event_Open();
}

Bewertung::~Bewertung() = default;

void Bewertung::Event_Open()
{
    for (int i = 0; i < BewertungUi::Rows; ++i) {
        const QString name = m_auftrag.aufgaben[i];
        const int max = m_auftrag.maxima[i];
        ui.Aufg[i]->setText(name);
        ui.pu[i]->setText(QStringLiteral("(") + QString::number(max) + QStringLiteral(")"));
        if (max == 0 && name.isEmpty()) {
            ui.Aufg[i]->hide();
            ui.pu[i]->hide();
            ui.Editf[i]->hide();
            ui.Note[i]->hide();
            int from = 8;
            if (i == 3 || i == 4)
                from = 4;
            else if (i >= 5 && i <= 7)
                from = i;
            for (int b = from; b < BewertungUi::Bars; ++b)
                ui.SmSpl[b]->hide();
        }
    }
    // A hand-over naming a nameless row starts at the next student with a name.
    m_nummer = m_auftrag.nummer;
    if (!hasFile(m_auftrag.schueler, m_nummer))
        m_nummer = nextWithFile(m_auftrag.schueler, m_nummer);
    SchTextlesen(m_nummer);
    WindowHelpers::WindowToCenter(this);
}

void Bewertung::Editf_TextChange(int) { m_saved = false; }
void Bewertung::Note_TextChange(int) { m_saved = false; }
void Bewertung::SmSpl_Open(int index) { ui.SmSpl[index]->attachNearbyControls(); }

void Bewertung::loescheText(int from)
{
    for (int k = from; k < BewertungUi::Rows; ++k) {
        // an empty comment without edits to undo or redo has nothing to clear
        const QTextDocument* d = ui.Editf[k]->document();
        if (!d->isEmpty() || d->isUndoAvailable() || d->isRedoAvailable())
            ui.Editf[k]->clear();
        ui.Note[k]->clear();
    }
}

QString Bewertung::folderFor(bool reading)
{
    QString start = QFileInfo(ProgramFolder::path()).absolutePath();
    if (reading && !gm::pfad.isEmpty()) {
        const QFileInfo f(QDir::fromNativeSeparators(gm::pfad));
        const QString dir = f.isDir() ? f.absoluteFilePath() : f.absolutePath();
        if (QFileInfo(dir).isDir())
            start = dir;
    }
    const QString title = reading
        ? QStringLiteral("Wählen Sie den Ordner für die Bewertungstexte bzw. richten Sie ihn ein")
        : QStringLiteral("Wählen Sie den Ordner für die Bewertungstexte");
    const QString chosen = Dialogs::selectFolder(title, start, QStringLiteral("Auswählen"));
    if (!chosen.isEmpty())
        path1 = QDir::toNativeSeparators(chosen);
    return chosen.isEmpty() ? ProgramFolder::path() : QDir::fromNativeSeparators(path1);
}

void Bewertung::SchTextlesen(int n)
{
    const QString name = studentName(m_auftrag.schueler, n);
    ui.SchNam->setText(name);
    Name1 = Bewertungstext::dateiName(name);
    // The rows are emptied before a dialog that comes before the file is read, otherwise once it
    // is read: a row the file fills is replaced as a whole and needs no emptying first.
    bool geleert = false;
    const auto leeren = [&] {
        if (!geleert)
            loescheText();
        geleert = true;
    };
    int gefuellt = 0;
    std::optional<Bewertungstext::Inhalt> inhalt; // of the file read
    m_lesbar = !Name1.isEmpty();
    file.clear();
    m_gelesen = FileStamp();
    m_gelesenText.reset();
    // Two students never share one file: neither is read or saved.
    m_geteilt = Bewertungstext::teilenDatei(m_auftrag.schueler, n);
    if (m_lesbar && !m_geteilt.isEmpty()) {
        m_lesbar = false;
        leeren();
        Dialogs::msgBox(Bewertungstext::geteilteDateiText(name, m_geteilt),
            Bewertungstext::geteilteDateiHinweis());
    }
    if (m_lesbar) {
        if (path1.isEmpty())
            leeren(); // the folder dialog
        const QString folder = path1.isEmpty() ? folderFor(true) : QDir::fromNativeSeparators(path1);
        file = QDir(folder).filePath(Name1);
        const QFileInfo info(file);
        bool ok = false;
        const QByteArray bytes
            = info.exists() && info.isFile() ? FileIO::readBytes(file, &ok) : QByteArray();
        // a missing file: saving may create it unasked
        m_gelesen = ok ? FileStamp::ofBytes(file, bytes) : FileStamp::of(file);
        if (ok)
            m_gelesenText = ListDiff::alsText(bytes);
        if (info.exists()) {
            if (!ok) {
                // Nothing is saved over a file that could not be read.
                m_lesbar = false;
                leeren();
                Dialogs::msgBox(QStringLiteral("Der Bewertungstext kann nicht gelesen werden."),
                    QDir::toNativeSeparators(file));
            } else {
                const Encodings::ListSource from(info.fileName(), Encodings::ListSource::Use::Saved,
                    Encodings::ListText::Item::Assessment);
                inhalt = Bewertungstext::read(bytes);
                // Nothing is saved over a file that could not be read.
                if (inhalt->abgelehnt)
                    m_lesbar = false;
                for (int k = 0; k < inhalt->zeilen; ++k) {
                    ui.Editf[k]->setPlainText(inhalt->kommentar[k]);
                    ui.Note[k]->setText(inhalt->punkte[k]);
                }
                gefuellt = inhalt->zeilen;
            }
        }
    }
    if (!geleert)
        loescheText(gefuellt);
    // what the reading of the file has to say, over the text read
    if (inhalt && !inhalt->hinweis.isEmpty())
        Dialogs::msgBox(inhalt->hinweis, QDir::toNativeSeparators(file));
    m_saved = true;
}

QString Bewertung::kommentar(int k) const
{
    // toPlainText would turn no-break spaces into blanks
    QString t = ui.Editf[k]->document()->toRawText();
    for (QChar& ch : t)
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator || ch == QChar(0xFDD0)
            || ch == QChar(0xFDD1))
            ch = u'\n';
    return t;
}

bool Bewertung::sichern()
{
    if (m_saved)
        return true;
    if (!m_lesbar) {
        Dialogs::msgBox(QStringLiteral("Der Bewertungstext wird nicht gesichert."),
            Name1.isEmpty()           ? QStringLiteral("Der Schüler hat keinen Namen.")
                : !m_geteilt.isEmpty() ? Bewertungstext::geteilteDateiText(ui.SchNam->text(), m_geteilt)
                                       : QStringLiteral("Die bisherige Datei konnte nicht gelesen "
                                                        "werden und bleibt unverändert."));
        return true;
    }
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        const QString folder = path1.isEmpty() ? folderFor(false) : QDir::fromNativeSeparators(path1);
        file = QDir(folder).filePath(Name1);
    }
    Bewertungstext::Inhalt c;
    for (int k = 0; k < BewertungUi::Rows; ++k) {
        c.kommentar[k] = kommentar(k);
        c.punkte[k] = ui.Note[k]->text();
    }
    // The window names the file itself: one it did not read, or one changed since, is not
    // replaced unasked.
    QByteArray bytes = Bewertungstext::text(c, lineEnd()).toUtf8();
    // A changed file keeps the other side's lines: each comment and points line is a record at
    // its place.
    const auto saetze = [](const QString& text) {
        QString t = text;
        if (t.startsWith(QChar(0xFEFF)))
            t.remove(0, 1);
        QStringList lines = FileIO::splitLines(t);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        while (lines.size() < 2 * BewertungUi::Rows)
            lines << QString();
        ListDiff::Saetze out;
        for (int i = 0; i < lines.size(); ++i)
            out << ListDiff::Satz { QString::number(i),
                (i % 2 == 0 ? QStringLiteral("Kommentar %1") : QStringLiteral("Punkte %1")).arg(i / 2 + 1),
                lines[i], i % 2 == 0 ? QStringLiteral("er") : QStringLiteral("sie") };
        return out;
    };
    const auto jetzt = [&]() -> std::optional<ListDiff::Saetze> {
        bool ok = false;
        const QByteArray now = FileIO::readBytes(file, &ok);
        if (!ok || Encodings::decodeList(now).refused())
            return std::nullopt;
        return saetze(ListDiff::alsText(now));
    };
    const std::optional<ListDiff::SaetzeWahl> wahl = ListDiff::saetzeUeber(file, m_gelesen,
        SaveCheck::Target::Named, saetze(m_gelesenText.value_or(QString())), jetzt, saetze(QString::fromUtf8(bytes)),
        [&] { return ListDiff::textAenderungen(m_gelesenText, file, QString::fromUtf8(bytes), true); },
        QStringLiteral("den Bewertungstext"), m_gelesenText.has_value());
    if (!wahl)
        return false;
    const bool beide = wahl->zusammen;
    if (beide) {
        QString t;
        for (const ListDiff::Satz& z : wahl->saetze)
            t += z.text + lineEnd();
        bytes = t.toUtf8();
    }
    const FileIO::WriteResult r = FileIO::writeBytes(file, bytes);
    if (!r) {
        Dialogs::msgBox(QStringLiteral("Der Bewertungstext konnte nicht gesichert werden. ")
                            + r.kept(),
            r.message);
        return false;
    }
    m_gelesen = FileStamp::ofBytes(file, r.written);
    m_gelesenText = QString::fromUtf8(bytes);
    if (beide) {
        // the window shows the file as written
        const Bewertungstext::Inhalt geschrieben = Bewertungstext::read(bytes);
        for (int k = 0; k < BewertungUi::Rows; ++k) {
            ui.Editf[k]->setPlainText(geschrieben.kommentar[k]);
            ui.Note[k]->setText(geschrieben.punkte[k]);
        }
        m_saved = true;
    }
    return true;
}

void Bewertung::links1_Action()
{
    if (!m_saved && !sichern())
        return;
    int n = m_nummer;
    for (int k = n - 1; k >= 1; --k)
        if (hasFile(m_auftrag.schueler, k)) {
            n = k;
            break;
        }
    m_nummer = std::max(1, n);
    SchTextlesen(m_nummer);
}

void Bewertung::rechts1_Action()
{
    if (!m_saved && !sichern())
        return;
    m_nummer = nextWithFile(m_auftrag.schueler, m_nummer);
    SchTextlesen(m_nummer);
}

void Bewertung::Ausgang1_Action()
{
    if (!sichern())
        return;
    m_saved = true; // saved: the close asks nothing
    if (!close())
        return;
    NoteArbeit* w = NoteArbeit::instance();
    w->show();
    w->raise();
    w->activateWindow();
}

QStringList Bewertung::ungesichert() const
{
    // the rows as the file holds them (none for a new file) and as the save writes them
    Bewertungstext::Inhalt jetzt;
    for (int k = 0; k < BewertungUi::Rows; ++k) {
        jetzt.kommentar[k] = kommentar(k);
        jetzt.punkte[k] = ui.Note[k]->text();
    }
    const QStringList vorher = Bewertungstext::text(
        m_gelesenText ? Bewertungstext::read(m_gelesenText->toUtf8()) : Bewertungstext::Inhalt(),
        QStringLiteral("\n")).split(u'\n');
    const QStringList save = Bewertungstext::text(jetzt, QStringLiteral("\n")).split(u'\n');
    QStringList zeilen;
    for (int k = 0; k < BewertungUi::Rows; ++k) {
        const QString aufgabe = m_auftrag.aufgaben[k].trimmed().isEmpty() ? QStringLiteral("Aufgabe %1").arg(k + 1)
                                                                           : m_auftrag.aufgaben[k].trimmed();
        if (vorher.value(2 * k) != save.value(2 * k))
            zeilen << QStringLiteral("Kommentar %1").arg(aufgabe);
        if (vorher.value(2 * k + 1) != save.value(2 * k + 1))
            zeilen << QStringLiteral("Punkte %1").arg(aufgabe);
    }
    if (zeilen.isEmpty())
        return {};
    return { QStringLiteral("%1: %2").arg(ui.SchNam->text(), zeilen.join(QStringLiteral(", "))) };
}

void Bewertung::closeEvent(QCloseEvent* e)
{
    // a student whose file gives nothing to save over closes without the question
    App::closeIf(e, QStringLiteral("Bewertung"), [this] {
        // a quit names the window by the student's file
        setWindowFilePath(file);
        return App::mayClose({}, [this] { return m_saved || !m_lesbar; }, [this] { return sichern(); },
            [this] { return ungesichert(); });
    });
    if (e->isAccepted())
        forgetInstance();
}
