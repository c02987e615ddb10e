#pragma once
// Competency grid files: the grid folder "Kompetenzraster" beside the program, its listing for
// the grid chooser and the reader that takes a grid file apart into the grid fields.
#include <QString>
#include <QStringList>
#include <array>

// The grid in use, under the window's names; indexes as the window counts them.
struct KompRaster {
    QString Kompetenzname; // title
    QString KompArt; // grid kind, names the student files
    std::array<QString, 6> KompetenzTitel; // category headings 1..4
    std::array<QString, 6> KompetenzAnrede; // forms of address 1..4
    std::array<QString, 34> kompetenz; // (category - 1) * 8 + competency, 1..32
    // level names 1..SkalaAnz; before any grid the five default levels
    std::array<QString, 7> KompetenzSkala { QString(), "sehr schwach", "schwach", "mittel/ normal",
        "stark", "sehr stark", QString() };
    int SkalaAnz = 5;
    QString Kompueberschrift; // heading of the level columns
    bool Nummer = false; // numbered on the sheet

    QString& komp(int category, int k) { return kompetenz[std::size_t((category - 1) * 8 + k)]; }
    const QString& komp(int category, int k) const
    {
        return kompetenz[std::size_t((category - 1) * 8 + k)];
    }
};

namespace Raster
{

constexpr int MaxStufen = 6; // level names that fit
QString defaultAnrede(); // "Der Schüler/die Schülerin"
QString defaultUeberschrift();

// The grid folder beside the program.
QString ordner();
// Grid files of a folder for the chooser: "KompetenzenFueb.txt" first, then every entry whose
// name begins with "Kompe", in listing order.
QStringList HoleFiles(const QString& folder);
// Grid kind of a file name: "Fueb" for the cross-subject grid, else the name from its ninth
// character on, cut before the first ".".
QString kompArt(const QString& fileName);

// What the reader noticed beyond the fields.
enum Hinweis { KeinHinweis = 0, MehrAlsSechsStufen = 1, KeineStufennamen = 2 };
// Reads the text of the grid file fileName into r; what the text does not set keeps its value
// (an empty text leaves title, levels and numbering). Returns Hinweis flags.
int lies(KompRaster& r, const QString& fileName, const QString& text);
QString hinweisText(int hinweise); // message for the flags, "" for none

// Splits text at sep into fields[1..] (trimmed); returns the count, less one when the last
// field is empty. fields is resized to hold them.
int zerlege1(const QString& text, const QString& sep, QStringList& fields);

} // namespace Raster
