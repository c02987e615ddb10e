#pragma once
// What the course editor reads and writes of the current course, in one place.
#include <QString>

class QWidget;

namespace KursKern {

struct Kopf {
    QString Schulform;
    int sem = 0;
    QString StufeKurz, stufe;
    bool SEKI = false;
    QString KuA;
    int KursNiveau = 0;
    QString Fachnam, Fachkurz, KursNr, KursNam, LehrerNam, Lehrerkurz;
    int WoSt = 0;
    QString StuPlan;
    int KlausAnz = 0;
    QString GewKlaus1, GewKlaus2, GewichtLfkKl, GewHj, GewPrfg, Thema, WostSum;
    int ArtBerechn = -1;
    QString schulekurz;
};

// The course fields of the current course.
Kopf lies();
// Takes the fields the editor sets into the current course (not the weightings 10 to 17 and
// not the calculation mode, which the editor has no controls for).
void schreib(const Kopf& k);

int kGroesse();
void setKGroesse(int n);
int tableRows();   // highest student row of the table
QString cell(int row, int col);
void setCell(int row, int col, const QString& text);

QString faecher(int i);

// Reads a course list file chosen by the user into the current course.
bool leseDaten(const QString& encoding);
// The file the current course was read from ("" when it came from the clipboard or none).
QString kursDatei();
// Folder of the list file last read or saved ("" when none).
QString pfadOrdner();
QString fileNameKorrekt(const QString& name, bool enciphered);
void windowToCenter(QWidget* w);

} // namespace KursKern
