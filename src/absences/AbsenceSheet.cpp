/*
 * Gathers a course's stored absences into one Student per name and prints them as a table that
 * runs on over further pages. collect filters and totals the database rows; draw works on the
 * resulting Sheet alone. While drawing, a row counter and the baseline derived from it advance
 * together in one lambda, which also closes a full page with frame and starts the next with head.
 * Both helpers and the entries take their x positions from columns(), which keeps rules and text
 * in line.
 */
#include "absences/AbsenceSheet.h"
#include "absences/PrintColumns.h"

#include "platform/Database.h"
#include "printing/Drucken.h"

#include <QSet>

namespace AbsenceSheet {

// Latenesses print two to a line, so three of them need (3 + 1) / 2 = 2 lines; the longest of the
// three lists decides. The result is 0 when all lists are empty.
int Student::rows() const
{
    return std::max({int(absent.size()), int(unexcused.size()), int((late.size() + 1) / 2)});
}

// With a closed database the sheet comes back empty, its head fields unset in either case: only
// students is filled here.
Sheet collect(Database& db, const QStringList& names, int halfYear, const QString& kursName,
              const AbsenceRecords::HalfYearDays& days)
{
    Sheet s;
    if (!db.isOpen())
        return s;
    QSet<QString> done;
    for (const QString& n : names) {
        if (n.isEmpty() || done.contains(n.toCaseFolded()))
            continue;
        // Stored case-folded, so "Muster" and "MUSTER" in names yield one student, under the
        // spelling that came first.
        done.insert(n.toCaseFolded());
        bool ok = false;
        const auto rows = db.query(QStringLiteral("SELECT FehlzArt, FehlzDatum, FehlzStdn FROM "
                                                  "SchFehlz WHERE SchName = ?1 AND Semester = ?2 "
                                                  "AND KursName = ?3 ORDER BY rowid"),
                                   {n, halfYear, kursName}, &ok);
        if (!ok)
            continue;
        Student st;
        st.name = n;
        for (const auto& r : rows) {
            const QString art = r.value(0).toString();
            const QString date = r.value(1).toString();
            if (!days.holds(date))
                continue;
            const qint64 hours = r.value(2).toLongLong();
            // F rows of 0 or fewer hours, such as school events, are neither listed nor totalled.
            if (art == QLatin1String("F") && hours > 0) {
                st.absent.append({date, QString::number(hours)});
                // Each addend is capped at a million before narrowing, so a huge stored number
                // cannot be cut to a wrong int; the list still shows the number as stored.
                st.absentTotal += int(std::min<qint64>(hours, 1000000));
            } else if (art == QLatin1String("U")) {
                st.unexcused.append({date, QString::number(hours)});
                st.unexcusedTotal += int(std::clamp<qint64>(hours, -1000000, 1000000));
            } else if (art == QLatin1String("V")) {
                st.late << date;
            }
        }
        // A student whose rows were all filtered out, for example one with school events only,
        // gets no line on the sheet.
        if (st.rows() > 0)
            s.students << st;
    }
    return s;
}

namespace {

using namespace Drucken;
using namespace PrintSettings;

// Row 2 is the lower heading line at 111, so entries start with row 3 at 129.
int baseline(int row) { return 75 + 18 * row; }

// The sheet's columns from 35 to 550, moved by the left margin and held on the page.
PrintColumns columns() { return PrintColumns(35, 550, RaLi, pageWidth(), 45); }

// Leaves TextSize at FontSize, so a caller drawing entries in another size must set it again
// afterwards.
void head(PageSurface& g, const Sheet& s)
{
    const PrintColumns X = columns();
    g.Bold = false;
    g.TextSize = float(FontSize * factor);
    drawstring1(g, QStringLiteral("Fehlzeiten - ") + s.semester, 35, 30);
    RightPrinting1(g, X(550), 30, s.today);
    g.Bold = true;
    g.TextSize = float((FontSize + 4) * factor);
    drawstring1(g, s.kursName, 35, 55);
    CntrPrinting1(g, 35, 550, 55, s.lehrer);
    g.Bold = false;
    g.TextSize = float(FontSize * factor);
    drawline1(g, 35, 75, 550, 75);

    const auto at = [&](int size) { g.TextSize = float(size * factor); };
    at(FontSize);
    drawstring1(g, QStringLiteral("Name"), X(35), 111);
    CntrPrinting1(g, X(200), X(290), 93, QStringLiteral("Fehlzeiten"));
    at(9);
    CntrPrinting1(g, X(290), X(380), 93, QStringLiteral("davon unentschuldigt"));
    at(FontSize);
    CntrPrinting1(g, X(380), X(500), 93, QStringLiteral("Verspätungen"));
    at(9);
    const struct {
        int a, b;
        const char* text;
    } cols[] = {{200, 260, "Datum"}, {260, 290, "Stdn"}, {290, 350, "Datum"}, {350, 380, "Stdn"},
                {380, 440, "Datum"}, {440, 500, "Datum"}, {500, 550, "gesamt"}};
    for (const auto& c : cols)
        CntrPrinting1(g, X(c.a), X(c.b), 111, QString::fromLatin1(c.text));
    drawline1(g, 35, 113, 550, 113);
    drawline1(g, X(35), 115, X(550), 115);
    at(FontSize);
}

// Draws the bottom rule and the vertical lines, down to 3 below baseline b. It runs once the
// page's last row is known, since the length of the lines depends on it. The inner dividers start
// at 98 rather than 75 to stay clear of the group headings at 93.
void frame(PageSurface& g, int b)
{
    const PrintColumns X = columns();
    drawline1(g, X(35), b + 3, X(550), b + 3);
    for (int x : {200, 290, 380, 500})
        drawline1(g, X(x), 75, X(x), b + 3);
    for (int x : {260, 350, 440})
        drawline1(g, X(x), 98, X(x), b + 3);
}

} // namespace

void draw(PageSurface& g, const Sheet& s)
{
    const PrintColumns X = columns();
    // The lower bound baseline(4) = 147 leaves room for rows 3 and 4 even on a very low page;
    // without it every row could trigger another page break.
    const int lastBaseline = std::max(baseline(4), pageHeight() - 30);
    head(g, s);
    int row = 2;
    int b = 111; // baseline of the last row drawn on this page
    // Moves to the next line. On a full page the frame must be drawn before neueSeite, while b
    // still holds the old page's last baseline; row then returns to 2, so the increment lands on
    // the first entry row.
    auto next = [&]() {
        if (baseline(row + 1) > lastBaseline) {
            frame(g, b);
            neueSeite(g);
            head(g, s);
            row = 2;
        }
        ++row;
        b = baseline(row);
    };
    for (const Student& st : s.students) {
        next();
        g.TextSize = float(11 * factor);
        drawstring1(g, st.name, X(35), b);
        const int n = st.rows();
        for (int r = 1; r <= n; ++r) {
            if (r > 1) {
                next();
                // Set again because next() may have drawn a new head, which changes the size.
                g.TextSize = float(11 * factor);
            }
            if (r <= st.absent.size()) {
                CntrPrinting1(g, X(200), X(260), b, st.absent[r - 1].first);
                CntrPrinting1(g, X(260), X(290), b, st.absent[r - 1].second);
            }
            if (r <= st.unexcused.size()) {
                CntrPrinting1(g, X(290), X(350), b, st.unexcused[r - 1].first);
                CntrPrinting1(g, X(350), X(380), b, st.unexcused[r - 1].second);
            }
            if (2 * r - 1 <= st.late.size())
                CntrPrinting1(g, X(380), X(440), b, st.late[2 * r - 2]);
            if (2 * r <= st.late.size())
                CntrPrinting1(g, X(440), X(500), b, st.late[2 * r - 1]);
        }
        // The totals stand on the student's last line, as b still holds that baseline after the
        // loop.
        if (!st.absent.isEmpty())
            RightPrinting1(g, X(515), b, QString::number(st.absentTotal));
        if (st.unexcusedTotal > 0)
            RightPrinting1(g, X(535), b, QStringLiteral("(%1)").arg(st.unexcusedTotal));
        if (!st.late.isEmpty())
            RightPrinting1(g, X(550), b, QString::number(st.late.size()));
        drawline1(g, X(35), b + 2, X(550), b + 2);
    }
    frame(g, b);
}

} // namespace AbsenceSheet
