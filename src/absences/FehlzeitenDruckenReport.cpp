#include "absences/FehlzeitenDruckenReport.h"
#include "absences/PrintColumns.h"

#include "absences/LessonPages.h"
#include "core/Kurs.h"
#include "core/Sums.h"
#include "dates/KalenderDat.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"
#include "printing/Drucken.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace FehlzeitenReport {

using namespace Drucken;
using namespace PrintSettings;

QStringList studentNames(const Kurs& k)
{
    QStringList names;
    for (int i = 1; i <= k.KGroesse && i < int(k.SchDat.size()); ++i)
        names << k.SchDat[i].value(1);
    return names;
}

int ReportCourse::tableSem() const
{
    const int sem = LessonPages::semesterOf(kurs);
    return sem >= 1 && sem <= 4 ? sem : hj;
}

QString halfYearStart(const ReportCourse& c, int jahr, int frueher)
{
    return KalenderDat::halfYearStart(c.tableSem(), c.kurs.Schulform, jahr, frueher);
}

QString sortKey(const QString& surname, const QString& firstName)
{
    QString k = surname;
    for (const QString& particle : {QStringLiteral("von der "), QStringLiteral("von ")}) {
        const qsizetype p = k.indexOf(particle, 0, Qt::CaseSensitive);
        if (p >= 0)
            k.remove(p, particle.size());
    }
    k.replace(QStringLiteral("ä"), QStringLiteral("ae"), Qt::CaseInsensitive);
    k.replace(QStringLiteral("ö"), QStringLiteral("oe"), Qt::CaseInsensitive);
    k.replace(QStringLiteral("ü"), QStringLiteral("ue"), Qt::CaseInsensitive);
    k.replace(QStringLiteral("ß"), QStringLiteral("ss"), Qt::CaseInsensitive);
    return k + firstName.left(2);
}

namespace {

constexpr int kFoot = 10; // units kept free at the foot of a page

bool inPeriod(const QDate& d, const QDate& von, const QDate& bis)
{
    return d.isValid() && d >= von && d <= bis;
}

} // namespace

bool PruefeZahlen(Database& db, const QString& name, qint64 fLimit, qint64 uLimit,
                  qint64 vLimit, const QString& von, const QString& bis)
{
    const QDate a = KalenderDat::readDate(von), b = KalenderDat::readDate(bis);
    if (!a.isValid() || !b.isValid())
        return false;
    const struct {
        const char* kind;
        qint64 limit;
    } kinds[] = {{"F", fLimit}, {"U", uLimit}, {"V", vLimit}};
    for (const auto& k : kinds) {
        bool ok = false;
        const auto rows = db.query(QStringLiteral("SELECT FehlzDatum, FehlzStdn FROM SchFehlz "
                                                  "WHERE SchName = ?1 AND FehlzArt = ?2 "
                                                  "ORDER BY rowid"),
                                   {name, QString::fromLatin1(k.kind)}, &ok);
        if (!ok)
            continue;
        qint64 total = 0;
        for (const auto& r : rows) {
            const qint64 hours = r.value(1).toLongLong();
            const bool counts = inPeriod(KalenderDat::readDate(r.value(0).toString()), a, b)
                                && (k.kind[0] != 'F' || hours > 0);
            if (counts)
                total += std::clamp<qint64>(hours, -1000000, 1000000);
            if (total > k.limit)
                return true;
        }
    }
    return false;
}

// ---- the letter ---------------------------------------------------------------------------------

namespace {

// The letter's columns from 29 to 550, moved by the left margin and held on the page.
PrintColumns letterColumns() { return PrintColumns(29, 550, RaLi, pageWidth(), 45); }

} // namespace

void Titel(PageSurface& g, const ReportCourse& c, const QString& name, int& line, int& subColumnTop,
           int& tableTop, int top, int lineStep, const QString& von, const QString& bis)
{
    const PrintColumns X = letterColumns();
    const int p = line;
    const auto y = [&](int n) { return top + lineStep * n; };
    const auto size = [&](double s) { g.TextSize = s * factor; };
    // Semesters are the upper school's; a SEK I course counts its half-years.
    CntrPrinting1(g, X(20), X(550), y(p),
                  c.kurs.SEKI ? c.kurs.stufenName() + QStringLiteral(", ") + QString::number(c.hj)
                                    + QStringLiteral(". Halbjahr")
                              : c.kurs.stufenName() + QStringLiteral(", ")
                                    + QString::number(LessonPages::semesterOf(c.kurs))
                                    + QStringLiteral(". Semester"));
    drawstring1(g, QStringLiteral("Tutor: ") + c.tutor, X(30), y(p));
    line = p + 2;
    size(FontSize + 2);
    g.Bold = true;
    drawstring1(g, QStringLiteral("Fehlzeiten: ") + name, X(30), y(p + 2));
    RightPrinting1(g, X(550), y(p + 2),
                   QStringLiteral("Zeitraum: ") + von + QStringLiteral(" - ") + bis);
    g.Bold = false;
    size(FontSize);
    g.PenWidth = 0;
    g.PenHeight = 0;
    line = p + 4;
    tableTop = y(p + 4) + 2;
    drawline1(g, X(29), tableTop, X(550), tableTop);
    line = p + 5;
    drawstring1(g, QStringLiteral("Kurs"), X(35), y(p + 6));
    CntrPrinting1(g, X(200), X(290), y(p + 5), QStringLiteral("Fehlzeiten"));
    size(9);
    CntrPrinting1(g, X(290), X(380), y(p + 5), QStringLiteral("davon unentschuldigt"));
    size(FontSize);
    CntrPrinting1(g, X(380), X(500), y(p + 5), QStringLiteral("Verspätungen"));
    subColumnTop = y(p + 5) + 5;
    size(9);
    line = p + 6;
    const struct {
        int a, b;
        const char* text;
    } heads[] = {{200, 260, "Datum"}, {260, 290, "Stdn"}, {290, 350, "Datum"}, {350, 380, "Stdn"},
                 {380, 440, "Datum"}, {440, 500, "Datum"}, {500, 550, "gesamt"}};
    for (const auto& h : heads)
        CntrPrinting1(g, X(h.a), X(h.b), y(p + 6), QString::fromLatin1(h.text));
    size(FontSize);
    drawline1(g, X(29), y(p + 6) + 3, X(550), y(p + 6) + 3);
}

void Endlinien(PageSurface& g, int line, int lineStep, int top, int tableTop, int subColumnTop)
{
    const PrintColumns X = letterColumns();
    const int bottom = top + line * lineStep + 3;
    drawline1(g, X(29), bottom, X(550), bottom);
    const struct {
        int x;
        bool group;
    } seps[] = {{200, true},  {260, false}, {290, true}, {350, false},
                {380, true},  {440, false}, {500, true}};
    for (const auto& s : seps)
        drawline1(g, X(s.x), s.group ? tableTop : subColumnTop, X(s.x), bottom);
}

namespace {

// Where a letter stands on its page: the rows, the line the next text goes to, and the heights
// of the page head that the column separators start from.
struct LetterPage {
    PageSurface& g;
    const ReportCourse& c;
    const QString& name;
    const QString& von;
    const QString& bis;
    PrintColumns X = letterColumns();
    int top = 0, lineStep = 1, lineLimit = 0;
    int line = 1, subColumnTop = 0, tableTop = 0;

    int y(int n) const { return top + lineStep * n; }
    void head() { Titel(g, c, name, line, subColumnTop, tableTop, top, lineStep, von, bis); }
    // Closes the page with its rules and goes on under the head of the next one.
    void nextPage()
    {
        Endlinien(g, line, lineStep, top, tableTop, subColumnTop);
        neueSeite(g);
        line = 1;
        head();
    }
};

// The date of the letter and the rows: a fresh page holds the head, the course line and the
// closing down to the end text (row 12 and 20 units below it), whatever the print size, so the
// step is held to that.
void layOutPage(LetterPage& page, int pageHeight, const QString& today)
{
    page.top = RaOb + 30;
    RightPrinting1(page.g, page.X(550), page.top, today);
    const int largestStep = (pageHeight - kFoot - 20 - page.top) / 12;
    page.lineStep = std::max(1, std::min(int((FontSize + 6) * factor), largestStep));
    page.lineLimit = int(double(pageHeight - RaOb) / page.lineStep - 6);
}

void drawCourseLine(LetterPage& page)
{
    ++page.line;
    drawstring1(page.g, page.c.kurs.KuA + QStringLiteral(" ") + page.c.kurs.KursNam, page.X(35),
                page.y(page.line));
    RightPrinting1(page.g, page.X(197), page.y(page.line), page.c.kurs.LehrerNam);
}

// The student's absences of the course's half-year within the period.
struct CourseAbsences {
    struct Entry {
        QString date, hours;
    };
    QVector<Entry> absent, unexcused;
    QStringList late;
    qint64 absentSum = 0, unexcusedSum = 0;
};

// None when the absence table gives no row for the student.
std::optional<CourseAbsences> readCourseAbsences(Database& db, const ReportCourse& c,
                                                 const QString& name, const QDate& a,
                                                 const QDate& b)
{
    bool ok = false;
    const auto rows = db.query(QStringLiteral("SELECT FehlzDatum, FehlzStdn, FehlzArt FROM "
                                              "SchFehlz WHERE Semester = ?1 AND SchName = ?2 "
                                              "ORDER BY rowid"),
                               {c.hj, name}, &ok);
    if (!ok || rows.isEmpty())
        return std::nullopt;
    CourseAbsences out;
    for (const auto& r : rows) {
        const QString date = r.value(0).toString();
        if (!inPeriod(KalenderDat::readDate(date), a, b))
            continue;
        const qint64 hours = std::clamp<qint64>(r.value(1).toLongLong(), -1000000, 1000000);
        const QString art = r.value(2).toString();
        if (art == QLatin1String("F") && hours > 0) {
            out.absent.append({date, QString::number(hours)});
            out.absentSum += hours;
        } else if (art == QLatin1String("U")) {
            out.unexcused.append({date, QString::number(hours)});
            out.unexcusedSum += hours;
        } else if (art == QLatin1String("V")) {
            out.late << date;
        }
    }
    return out;
}

// Absent and unexcused days with their hours side by side, two lateness dates to a line, on
// new pages as they need them; returns the number of lines.
int drawAbsenceLines(LetterPage& page, const CourseAbsences& s)
{
    const PrintColumns& X = page.X;
    const int lines = std::max({int(s.absent.size()), int(s.unexcused.size()),
                                int((s.late.size() + 1) / 2)});
    for (int k = 1; k <= lines; ++k) {
        if (k > 1) {
            if (page.line + 1 > page.lineLimit)
                page.nextPage();
            ++page.line;
        }
        const int yy = page.y(page.line);
        if (k <= s.absent.size()) {
            CntrPrinting1(page.g, X(200), X(260), yy, s.absent[k - 1].date);
            CntrPrinting1(page.g, X(260), X(290), yy, s.absent[k - 1].hours);
        }
        if (k <= s.unexcused.size()) {
            CntrPrinting1(page.g, X(290), X(350), yy, s.unexcused[k - 1].date);
            CntrPrinting1(page.g, X(350), X(380), yy, s.unexcused[k - 1].hours);
        }
        if (2 * k - 1 <= s.late.size())
            CntrPrinting1(page.g, X(380), X(440), yy, s.late[2 * k - 2]);
        if (2 * k <= s.late.size())
            CntrPrinting1(page.g, X(440), X(500), yy, s.late[2 * k - 1]);
    }
    return lines;
}

// The course's sums on its last line.
void drawCourseSums(LetterPage& page, const CourseAbsences& s)
{
    const PrintColumns& X = page.X;
    const int yy = page.y(page.line);
    if (!s.absent.isEmpty())
        RightPrinting1(page.g, X(515), yy, QString::number(s.absentSum));
    if (!s.unexcused.isEmpty() && s.unexcusedSum > 0)
        RightPrinting1(page.g, X(535), yy, QStringLiteral("(%1)").arg(s.unexcusedSum));
    if (!s.late.isEmpty())
        RightPrinting1(page.g, X(550), yy, QString::number(s.late.size()));
}

// Under the teacher the half-year's lessons: on the course's last line when the course line
// is not that line, else on a line of its own. Returns how far below its line the text reaches.
int drawCourseLessons(LetterPage& page, int lines, int courseHours)
{
    if (lines < 2) {
        if (page.line + 1 > page.lineLimit)
            page.nextPage();
        ++page.line;
    }
    page.g.TextSize = 9 * factor;
    RightPrinting1(page.g, page.X(197), page.y(page.line),
                   QString::number(courseHours) + QStringLiteral(" Unterrichtsstunden im Halbjahr"));
    const double descent = (page.g.TextHeight() - page.g.TextAscent()) / factor;
    page.g.TextSize = FontSize * factor;
    return int(std::ceil(descent));
}

struct LetterTotals {
    qint64 absent = 0, unexcused = 0, late = 0;
};

// The double rule, the totals, the half-year's lessons and the end text; on a new page when
// its last text would run past the page's foot.
// The double rule lies below the last line's lowest text (descent units under its line).
void drawClosing(LetterPage& page, const LetterTotals& t, int courseHours, const QString& zusatz,
                 int pageHeight, int descent)
{
    const PrintColumns& X = page.X;
    const int closingEnd = zusatz.isEmpty() ? page.y(page.line + 2) : page.y(page.line + 4) + 20;
    if (closingEnd > pageHeight - kFoot)
        page.nextPage();
    const int rule = page.y(page.line) + std::max(2, descent + 1);
    drawline1(page.g, X(29), rule, X(550), rule);
    drawline1(page.g, X(29), rule + 2, X(550), rule + 2);
    ++page.line;
    RightPrinting1(page.g, X(515), page.y(page.line), QString::number(t.absent));
    if (t.unexcused > 0)
        RightPrinting1(page.g, X(535), page.y(page.line), QStringLiteral("(%1)").arg(t.unexcused));
    RightPrinting1(page.g, X(550), page.y(page.line), QString::number(t.late));
    Endlinien(page.g, page.line, page.lineStep, page.top, page.tableTop, page.subColumnTop);
    ++page.line;
    RightPrinting1(page.g, X(550), page.y(page.line),
                   QStringLiteral("Summe aller Unterrichtsstunden im Halbjahr: ")
                       + QString::number(courseHours));
    page.line += 2;
    if (!zusatz.isEmpty())
        druckeZusatz(page.g, zusatz, page.y(page.line));
}

} // namespace

void DruckeReport(PageSurface& g, Database& db, const ReportCourse& c, int pageHeight,
                  const QString& name, const QString& zusatz, const QString& von,
                  const QString& bis, const QString& today, int lessons)
{
    Texteigenschaft(g);
    const QDate a = KalenderDat::readDate(von), b = KalenderDat::readDate(bis);
    if (!a.isValid() || !b.isValid()) {
        Dialogs::msgBox(QStringLiteral("Bitte den Zeitbereich des Reports eingrenzen."));
        return;
    }
    LetterPage page{g, c, name, von, bis};
    layOutPage(page, pageHeight, today);
    page.head();
    drawCourseLine(page);
    LetterTotals totals;
    int lines = 0;
    if (const auto s = readCourseAbsences(db, c, name, a, b)) {
        lines = drawAbsenceLines(page, *s);
        drawCourseSums(page, *s);
        totals.absent += s->absent.isEmpty() ? 0 : s->absentSum;
        totals.unexcused += s->unexcused.isEmpty() ? 0 : s->unexcusedSum;
        totals.late += s->late.size();
    }
    const int descent = drawCourseLessons(page, lines, lessons);
    drawClosing(page, totals, lessons, zusatz, pageHeight, descent);
}

// ---- lesson dates of a range --------------------------------------------------------------------

QVector<TimetableDay> timetableDays(const QString& plan)
{
    QVector<TimetableDay> days;
    for (const QString& part : plan.split(u',')) {
        const QString field = part.trimmed();
        const int w = KalenderDat::tagnr(field.left(2));
        if (field.isEmpty() || w < 1)
            continue;
        // a day written without lessons ("Mi ") or with a lesson text that reads as no
        // positive number ("Mi 3-", "Mo 5-3") holds no lessons
        const int lessons = std::max(0, stundenImFeld(field));
        auto same = std::find_if(days.begin(), days.end(),
                                 [w](const TimetableDay& d) { return d.weekday == w; });
        if (same == days.end())
            days.append({w, lessons});
        else
            same->lessons = Sums::addCut(same->lessons, lessons);
    }
    return days;
}

int LessonDates::lessonsOn(int weekday) const
{
    for (const TimetableDay& d : days)
        if (d.weekday == weekday)
            return d.lessons;
    return 0;
}

LessonDates Daten2(Database& db, const ReportCourse& c, const QString& von, const QString& bis,
                   int jahr, int frueher)
{
    LessonDates out;
    out.days = timetableDays(c.kurs.StuPlan);

    KalenderDat::clearDayTable();
    KalenderDat::Kalenderstart(c.tableSem(), c.kurs.Schulform, jahr, frueher);
    if (db.isOpen())
        KalenderDat::Feriendaten(db, c.hj);

    QDate start = KalenderDat::readDate(von);
    const QDate end = KalenderDat::readDate(bis);
    const QDate first = KalenderDat::readDate(KalenderDat::TagBeginn);
    if (!start.isValid() || !end.isValid() || out.days.isEmpty())
        return out;
    if (first.isValid() && start < first)
        start = first;
    // The walk counts weeks from the Monday of the start's week; days before the start are
    // left out. It ends with the range, at most 60 weeks (a half-year has 27).
    const QDate monday = start.addDays(1 - start.dayOfWeek());
    QString current, lastWritten;
    const auto take = [&](const QDate& d) {
        if (d < start)
            return;
        const QString text = KalenderDat::dateText(d);
        bool lesson = d <= end;
        for (int r = 1; r <= KalenderDat::DayRows && lesson; ++r) {
            const auto& row = KalenderDat::Dat[std::size_t(r)];
            if (row[1].isEmpty()) {
                lesson = false;
                current.clear();
            } else if (row[1] == text && !row[2].isEmpty()) {
                lesson = false;
                current = row[2];
            }
            if (row[1] == text)
                break;
        }
        if (lesson) {
            out.entries << text;
            return;
        }
        const QString label = current.left(10);
        if (d <= end && (lastWritten.isEmpty() || lastWritten != label)) {
            out.entries << label;
            lastWritten = label;
        }
    };
    // weekday number (1 Sunday ... 7 Saturday) to days after Monday
    const auto offset = [](int w) { return w == 1 ? -1 : w - 2; };
    for (int week = 0; week < 60; ++week) {
        const QDate base = monday.addDays(7 * week);
        if (base.addDays(-1) > end)
            break;
        for (const TimetableDay& day : out.days)
            take(base.addDays(offset(day.weekday)));
    }
    return out;
}

int lessonTotal(const LessonDates& ld)
{
    int total = 0;
    for (const QString& e : ld.entries)
        if (KalenderDat::readDate(e).isValid())
            total = Sums::addCut(total, ld.lessonsOn(KalenderDat::WochenTag(e)));
    return total;
}

int lessonTotal(Database& db, const ReportCourse& c, const QString& von, const QString& bis,
                int jahr, int frueher)
{
    const LessonDates ld = Daten2(db, c, von, bis, jahr, frueher);
    if (ld.days.isEmpty())
        return std::max(0, tk::ToInt(tk::Val(c.kurs.WostSum)));
    return lessonTotal(ld);
}

int halfYearLessons(Database& db, const ReportCourse& c, int jahr, int frueher)
{
    return lessonTotal(db, c, halfYearStart(c, jahr, frueher),
                       LessonPages::halfYearEnd(c.tableSem(), c.kurs.Schulform, jahr), jahr, frueher);
}

int listedLessons(const ReportCourse& c)
{
    const QString& field = c.kurs.WostSum;
    const qsizetype slash = field.indexOf(u'/');
    const QString part = slash < 0 ? field : c.hj == 2 ? field.mid(slash + 1) : field.left(slash);
    return std::max(0, tk::ToInt(tk::Val(part)));
}

int courseLessons(Database& db, const ReportCourse& c, int jahr, int frueher)
{
    const int listed = listedLessons(c);
    return listed > 0 ? listed : halfYearLessons(db, c, jahr, frueher);
}

// ---- the blank form -----------------------------------------------------------------------------

int formRowsPerPage(int pageHeight)
{
    return std::max(1, (pageHeight - RaOb - 118 - 40) / 16);
}

namespace {

void nameCell(PageSurface& g, const QString& name, int x, int y)
{
    double size = 9;
    g.TextSize = size * factor;
    while (g.StringWidth(name) / factor >= 72 && size > 7) {
        size -= 1;
        g.TextSize = size * factor;
    }
    drawstring2(g, name, x, y, 71, true);
    g.TextSize = 9 * factor;
}

void formSheet(PageSurface& g, const ReportCourse& c, const LessonDates& ld, int firstColumn,
               const QStringList& names, int pageWidth, const QString& von, const QString& bis,
               int total, const QString& zusatz)
{
    const int R = RaOb;
    // The form is laid out for a landscape A4 sheet, from 29 to the rule 40 before its right
    // edge; moved by the left margin, and narrowed where the sheet leaves less room.
    const int right = 842 - 40;
    const PrintColumns X(29, right, RaLi, pageWidth, 40);
    const int n = int(names.size());
    g.TextSize = 12 * factor;
    drawstring1(g, c.kurs.KuA + QStringLiteral(" ") + c.kurs.KursNam, X(35), R + 36);
    RightPrinting1(g, X(197), R + 36, c.kurs.LehrerNam);
    RightPrinting1(g, X(540), R + 36,
                   QStringLiteral(" Versäumnisse ") + von + QStringLiteral(" - ") + bis);
    g.TextSize = 9 * factor;
    drawline1(g, X(29), R + 52, X(right), R + 52);
    drawstring1(g, QStringLiteral("Name"), X(31), R + 68);
    QVector<int> free;
    for (int k = 1; k <= FormColumns; ++k) {
        const QString e = ld.entries.value(firstColumn + k - 1);
        CntrPrinting1(g, X(66 + 36 * k), X(102 + 36 * k), R + 68, e.left(6));
        if (!e.isEmpty() && !KalenderDat::readDate(e).isValid())
            free << k;
    }
    for (int k = 1; k <= FormColumns; ++k) {
        const int x = 66 + 36 * k;
        CntrPrinting1(g, X(x), X(x + 12), R + 84, QStringLiteral("F"));
        CntrPrinting1(g, X(x + 12), X(x + 24), R + 84, QStringLiteral("u"));
        CntrPrinting1(g, X(x + 24), X(x + 36), R + 84, QStringLiteral("V"));
    }
    drawline1(g, X(29), R + 86, X(right), R + 86);
    for (int i = 1; i <= n; ++i) {
        nameCell(g, names[i - 1], X(31), R + 86 + 16 * i);
        drawline1(g, X(29), R + 88 + 16 * i, X(right), R + 88 + 16 * i);
    }
    const int countRow = R + 102 + 16 * n;
    for (int k = 1; k <= FormColumns; ++k) {
        const QString e = ld.entries.value(firstColumn + k - 1);
        const QDate d = KalenderDat::readDate(e);
        if (e.isEmpty() || !d.isValid())
            continue;
        const int lessons = ld.lessonsOn(KalenderDat::WochenTag(e));
        CntrPrinting1(g, X(66 + 36 * k), X(102 + 36 * k), countRow, QString::number(lessons));
    }
    drawstring1(g, QString::number(total), X(790), countRow);
    const int bottom = R + 118 + 16 * n;
    for (int i = 1; i <= 3 * FormColumns + 1; ++i) {
        const int x = X(90 + 12 * i);
        if (i % 3 == 1) {
            g.PenWidth = g.PenHeight = 1;
            drawline1(g, x, R + 52, x, bottom);
            g.PenWidth = g.PenHeight = 0;
        } else {
            drawline1(g, x, R + 72, x, bottom);
        }
    }
    for (int col : free) {
        g.ForeColor = QColor(190, 190, 190);
        FillRect1(g, X(67 + 36 * col), R + 86, X(102 + 36 * col) - X(67 + 36 * col), 16 * n + 2);
        g.ForeColor = QColor(0, 0, 0);
    }
    if (!zusatz.isEmpty())
        druckeZusatz(g, zusatz, R + 134 + 16 * n);
}

} // namespace

bool DruckeFormular(PageSurface& g, Database& db, const ReportCourse& c, const QString& von,
                    const QString& bis, const QString& zusatz, int pageWidth, int pageHeight,
                    int jahr, int frueher)
{
    Texteigenschaft(g);
    const QDate a = KalenderDat::readDate(von);
    const QDate b = KalenderDat::readDate(bis);
    if (!a.isValid() || !b.isValid()) {
        Dialogs::msgBox(QStringLiteral("Bitte den Zeitbereich der Übersicht eingrenzen."));
        return false;
    }
    // the period in the short date form
    const QString from = KalenderDat::dateText(a), to = KalenderDat::dateText(b);
    const LessonDates ld = Daten2(db, c, from, to, jahr, frueher);
    const int total = lessonTotal(ld);

    const QStringList names = studentNames(c.kurs);
    const int perPage = formRowsPerPage(pageHeight);
    const int sheets = std::max(1, int((ld.entries.size() + FormColumns - 1) / FormColumns));
    const int studentPages = std::max(1, int((names.size() + perPage - 1) / perPage));
    bool firstPage = true;
    for (int s = 0; s < sheets; ++s) {
        for (int p = 0; p < studentPages; ++p) {
            if (!firstPage) {
                neueSeite(g);
                Texteigenschaft(g);
            }
            firstPage = false;
            const bool last = s == sheets - 1 && p == studentPages - 1;
            formSheet(g, c, ld, s * FormColumns, names.mid(p * perPage, perPage),
                      pageWidth, from, to, total,
                      last ? zusatz : QString());
        }
    }
    return true;
}

} // namespace FehlzeitenReport
