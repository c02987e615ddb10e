#pragma once
// The competency sheet of one student: header, the four categories as a table with an "X" in
// the chosen level, and the remarks. Drawn at 9 points on any page surface in page units.
#include "competencies/Raster.h"

#include <QString>
#include <array>

class PageSurface;

struct KompBogen {
    KompRaster raster; // the grid; the header may lower an initial "Über" of its title
    std::array<QString, 5> stufen; // level strings 1..4
    QString zusatztext; // remarks
    QString name; // first name, blank, surname
    QString klass;
    QString ausgabe; // issue date of the report card, "" for a plain sheet
    QString titel; // heading field, "" for the built heading
    QString schule; // school line of the appendix
    QString anrede; // the student's form of address ("" gives the male forms)
    bool fett = false;
    bool kurz = true;
    QString bildOrdner; // folder of level pictures

    static constexpr int FontSize = 9; // the sheet's text size
    static constexpr int Zeilenhoehe = 11;
    static constexpr int Unterkante = 800; // lowest baseline of remarks on a page

    // Draws the sheet; g shows a fresh first page. Starts further pages with Drucken::neueSeite.
    void Schuelerkomp(PageSurface& g);

    void KompTitel(PageSurface& g);
    // One category; y0, n, y1 as the sheet shares them.
    void KompKategorie(PageSurface& g, int k, int h, int& y0, int& n, int& y1);
    // A level picture from bildOrdner scaled to width at (x, baseY - 17); nothing when missing.
    void Logo(PageSurface& g, int baseY, int x, const QString& fileName, double width);

    // Level column c of a grid of skalaAnz levels: left and right x (without the margin).
    static int xL(int c, int skalaAnz);
    static int xR(int c, int skalaAnz);

private:
    // Where a category stands on the sheet: line height h, the baseline y0 with n lines of h
    // below it, the top y1 of the frame in use.
    struct Stand {
        int h;
        int& y0;
        int& n;
        int& y1;
    };
    // A category's steps: where it starts (on a further page when the page is full), its
    // title, address and level headings, the summary row of the cross-subject grid, and each
    // item (on a further page under the repeated headings when the page is full).
    void categoryStart(PageSurface& g, Stand& s);
    void categoryHead(PageSurface& g, int k, Stand& s);
    void summaryRow(PageSurface& g, int k, Stand& s);
    void item(PageSurface& g, int k, int i, Stand& s);
    void itemsGoOn(PageSurface& g, int k, Stand& s);
    // An item's text, wrapped; an item too long for the page closes the frame at the foot and
    // goes on in a frame under the head of a further page.
    void itemText(PageSurface& g, const QString& text, Stand& s);
    // The level of category k's item i (9: the summary), 0 when not assessed.
    int levelOf(int k, int i) const;
    // The "X" in level column `level` at baseline y.
    void cross(PageSurface& g, int level, int y);
    void levelHeadings(PageSurface& g, int y0, bool atStart);
    // A text heading of the level column between l and r, fitted within it.
    void headingInColumn(PageSurface& g, const QString& s, int l, int r, int y0);
    void closeFrame(PageSurface& g, int y0, int n, int h, int y1, int sepStart);
    void neueSeite(PageSurface& g);
    void size(PageSurface& g, double points);
};
