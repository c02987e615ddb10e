#include "absences/AbsenceSheet.h"

#include "platform/Database.h"
#include "printing/Drucken.h"

#include <QSet>

namespace AbsenceSheet {

int Student::rows() const
{
    return std::max({int(absent.size()), int(unexcused.size()), int((late.size() + 1) / 2)});
}

Sheet collect(Database& db, const QStringList& names, int halfYear, const QString& kursName)
{
    Sheet s;
    if (!db.isOpen())
        return s;
    QSet<QString> done;
    for (const QString& n : names) {
        if (n.isEmpty() || done.contains(n.toCaseFolded()))
            continue;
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
            const qint64 hours = r.value(2).toLongLong();
            if (art == QLatin1String("F") && hours > 0) {
                st.absent.append({date, QString::number(hours)});
                st.absentTotal += int(std::min<qint64>(hours, 1000000));
            } else if (art == QLatin1String("U")) {
                st.unexcused.append({date, QString::number(hours)});
                st.unexcusedTotal += int(std::clamp<qint64>(hours, -1000000, 1000000));
            } else if (art == QLatin1String("V")) {
                st.late << date;
            }
        }
        if (st.rows() > 0)
            s.students << st;
    }
    return s;
}

namespace {

using namespace Drucken;
using namespace PrintSettings;

int baseline(int row) { return 75 + 18 * row; }

void head(PageSurface& g, const Sheet& s)
{
    const int m = RaLi;
    g.Bold = false;
    g.TextSize = float(FontSize * factor);
    drawstring1(g, QStringLiteral("Fehlzeiten - ") + s.semester, 35, 30);
    RightPrinting1(g, 550 + m, 30, s.today);
    g.Bold = true;
    g.TextSize = float((FontSize + 4) * factor);
    drawstring1(g, s.kursName, 35, 55);
    CntrPrinting1(g, 35, 550, 55, s.lehrer);
    g.Bold = false;
    g.TextSize = float(FontSize * factor);
    drawline1(g, 35, 75, 550, 75);

    const auto at = [&](int size) { g.TextSize = float(size * factor); };
    at(FontSize);
    drawstring1(g, QStringLiteral("Name"), 35 + m, 111);
    CntrPrinting1(g, 200 + m, 290 + m, 93, QStringLiteral("Fehlzeiten"));
    at(9);
    CntrPrinting1(g, 290 + m, 380 + m, 93, QStringLiteral("davon unentschuldigt"));
    at(FontSize);
    CntrPrinting1(g, 380 + m, 500 + m, 93, QStringLiteral("Verspätungen"));
    at(9);
    const struct {
        int a, b;
        const char* text;
    } cols[] = {{200, 260, "Datum"}, {260, 290, "Stdn"}, {290, 350, "Datum"}, {350, 380, "Stdn"},
                {380, 440, "Datum"}, {440, 500, "Datum"}, {500, 550, "gesamt"}};
    for (const auto& c : cols)
        CntrPrinting1(g, c.a + m, c.b + m, 111, QString::fromLatin1(c.text));
    drawline1(g, 35, 113, 550, 113);
    drawline1(g, 35 + m, 115, 550 + m, 115);
    at(FontSize);
}

void frame(PageSurface& g, int b)
{
    const int m = RaLi;
    drawline1(g, 35 + m, b + 3, 550 + m, b + 3);
    for (int x : {200, 290, 380, 500})
        drawline1(g, x + m, 75, x + m, b + 3);
    for (int x : {260, 350, 440})
        drawline1(g, x + m, 98, x + m, b + 3);
}

} // namespace

void draw(PageSurface& g, const Sheet& s)
{
    const int m = RaLi;
    const int lastBaseline = std::max(baseline(4), pageHeight() - 30);
    head(g, s);
    int row = 2;
    int b = 111; // baseline of the last row drawn on this page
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
        drawstring1(g, st.name, 35 + m, b);
        const int n = st.rows();
        for (int r = 1; r <= n; ++r) {
            if (r > 1) {
                next();
                g.TextSize = float(11 * factor);
            }
            if (r <= st.absent.size()) {
                CntrPrinting1(g, 200 + m, 260 + m, b, st.absent[r - 1].first);
                CntrPrinting1(g, 260 + m, 290 + m, b, st.absent[r - 1].second);
            }
            if (r <= st.unexcused.size()) {
                CntrPrinting1(g, 290 + m, 350 + m, b, st.unexcused[r - 1].first);
                CntrPrinting1(g, 350 + m, 380 + m, b, st.unexcused[r - 1].second);
            }
            if (2 * r - 1 <= st.late.size())
                CntrPrinting1(g, 380 + m, 440 + m, b, st.late[2 * r - 2]);
            if (2 * r <= st.late.size())
                CntrPrinting1(g, 440 + m, 500 + m, b, st.late[2 * r - 1]);
        }
        if (!st.absent.isEmpty())
            RightPrinting1(g, 515 + m, b, QString::number(st.absentTotal));
        if (st.unexcusedTotal > 0)
            RightPrinting1(g, 535 + m, b, QStringLiteral("(%1)").arg(st.unexcusedTotal));
        if (!st.late.isEmpty())
            RightPrinting1(g, 550 + m, b, QString::number(st.late.size()));
        drawline1(g, 35 + m, b + 2, 550 + m, b + 2);
    }
    frame(g, b);
}

} // namespace AbsenceSheet
