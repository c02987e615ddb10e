/*
 * Handles the absence cells F, u and V of a student's day: changes them on a click, checks them,
 * stores them in SchFehlz, and reads, sums and exports the rows. savePage compares each day with
 * the state shown before and rewrites the kinds that differ; storedDay turns rows back into cells.
 * A school event (V is "S", F in brackets) is stored as F with negative hours, or as kind S when
 * it has none, and savePage, storedDay and totals must agree on this. Rows are found by name, so
 * savePage leaves out names that several students share.
 */
#include "absences/AbsenceRecords.h"

#include "absences/LessonPages.h"
#include "absences/Transactional.h"
#include "core/HalfYearList.h"
#include "core/Kurs.h"
#include "core/TestList.h"
#include "core/ValueKinds.h"
#include "dates/KalenderDat.h"
#include "platform/Database.h"
#include "platform/FileIO.h"
#include "platform/TextFuncs.h"

#include <QSet>

namespace AbsenceRecords {

// Gives 3 for "(3)" and -1 for text that is no whole number in brackets, such as "3", "()" or
// "(1.5)". A negative number in brackets gives -1 too, so the result cannot be mistaken for hours.
int bracketHours(const QString& f)
{
    if (f.size() < 3 || !f.startsWith(u'(') || !f.endsWith(u')'))
        return -1;
    bool ok = false;
    const int n = f.mid(1, f.size() - 2).toInt(&ok);
    return ok && n >= 0 ? n : -1;
}

namespace {

QString bracketed(const QString& s) { return QStringLiteral("(") + s + QStringLiteral(")"); }

// A count of hours as a cell shows it: no fraction when whole ("3", "1.5").
QString hoursText(double v) { return QString::number(v, 'g', 15); }

// One hour less than the cell reads (it reads above 1); decimal hours keep their fraction.
QString oneLess(const QString& cell) { return hoursText(tk::Val(cell) - 1); }

// The F text without its brackets ("(12)" gives "12"); other texts unchanged.
QString unbracketed(const QString& f)
{
    if (f.startsWith(u'(')) {
        QString inner = f.mid(1);
        // The closing bracket may be missing: "(12" also gives "12", and "()" gives an empty text.
        if (inner.endsWith(u')'))
            inner.chop(1);
        return inner;
    }
    return f;
}

} // namespace

// Changes the cells of one day in place for a click in column kind; hours is the number a first
// click enters. F and u count down with each further click until they are empty, while V goes
// round through its three states and puts brackets on F or takes them off.
void click(DayCells& d, Kind kind, const QString& hours)
{
    const int n = ValueKinds::stunden(hours).value_or(0);
    // Hours that cannot be read, or 0, become an empty text, so a click then enters no number; on
    // an event day F becomes "()".
    const QString h = n > 0 ? QString::number(n) : QString();
    switch (kind) {
    case F: {
        if (d.f.isEmpty()) {
            d.f = d.v == QLatin1String("S") ? bracketed(h) : h;
        } else if (tk::Val(d.f) > 1) {
            d.f = oneLess(d.f);
        } else if (d.f.startsWith(u'(')) {
            // Hours in brackets count down inside them: 3 becomes "(2)", and 1 or none empties the
            // cell. V stays as it is.
            const int n = tk::IVal(unbracketed(d.f));
            d.f = n > 1 ? bracketed(QString::number(n - 1)) : QString();
        } else {
            d.f.clear();
        }
        return;
    }
    case U:
        // An event day takes no unexcused hours by a click.
        if (d.v == QLatin1String("S"))
            return;
        if (!d.u.isEmpty()) {
            d.u = tk::Val(d.u) > 1 ? oneLess(d.u) : QString();
        } else if (!d.f.isEmpty()) {
            // The first click takes over the hours already in F. If F is empty too, both cells get
            // the lesson's hours, because unexcused hours are also hours of absence.
            d.u = d.f;
        } else {
            d.u = h;
            d.f = h;
        }
        return;
    case V:
        // The round is empty, "x", "S", empty. With "2" in F it stays "2" at "x", becomes "(2)" at
        // "S" and is "2" again at the end. If F was empty at the step to "S", it takes the
        // lesson's hours and keeps them without brackets afterwards.
        if (d.v.isEmpty()) {
            d.v = QStringLiteral("x");
            d.f = unbracketed(d.f);
        } else if (d.v == QLatin1String("x")) {
            d.v = QStringLiteral("S");
            d.f = bracketed(d.f.isEmpty() ? h : d.f);
        } else {
            d.v.clear();
            d.f = unbracketed(d.f);
        }
        return;
    }
}

namespace {

// Whole hours of a cell: 1 to 99.
bool isHours(const QString& t) { return ValueKinds::stunden(t).value_or(0) >= 1; }

} // namespace

// Returns the first problem that keeps the day from being stored as it shows, or an empty text.
// which may be null, and it is set only when there is a problem, so the caller must give it a
// start value. V is looked at first, because it decides what form F must have.
QString cellProblem(const DayCells& d, Kind* which)
{
    const auto fault = [which](Kind k, const QString& why) {
        if (which)
            *which = k;
        return why;
    };
    const QString noHours = QStringLiteral("\"%1\" ist keine ganze Stundenzahl von 1 bis 99.");
    if (d.v == QLatin1String("S")) {
        // On an event day "()" and "(3)" pass, while "3" without brackets and "(0)" do not.
        const bool bracketed = d.f.startsWith(u'(') && d.f.endsWith(u')') && d.f.size() >= 2;
        const QString inner = bracketed ? d.f.mid(1, d.f.size() - 2) : QString();
        if (!bracketed || (!inner.isEmpty() && !isHours(inner)))
            return fault(F, noHours.arg(d.f.left(40)));
    } else if (!d.v.isEmpty() && d.v != QLatin1String("x")) {
        return fault(V, QStringLiteral("\"%1\" ist weder \"x\" noch \"S\".").arg(d.v.left(40)));
    } else if (!d.f.isEmpty() && !isHours(d.f)) {
        return fault(F, noHours.arg(d.f.left(40)));
    }
    if (!d.u.isEmpty() && !isHours(d.u))
        return fault(U, noHours.arg(d.u.left(40)));
    return {};
}

// Finds names that occur more than once, ignoring case and empty names. Each is returned once, in
// the spelling of its second occurrence: "Meier, Jana", "meier, jana", "Meier, Jana" gives only
// "meier, jana".
QStringList sharedNames(const QVector<StudentRow>& rows)
{
    QSet<QString> seen, shared;
    QStringList out;
    for (const auto& r : rows) {
        const QString key = r.name.toCaseFolded();
        if (r.name.isEmpty())
            continue;
        if (seen.contains(key) && !shared.contains(key)) {
            shared.insert(key);
            out << r.name;
        }
        seen.insert(key);
    }
    return out;
}

// Works in two passes: the first checks each changed day and refuses the page before anything is
// written, the second writes in a transaction. Both must skip the same days: those of empty or
// shared names, and those without a readable date. shown runs parallel to rows, by index.
CalendarTable::Outcome savePage(Database& db, const Page& page, const QVector<StudentRow>& rows,
                                const QVector<StudentRow>& shown)
{
    const QStringList shared = sharedNames(rows);
    auto isShared = [&](const QString& n) {
        for (const QString& s : shared)
            if (tk::SameText(s, n))
                return true;
        return false;
    };
    // The cells of a day as the page showed them when it was filled (or last saved); without
    // them every cell counts as changed.
    auto before = [&](int row, int k) -> const DayCells* {
        // Comparing the names keeps a student from being measured against another one's old cells
        // when the rows have moved.
        if (row >= shown.size() || shown[row].name != rows[row].name
            || k >= shown[row].days.size())
            return nullptr;
        return &shown[row].days[k];
    };
    const auto isEvent = [](const DayCells& d) { return d.v == QLatin1String("S"); };
    const auto isLate = [](const DayCells& d) { return d.v == QLatin1String("x"); };
    const auto dateOf = [&](int k) {
        const QString& date = page.dates[k];
        return date.isEmpty() || !KalenderDat::readDate(date).isValid() ? QString() : date;
    };
    // A day to be written whose cells cannot be stored as they show refuses the page.
    for (int row = 0; row < rows.size(); ++row) {
        const StudentRow& r = rows[row];
        if (r.name.isEmpty() || isShared(r.name))
            continue;
        for (int k = 0; k < page.dates.size() && k < r.days.size(); ++k) {
            const DayCells* b = before(row, k);
            // Unchanged days are not checked, so an old stored value the check would refuse, such
            // as 120 hours, does not block saving the rest of the page.
            if (dateOf(k).isEmpty() || (b && *b == r.days[k]))
                continue;
            Kind which = F;
            const QString why = cellProblem(r.days[k], &which);
            // The column letter is picked with which as the index, so this list must keep the
            // order of the Kind values.
            if (!why.isEmpty())
                return {CalendarTable::Outcome::Refused,
                        QStringLiteral("Fehlzeiten von %1 am %2, Spalte %3: %4")
                            .arg(r.name, page.dates[k],
                                 QStringList{QStringLiteral("F"), QStringLiteral("u"),
                                             QStringLiteral("V")}[which],
                                 why)};
        }
    }
    return Transactional::run(db, [&]() -> CalendarTable::Outcome {
        const QString ins = QStringLiteral(
            "INSERT INTO SchFehlz (SchName, Stufe, KursName, Semester, FehlzDatum, FehlzStdn, "
            "FehlzArt) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        for (int row = 0; row < rows.size(); ++row) {
            const StudentRow& r = rows[row];
            if (r.name.isEmpty() || isShared(r.name))
                continue;
            for (int k = 0; k < page.dates.size() && k < r.days.size(); ++k) {
                const QString date = dateOf(k);
                if (date.isEmpty())
                    continue;
                const DayCells& d = r.days[k];
                // Only the kinds of row whose cells changed here are rewritten, so what another
                // program stored meanwhile in the other cells stays.
                const DayCells* b = before(row, k);
                // An event is stored among the F rows, so a change to or from "S" counts as a
                // change of F even if its text stayed the same. Going from "x" to "S" sets late as
                // well: the V row is deleted and none is added.
                const bool absent = !b || b->f != d.f || isEvent(*b) != isEvent(d);
                const bool unexcused = !b || b->u != d.u;
                const bool late = !b || isLate(*b) != isLate(d);
                // Takes two kinds because the F cell may be stored as "F" or "S"; the other cells
                // pass their kind twice.
                auto drop = [&](const char* kind, const char* other) {
                    return db.exec(QStringLiteral("DELETE FROM SchFehlz WHERE SchName = ?1 AND "
                                                  "KursName = ?2 AND FehlzDatum = ?3 AND "
                                                  "FehlzArt IN (?4, ?5)"),
                                   {r.name, page.kursName, date, QString::fromLatin1(kind),
                                    QString::fromLatin1(other)});
                };
                auto add = [&](int hours, const char* art) {
                    return db.exec(ins, {r.name, page.stufe, page.kursName, page.halfYear, date,
                                         hours, QString::fromLatin1(art)});
                };
                // Without a former state the three flags are all true, so what the day shows is
                // written again in full after this delete.
                if (!b) {
                    // Every row of the day goes, of whatever kind.
                    if (!db.exec(QStringLiteral("DELETE FROM SchFehlz WHERE SchName = ?1 AND "
                                                "KursName = ?2 AND FehlzDatum = ?3"),
                                 {r.name, page.kursName, date}))
                        return Transactional::failed(db);
                } else if ((absent && !drop("F", "S")) || (unexcused && !drop("U", "U"))
                           || (late && !drop("V", "V"))) {
                    return Transactional::failed(db);
                }
                if (absent && isEvent(d)) {
                    // "(3)" is written as F with -3 hours. For "()" bracketHours gives -1, no
                    // hours are found after the bracket, and the day gets a row of kind S with 0.
                    const int event = bracketHours(d.f);
                    const int hours = d.f.isEmpty()
                        ? 0
                        : std::max(0, event >= 0 ? event : tk::IVal(d.f.mid(1)));
                    // A school event without hours keeps its mark in a row of its own.
                    if (!(hours > 0 ? add(-hours, "F") : add(0, "S")))
                        return Transactional::failed(db);
                } else if (absent && !d.f.isEmpty()) {
                    const int hours = tk::IVal(d.f);
                    if (hours > 0 && !add(hours, "F"))
                        return Transactional::failed(db);
                }
                if (unexcused && !d.u.isEmpty()) {
                    const int hours = tk::IVal(d.u);
                    if (hours > 0 && !add(hours, "U"))
                        return Transactional::failed(db);
                }
                // Being late has no hours; the 1 is a fixed entry, and totals counts these rows
                // instead of adding them up.
                if (late && isLate(d) && !add(1, "V"))
                    return Transactional::failed(db);
            }
        }
        return {};
    });
}

// Builds the cells of a day from its rows, the reverse of what savePage writes. Rows are applied
// in the order they were stored, and a later one of the same kind replaces the earlier; nothing is
// added up. A closed database gives empty cells.
DayCells storedDay(Database& db, const QString& name, const QString& kursName,
                   const QString& date)
{
    DayCells d;
    if (!db.isOpen())
        return d;
    const auto rows = db.query(QStringLiteral("SELECT FehlzArt, FehlzStdn FROM SchFehlz WHERE "
                                              "SchName = ?1 AND KursName = ?2 AND FehlzDatum = ?3 "
                                              "ORDER BY rowid"),
                               {name, kursName, date});
    for (const auto& r : rows) {
        const QString art = r.value(0).toString();
        const qint64 n = r.value(1).toLongLong();
        // Adding 1 before the sign changes keeps the smallest 64-bit number from overflowing: -3
        // becomes 2, then 3.
        const quint64 size = n < 0 ? quint64(-(n + 1)) + 1 : quint64(n);
        if (art == QLatin1String("V")) {
            d.v = QStringLiteral("x");
        } else if (art == QLatin1String("S")) {
            d.v = QStringLiteral("S");
            d.f = bracketed(QString());
        } else if (art == QLatin1String("F")) {
            d.f = QString::number(size);
            if (n < 0) {
                d.v = QStringLiteral("S");
                d.f = bracketed(d.f);
            }
        } else if (art == QLatin1String("U")) {
            d.u = QString::number(n);
        }
    }
    return d;
}

bool HalfYearDays::holds(const QString& date) const
{
    // Without two valid limits no date is left out, not even an unreadable one. With them both
    // limit days count, and an unreadable date does not.
    if (!first.isValid() || !last.isValid())
        return true;
    const QDate d = KalenderDat::readDate(date);
    return d.isValid() && d >= first && d <= last;
}

// If either limit cannot be read it becomes an invalid date, and holds then lets every date
// through.
HalfYearDays halfYearDays(int sem, const QString& schulform, int jahr, int frueher)
{
    return {KalenderDat::readDate(
                KalenderDat::toMonday(KalenderDat::halfYearStart(sem, schulform, jahr, frueher))),
            KalenderDat::readDate(LessonPages::halfYearEnd(sem, schulform, jahr))};
}

// Adds up one student's rows of a course and half-year. Events do not count as absence: kind S is
// not fetched, and F counts only above 0. Rows of F 2, F -3, U 1 and two of V give 2 absent, 1
// unexcused and 2 late.
Totals totals(Database& db, const QString& name, const QString& stufe, int halfYear,
              const QString& kursName, const HalfYearDays& days)
{
    Totals t;
    if (!db.isOpen())
        return t;
    const auto rows = db.query(QStringLiteral("SELECT FehlzArt, FehlzStdn, FehlzDatum FROM "
                                              "SchFehlz WHERE SchName = ?1 AND Stufe = ?2 AND "
                                              "Semester = ?3 AND KursName = ?4 AND FehlzArt IN "
                                              "('F', 'U', 'V')"),
                               {name, stufe, halfYear, kursName});
    // A sum as a count of hours: not above the largest integer, 0 for none or below.
    auto hours = [](double d) {
        // Written this way round, the test also catches a value that is not a number. The upper
        // limit has to come before the conversion, which is undefined for a double beyond the
        // range of int.
        if (!(d > 0))
            return 0;
        return d >= 2147483647.0 ? 2147483647 : int(d);
    };
    double absent = 0, unexcused = 0, late = 0;
    for (const auto& r : rows) {
        // Dates are stored as text, so the period is tested here on the parsed date and not in the
        // SQL.
        if (!days.holds(r.value(2).toString()))
            continue;
        const QString art = r.value(0).toString();
        const double n = r.value(1).toDouble();
        if (art == QLatin1String("V"))
            ++late;
        else if (art == QLatin1String("U"))
            unexcused += n;
        else if (n > 0)
            absent += n;
    }
    t.absent = hours(absent);
    t.unexcused = hours(unexcused);
    t.late = hours(late);
    return t;
}

// Gives lines "name;kind;date;hours", in the order of names and then as stored. Events with hours
// appear as F with a negative number; those without hours are left out.
QStringList exportLines(Database& db, const QStringList& names, const QString& stufe,
                        int halfYear, const QString& kursName, const HalfYearDays& days)
{
    QStringList out;
    if (!db.isOpen())
        return out;
    QSet<QString> done;
    for (const QString& n : names) {
        // A name that comes again, in whatever case, is passed over, so its rows are not exported
        // twice.
        if (n.isEmpty() || done.contains(n.toCaseFolded()))
            continue;
        done.insert(n.toCaseFolded());
        const auto rows = db.query(
            QStringLiteral("SELECT FehlzArt, FehlzDatum, FehlzStdn FROM SchFehlz WHERE SchName = "
                           "?1 AND Stufe = ?2 AND Semester = ?3 AND KursName = ?4 AND FehlzArt IN "
                           "('F', 'U', 'V') ORDER BY rowid"),
            {n, stufe, halfYear, kursName});
        for (const auto& r : rows)
            if (days.holds(r.value(1).toString()))
                out << n + u';' + r.value(0).toString() + u';' + r.value(1).toString() + u';'
                        + QString::number(r.value(2).toLongLong());
    }
    return out;
}

// Drops a leading H with one more character, or K with two more, in either case: "H1Bio.txt" and
// "K12Bio.txt" both give "Fehlz-Bio.txt". A name that begins with F is returned unchanged.
QString exportName(const QString& dateiname)
{
    const QString first = dateiname.left(1);
    if (tk::SameText(first, QStringLiteral("H")))
        return QStringLiteral("Fehlz-") + dateiname.mid(2);
    if (tk::SameText(first, QStringLiteral("K")))
        return QStringLiteral("Fehlz-") + dateiname.mid(3);
    if (tk::SameText(first, QStringLiteral("F")))
        return dateiname;
    return QStringLiteral("Fehlz-") + dateiname;
}

// Returns a German phrase for a message, and the first test that fits wins. A .bin file is judged
// by its name alone and not read; the marks in the header come before the tests of the whole form,
// and a plain text file is what remains.
QString fileKind(const QString& path)
{
    if (path.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
        return QStringLiteral("eine verschlüsselte Datei");
    bool ok = false;
    const Encodings::ListText t = FileIO::readListText(path, &ok);
    if (!ok || t.refused())
        return QStringLiteral("eine Datei, die keine Textdatei ist");
    const QStringList lines = FileIO::splitLines(t.text);
    if (t.text.trimmed().isEmpty())
        return QStringLiteral("eine leere Datei");
    const QStringList head = lines.value(0).split(u';');
    if (head.size() >= Kopfzeile::Felder)
        return QStringLiteral("eine Kursliste");
    // value gives an empty text for a field that is not there, so a short header is no problem
    // here.
    if (head.value(10).trimmed() == QLatin1String("sAbi"))
        return QStringLiteral("eine Liste des schriftlichen Abiturs");
    if (head.value(5).trimmed() == QLatin1String("Pr"))
        return QStringLiteral("eine Prüfungsliste");
    if (TestList::hatForm(lines))
        return QStringLiteral("eine Klausurliste");
    if (HalfYearList::hatForm(lines))
        return QStringLiteral("eine Halbjahresliste");
    // the export's own form: "half-year;stage;;course;teacher", then "name;kind;date;hours"
    const QString hj = head.value(0).trimmed();
    if (head.size() == 5 && (hj == QLatin1String("1") || hj == QLatin1String("2"))) {
        bool rows = true;
        // Blank lines are allowed, and the first line that does not fit ends the loop. A header
        // without rows also counts as an absence list.
        for (int i = 1; i < lines.size() && rows; ++i)
            rows = lines[i].trimmed().isEmpty()
                || (lines[i].count(u';') == 3 && ValueKinds::datum(lines[i].section(u';', 2, 2)));
        if (rows)
            return QStringLiteral("eine Fehlzeitenliste");
    }
    return QStringLiteral("eine Textdatei");
}

} // namespace AbsenceRecords
