#pragma once
// The grade rules of the SEK I examinations: the exam grade from the written and the oral
// grade, and the point tables of the written German and Mathematics exams.
#include "core/CourseMode.h"

#include <QString>

namespace ExamRules
{

// What the exam grade looks at.
struct Levels {
    bool eg = false; // levelled grades (E/G) count, as set when the list was read
    bool stsSwitch = false; // the school-form switch is on (Stadtteilschule)
    bool msaGy = false; // the list is an MSA list of a Gymnasium
    QString schoolForm; // the list's school form
    QString stufeKurz; // level code (" 9", "10"); levels count above class 6
};

// The mode the exam grades are converted in: SEK I grades, with E/G levels counting above
// class 6 when the list was read with levelled grades (l.eg), whatever the school form now is.
CourseMode gradeMode(const Levels& l);
// The exam grade of a written and an oral grade ("" when none can be formed). A written
// cell holding "-" (the prefill of a Gymnasium MSA list) counts as empty.
QString NotePruefung(const QString& written, const QString& oral, const Levels& l);
// An exam grade has no tendency: a trailing "+" or "-" goes ("3-" is "3", "E2+" "E2").
QString ohneTendenz(QString grade);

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
// The message for a text that is no number of points, in the same form.
QString invalidMessage(Subject s, int area);

} // namespace ExamRules
