// The corner-value file: its reader (EckwertDatei::lesen) and the class-test window loading it
// into the corner-value box (NoteArbeit::eckwerteLaden). A refused file says why and changes
// nothing; a read one changes the six corner fields only, each a trimmed field of the first
// line; what is written of them reads back the same.
#include "CourseState.h"

#include "classtests/EckwertDatei.h"
#include "classtests/NoteArbeit.h"

#include <QLabel>
#include <QLineEdit>

namespace
{

QStringList cornerTexts(const NoteArbeit* w)
{
    QStringList s;
    for (const QLineEdit* e : w->ui.E)
        s << e->text();
    return s;
}

// Everything of the window but the six corner fields.
QStringList otherState(const NoteArbeit* w)
{
    QStringList s;
    for (const QLineEdit* e : w->ui.N)
        s << e->text();
    for (const QLabel* z : w->ui.Z)
        s << z->text();
    for (const QLineEdit* e : w->ui.pz)
        s << e->text();
    s << w->ui.Gesamt->text() << QString::number(w->sicher());
    return s;
}

NoteArbeit* window()
{
    static NoteArbeit* w = nullptr;
    if (!w) {
        globalsModule::KGroesse = 0;
        w = NoteArbeit::instance(); // asked what to load, it loads nothing
    }
    return w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray input = fuzz::bytes(data, size);

    QStringList corners = { QStringLiteral("x") };
    const bool read = EckwertDatei::lesen(input, corners);
    if (!read) {
        fuzz::check(
            corners == QStringList { QStringLiteral("x") }, "a refused file changed the values");
    } else {
        fuzz::check(corners.size() == 6, "not six corner values");
        for (const QString& c : corners)
            fuzz::check(
                c == c.trimmed() && !c.contains(u';'), "a corner value untrimmed or split badly");
        QStringList back;
        fuzz::check(
            EckwertDatei::lesen(
                EckwertDatei::text(QStringLiteral("T"), corners, QStringLiteral("\n")).toUtf8(),
                back),
            "a written file is refused");
        fuzz::check(back == corners, "a written file reads back other values");
    }

    NoteArbeit* w = window();
    fuzz::begin();
    course::setSentinel();
    const QStringList before = course::snapshot();
    const QStringList cornersBefore = cornerTexts(w), others = otherState(w);
    const QString path = fuzz::file(QStringLiteral("Eckwerte/Bew-A1.txt"));
    fuzz::writeFile(path, input);
    const bool loaded = w->eckwerteLaden(path);
    fuzz::noUnexpectedError();
    fuzz::check(loaded == read, "the window and the reader disagree");
    fuzz::check(course::snapshot() == before, "reading corner values changed the course");
    fuzz::check(otherState(w) == others, "reading corner values changed more than the six fields");
    if (!loaded) {
        fuzz::check(!fuzz::messages().isEmpty(), "refused without a message");
        fuzz::check(cornerTexts(w) == cornersBefore, "a refused file changed the corner values");
    } else {
        fuzz::check(cornerTexts(w) == corners, "the fields show other values than the file holds");
    }
    fuzz::check(fuzz::readFile(path) == input, "reading changed the file");
    return 0;
}
