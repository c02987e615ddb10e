#pragma once
// A list writer × {the window untouched, the window edited} × what another program changed in
// its file since the window read it, saved with the changed-file question's default answer
// ("Beides behalten"): the file then holds the teacher's changes and the other side's, the
// window shows it as written (nothing unsaved, a second save writes the same and asks nothing),
// and an edited window's close names what it holds and that the file changed elsewhere.
#include "support/Said.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace keepboth
{

enum class Change { AnotherField, SameField, HiddenField, Order, LineRemoved };
enum class Teacher { Untouched, Edited };

inline const char* nameOf(Change c)
{
    switch (c) {
    case Change::AnotherField: return "AnotherField";
    case Change::SameField: return "SameFieldTheTeacherEdited";
    case Change::HiddenField: return "FieldNoWindowShows";
    case Change::Order: return "Order";
    case Change::LineRemoved: return "LineRemoved";
    }
    return "";
}

// One writer: the student line the teacher edits (own) and the one the other side changes
// (other), each by its first field; "" for other: the first line (a file of one line).
struct Writer {
    const char* name = "";
    std::function<QString()> open; // opens the window on its list; the list's path
    QString own, other;
    int field = 0; // the other line's field (0-based) the other side changes (and the teacher, SameField)
    QString fieldName, old, changed, mine; // its meaning, its value, theirs, the teacher's
    int hiddenField = 0; // a field of the other line no window shows
    QString hiddenOld;
    bool lines = true; // the list has student lines to reorder and remove
    std::function<void()> editOwn;
    std::function<void(const QString&)> editOther;
    std::function<void(ScriptedDialogs&, const QString&)> dialogs; // before the changed-file question
    std::function<void()> save;
    std::function<bool(const QString&)> holdsEdit; // the file's text holds the teacher's own edit
    // What the window shows, as lines of its fields (name first) in its order.
    std::function<QStringList()> shows;
    // The window with its close and saved state (none: the writer is part of a window whose
    // close judges another list).
    std::function<QWidget*()> window;
    std::function<bool()> sicher;
    QString ownUnsaved; // how the close names the own edit
    QString sameUnsaved; // and the own edit with the other's field
};

struct Case {
    Writer w;
    Teacher t;
    Change c;
};
[[maybe_unused]] inline void PrintTo(const Case& c, std::ostream* os) { *os << c.w.name << "_" << nameOf(c.c); }

inline std::vector<Case> cases(const std::vector<Writer>& writers)
{
    std::vector<Case> out;
    for (const Writer& w : writers)
        for (Teacher t : { Teacher::Untouched, Teacher::Edited })
            for (Change c : { Change::AnotherField, Change::SameField, Change::HiddenField, Change::Order,
                     Change::LineRemoved })
                if ((t == Teacher::Edited || c != Change::SameField)
                    && (w.lines || (c != Change::Order && c != Change::LineRemoved)))
                    out.push_back({ w, t, c });
    return out;
}

inline std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.w.name) + (info.param.t == Teacher::Edited ? "_Edited_" : "_Untouched_")
        + nameOf(info.param.c);
}

inline QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline void put(const QString& file, const QByteArray& b)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

inline int lineOf(const QStringList& l, const QString& first)
{
    if (first.isEmpty())
        return 0;
    for (int i = 0; i < l.size(); ++i)
        if (l[i].section(';', 0, 0).trimmed() == first)
            return i;
    return -1;
}

inline QString setField(const QString& line, int i, const QString& v)
{
    QStringList f = line.split(';');
    while (f.size() <= i)
        f << QString();
    f[i] = v;
    return f.join(';');
}

inline QString lineIn(const QString& text, const QString& first)
{
    const QStringList l = text.split('\n');
    const int i = lineOf(l, first);
    return i >= 0 ? l[i] : QString();
}

inline QByteArray theirChange(const Writer& w, Change c, const QByteArray& bytes)
{
    QStringList l = QString::fromUtf8(bytes).split('\n');
    const int o = lineOf(l, w.other);
    EXPECT_GE(o, 0) << w.name;
    switch (c) {
    case Change::AnotherField:
    case Change::SameField: l[o] = setField(l[o], w.field, w.changed); break;
    case Change::HiddenField: l[o] = setField(l[o], w.hiddenField, "Y2"); break;
    case Change::Order: l.swapItemsAt(lineOf(l, w.own), o); break;
    case Change::LineRemoved: l.removeAt(o); break;
    }
    return l.join('\n').toUtf8();
}

// The case, from the window opened to its close.
inline void run(const Case& k)
{
    const Writer& w = k.w;
    const bool edited = k.t == Teacher::Edited;
    const QString file = w.open();
    if (::testing::Test::HasFatalFailure())
        return;
    put(file, theirChange(w, k.c, bytesOf(file)));
    if (w.sicher) {
        EXPECT_TRUE(w.sicher()) << "what the other side changed is not the window's";
    }
    if (edited) {
        w.editOwn();
        if (k.c == Change::SameField)
            w.editOther(w.mine);
        if (w.window) {
            // The close names what the window holds and that the file changed elsewhere; Escape
            // keeps the window open.
            ScriptedDialogs d;
            d.message("Wollen Sie das Fenster wirklich schließen?", ScriptedDialogs::Escape);
            EXPECT_FALSE(w.window()->close());
            EXPECT_EQ(d.pending(), 0);
            const QString said = d.transcript.value(0);
            const QString own = k.c == Change::SameField ? w.sameUnsaved : w.ownUnsaved;
            EXPECT_TRUE(said.contains("Nicht gesichert:\n" + own + "\n")) << said.toStdString();
            EXPECT_TRUE(said.endsWith("\nDie Datei wurde seitdem in einem anderen Fenster oder Programm geändert."))
                << said.toStdString();
        }
    }
    {
        // The changed-file question answered with its default.
        ScriptedDialogs d;
        w.dialogs(d, file);
        d.message(Said::changed(file), ScriptedDialogs::Return);
        w.save();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        const QString asked = d.transcript.join('\n');
        EXPECT_TRUE(asked.contains("Mit \"Beides behalten\" kommen die Änderungen dieses Fensters in die Datei, "
                                   "wie sie jetzt ist"))
            << asked.toStdString();
        if (k.c == Change::SameField) {
            EXPECT_TRUE(asked.contains("Beide Seiten haben geändert:\n" + w.fieldName + ": in der Datei \""
                + w.changed + "\", in diesem Fenster \"" + w.mine + "\"\n"))
                << asked.toStdString();
        }
    }
    const QString now = QString::fromUtf8(bytesOf(file));
    EXPECT_EQ(w.holdsEdit(now), edited) << now.toStdString();
    const QString other = lineIn(now, w.other);
    switch (k.c) {
    case Change::AnotherField: EXPECT_EQ(other.split(';').value(w.field).trimmed(), w.changed) << now.toStdString(); break;
    case Change::SameField:
        EXPECT_EQ(other.split(';').value(w.field).trimmed(), w.mine) << "the window's, as the default says: "
                                                                    << now.toStdString();
        break;
    case Change::HiddenField: EXPECT_EQ(other.split(';').value(w.hiddenField), "Y2") << now.toStdString(); break;
    case Change::Order: {
        const QStringList l = now.split('\n');
        EXPECT_LT(lineOf(l, w.other), lineOf(l, w.own)) << "the file's order stays: " << now.toStdString();
        break;
    }
    case Change::LineRemoved: EXPECT_TRUE(other.isEmpty()) << now.toStdString(); break;
    }
    // The window shows the file as written: the other side's change, nothing unsaved, and its
    // next save writes it again.
    const QStringList shown = w.shows();
    const QString otherShown = lineOf(shown, w.other) >= 0 ? shown[lineOf(shown, w.other)] : QString();
    const QString joined = shown.join('\n');
    switch (k.c) {
    case Change::AnotherField: EXPECT_EQ(otherShown.section(';', w.field, w.field), w.changed) << joined.toStdString(); break;
    case Change::SameField: EXPECT_EQ(otherShown.section(';', w.field, w.field), w.mine) << joined.toStdString(); break;
    case Change::HiddenField: break;
    case Change::Order: EXPECT_LT(lineOf(shown, w.other), lineOf(shown, w.own)) << joined.toStdString(); break;
    case Change::LineRemoved: EXPECT_TRUE(otherShown.isEmpty()) << joined.toStdString(); break;
    }
    if (w.sicher) {
        EXPECT_TRUE(w.sicher());
    }
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        w.dialogs(d, file);
        w.save();
        EXPECT_FALSE(d.transcript.join('\n').contains("geändert")) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_EQ(QString::fromUtf8(bytesOf(file)), now);
    if (w.window) {
        ScriptedDialogs d;
        EXPECT_TRUE(w.window()->close()) << "the close asks nothing: " << d.transcript.join(" / ").toStdString();
    }
}

} // namespace keepboth
