/*
 * Offers the program's pictures in two ways: by file name through the functions in the namespace,
 * and through one global function per row of the table below. Both end in get(), so they share the
 * same stored pictures, and setFolder() acts on both. The table is the single source for the
 * declarations here, for the definitions in the .cpp file and for fileNames(), so these cannot
 * drift apart. A QPixmap needs a running QGuiApplication, so no picture may be fetched while
 * static objects are still being set up.
 */
#pragma once
// The program's named pictures (buttons, canvases, menu icons, grid symbols). Each accessor
// loads its file from the resources at its first use and keeps the picture for the run; a
// missing file gives a null pixmap and is tried again at the next call.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace NamedPictures {

// The picture of that file name ("print.png"), loaded once.
QPixmap get(const QString& fileName);
// An icon of that picture that loads it when first drawn (menus are built before they open).
QIcon icon(const QString& fileName);
// All 45 file names.
QStringList fileNames();
// Test hook: load from this folder instead of the resources; "" restores the resources.
// Also empties every slot.
void setFolder(const QString& folder);

} // namespace NamedPictures

// Each row pairs a function name with a file name, and X is the macro that turns the row into
// code. For X(_x_Print, "print.png") the declaring macro gives "QPixmap _x_Print();", the naming
// macro adds "print.png" to the list, and the defining macro gives a body that calls get() with
// "print.png". The file must be a plain string literal, because it goes into QStringLiteral.
// Function names must be unique, or the definitions clash. Rows need no separator, but every row
// except the last ends in a backslash, so a row added at the end needs one on the row before it.
#define ZEL_NAMED_PICTURES(X)                                                                 \
    X(_x_Exit1, "Exit.png")                                                                   \
    X(_x_Print, "print.png")                                                                  \
    X(_x_Screen1, "Screen.png")                                                               \
    X(_x_applications, "applications.png")                                                    \
    X(_x_txtin, "txtin.png")                                                                  \
    X(_x_txtout, "txtout.png")                                                                \
    X(_x_InfominiRot2, "InfominiRot2.png")                                                    \
    X(_x_clipboard, "clipboard.png")                                                          \
    X(_x_clipboardIn, "clipboardIn.png")                                                      \
    X(_x_plus2mini, "plus2mini.png")                                                          \
    X(_x_minus2mini, "minus2mini.png")                                                        \
    X(_x_ArrowButtonL, "ArrowButtonL.tiff")                                                   \
    X(_x_ArrowButtonR, "ArrowButtonR.tiff")                                                   \
    X(_x_ArrowButtonRmin, "ArrowButtonRmin.png")                                              \
    X(_x_ArrowButtonLmin, "ArrowButtonLmin.png")                                              \
    X(_x_DataIn, "DataIn.png")                                                                \
    X(_x_goEinzel, "goEinzel.png")                                                            \
    X(_x_close, "close.png")                                                                  \
    X(_x_haken120, "haken1-20.png")                                                           \
    X(_x_txtoutPref, "txtoutPref.png")                                                        \
    X(_x_InfominiRot, "InfominiRot.png")                                                      \
    X(_x_close3, "close3.png")                                                                \
    X(_x_printMini, "printMini.png")                                                          \
    X(_x_Hinweis, "Hinweis.tif")                                                              \
    X(_x_Zelmarant, "Zelmarant.tif")                                                          \
    X(_x_rosa, "rosa.png")                                                                    \
    X(_x_gelb, "gelb.png")                                                                    \
    X(_x_rose, "rose.png")                                                                    \
    X(_x_ButtonQuadr, "ButtonQuadr.png")                                                      \
    X(_x_ButtonQuadrChecked, "ButtonQuadrChecked.png")                                        \
    X(_x_round2, "round2.png")                                                                \
    X(_x_round1, "round1.png")                                                                \
    X(_x_Doc, "Doc.png")                                                                      \
    X(_x_DocMask, "DocMask.png")                                                              \
    X(_x_Dir, "Dir.png")                                                                      \
    X(_x_DirMask, "DirMask.png")                                                              \
    X(_x_minusminusminiMini, "minusminusminiMini.png")                                        \
    X(_x_minusminiMini, "minusminiMini.png")                                                  \
    X(_x_ominiMini, "ominiMini.png")                                                          \
    X(_x_plusminiMini, "plusminiMini.png")                                                    \
    X(_x_plusPlusminiMini, "plusPlusminiMini.png")                                            \
    X(_x_Kugelblau11, "Kugelblau11.png")                                                      \
    X(_x_Kalender, "Kalender.png")                                                            \
    X(_x_net, "net.png")                                                                      \
    X(_x_printMiniMini, "printMiniMini.png")

// Takes the file name only because every macro passed to the table gets both arguments; a
// declaration has no use for it. The functions are declared outside the namespace, so callers
// write _x_Exit1() without a prefix.
#define ZEL_DECLARE_PICTURE(fn, file) QPixmap fn();
// A new row is declared here without further work. The helper macro is removed right after, while
// ZEL_NAMED_PICTURES stays defined because the .cpp file expands it twice more.
ZEL_NAMED_PICTURES(ZEL_DECLARE_PICTURE)
#undef ZEL_DECLARE_PICTURE
