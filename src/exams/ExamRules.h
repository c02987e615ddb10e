#pragma once
// The grade rules of the SEK I examinations: the exam grade from the written and the oral
// grade, the window's own grade-value conversions, and the point tables of the written
// German and Mathematics exams.
#include <QString>

namespace ExamRules
{

// What the conversions look at.
struct Levels {
    bool eg = false; // levelled grades (E/G) count, as set when the list was read
    bool stsSwitch = false; // the school-form switch is on (Stadtteilschule)
    bool msaGy = false; // the list is an MSA list of a Gymnasium
    QString schoolForm; // the list's school form
    QString stufeKurz; // level code (" 9", "10"); levels count above class 6
};

// Grade text <-> grade value text. toValue: "2+" -> "12", "G2 " -> "111", "E3" -> "-8"
// (a level letter only when levelled and above class 6; *ab tells whether one was found).
// Back: "111" -> "G2 ", "-8" -> "E3 ", "0" -> "6", "100" -> "G6" at a Stadtteilschule.
QString ZahlNote(
    const QString& text, bool toValue, bool levelled, const Levels& l, bool* ab = nullptr);
// Grade text on the levelled 25-point scale (E grades + 9); "kB" 0 and *ab unchanged.
int WertSEKI(const QString& text, const Levels& l, bool& ab);
// The way back from the 25-point scale to a grade value text.
QString PunkteAus25(int value, bool levelled);
// The exam grade of a written and an oral grade ("" when none can be formed). A written
// cell holding "-" (the prefill of a Gymnasium MSA list) counts as empty.
QString NotePruefung(const QString& written, const QString& oral, const Levels& l);

// Point tables: "" for a total outside the table.
QString HoleEndergMathe(int points);
QString HoleEndergDeu(double points);

// The subjects with task points.
enum class Subject { None, German, Mathematics };
Subject subjectOf(const QString& courseName);
// Cap of task area i (0..3) and its message.
int taskCap(Subject s, int area);
QString capMessage(Subject s, int area);
// The message for negative points in task area i, in the form of the cap message.
QString negativeMessage(Subject s, int area);

} // namespace ExamRules
