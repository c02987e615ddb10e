#pragma once
// The rows of a table the lines of an imported list go to, by name. Two pupils of one name
// cannot be told apart by it: a name two rows of the course share, or two lines of the list,
// goes to no row, and the pupils are named and left to the teacher.
#include <QString>
#include <QStringList>
#include <QVector>

namespace Namensgleich
{

struct Zuordnung {
    QVector<int> zeile; // for each line of the list, the row it goes to; -1 for none
    QStringList imKurs; // names two rows share that a line names (as the first such row shows it)
    QStringList inListe; // names two lines share, where the course has that pupil once
    bool getroffen = false; // a line names a row of the table (one of the namesakes included)
    bool keine() const { return imKurs.isEmpty() && inListe.isEmpty(); }
};

// rowKeys: the name of each row as the import compares it; lineKeys: the name of each line;
// rowNames: what the rows show (for the message). Letter case is ignored; an empty key names
// nobody.
Zuordnung zuordnen(const QStringList& rowKeys, const QStringList& lineKeys, const QStringList& rowNames);

// What is said of the namesakes an import left to the teacher ("" when none), and below it.
QString text(const Zuordnung& z);
QString erklaerung();
// Says it, where there are namesakes.
void melden(const Zuordnung& z);

} // namespace Namensgleich
