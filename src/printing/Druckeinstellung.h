#pragma once
// The print-settings palette "Drucken": print font and size, margins, line spacing, grid
// lines and the extra end text with its stored snippets ("Zusatztexte.txt" in
// "Listen_Vorlagen" beside the program). One instance for the run; its close button only hides
// it. It never places itself: the working windows dock it (dock / follow below).
#include "core/FileStamp.h"
#include "core/ListDiff.h"
#include "platform/SingleInstance.h"

#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;
class ChoiceButton;
class AutoButton;

// The controls of the palette, under their given names.
struct DruckeinstellungUi {
    QLineEdit* RaOben2 = nullptr;
    QLabel* At = nullptr;
    QLineEdit* RaLinks2 = nullptr;
    QLabel* StaticText26 = nullptr;
    QLabel* StaticText27 = nullptr;
    QLineEdit* ZA = nullptr;
    QLabel* StaticText23 = nullptr;
    QToolButton* exportButton = nullptr; // "export"
    QLabel* StaticText142 = nullptr;
    ChoiceButton* SizeMenu = nullptr;
    QLabel* StaticText6 = nullptr;
    ChoiceButton* Schrift = nullptr;
    QLabel* StaticText61 = nullptr;
    QCheckBox* CheckLinien = nullptr;
    QLabel* StaticText111 = nullptr;
    QToolButton* BevelButton1 = nullptr; // "sichern"
    QToolButton* BevelButton2 = nullptr; // "laden"
    QLabel* StaticText21111 = nullptr;
    QLabel* StaticText9 = nullptr;
    QTextEdit* Zusatztext1 = nullptr;
    QComboBox* ComboBem1 = nullptr;
    QLabel* InfoKomp11 = nullptr;
    AutoButton* AutoButton1 = nullptr; // close (hide)


    void setupUi(QWidget* window);
};

class Druckeinstellung : public QWidget, public SingleInstance<Druckeinstellung> {
    Q_OBJECT
public:
    // Made by instance(): shown, centred over the window active then.
    Druckeinstellung();
    // Tests: deletes the palette, so the next call of instance() makes a new one.
    static void destroyInstance();
    // Shows the snippet help; the shell may point it at the information window (default: a
    // message box).
    static std::function<void(const QString&)> showInfo;

    // Docking for the working windows: left edge 4 px right of the window's right edge, top
    // edge topOffset px below the window's top edge, redrawn at once.
    static void dock(QWidget* window, int topOffset);
    // Keeps the palette docked while the window moves (an event filter on the window), and
    // makes the palette the window's (below).
    static void follow(QWidget* window, int topOffset);
    // The palette belongs to the window that last docked or showed it: when that window
    // closes (hides or goes), the palette hides with it.
    static void belongTo(QWidget* window);
    static QWidget* owner();
    // The print-settings buttons: show when hidden, else focus Zusatztext1 / toggle; the
    // active window becomes the owner.
    static void showOrFocus();
    static void toggle();

    DruckeinstellungUi ui;

    // Snippet table: row r belongs to number r + 1; column 1 keyword entry, column 2 text.
    struct Snippet {
        QString keyword;
        QString text;
        QString record; // the record as the file held it; empty once the teacher saved the row
    };
    QVector<Snippet> bemerku;
    int BemAnz = 0;

    // Handlers (public so tests can run them like the user does).
    void export_Action();
    void SizeMenu_Action(const QString& entry);
    void Schrift_Action(const QString& font);
    void StaticText111_MouseDown();
    void AutoButton1_Action();
    void BevelButton1_Action(); // save snippet
    void BevelButton2_Action(); // load a chosen file
    void InfoKomp11_MouseDown();
    // Writes the snippet file and shows what it wrote; false when nothing was written.
    bool BemerkungenSpeichern();
    void BemerkungLaden();
    void BemTextlesen(const QString& path);
    // The snippets of path as these bytes hold them (read from it, or written to it).
    void BemTextZeigen(const QString& path, const QByteArray& bytes);

    // The snippet file and its folder.
    static QString snippetFolder();
    static QString snippetFile();
    // The records of a snippet file's text: the first line and each line with "(" start one, a
    // line without "(" continues the one before.
    static QStringList snippetRecords(const QString& text);
    // Size menu entries.
    static QStringList sizeEntries();
    // Number of a text: the decimal number at its start, cut toward zero (0 when none).
    static int numberOf(const QString& text);
    // The help text of the snippets.
    static QString helpText();

private:
    void ComboBem1_Open();
    void ComboBem1_Change(int index);
    void Event_Open();
    void rebuildCombo(const QStringList& keywords);
    // The records of the snippet file as it is now (nullopt when it cannot be read).
    static std::optional<QStringList> snippetsNow(const QString& file);
    // Records as the save's comparison pairs them: by keyword, else by first line.
    static ListDiff::Saetze snippetSaetze(const QStringList& records);

    // The snippet file as the palette last read or wrote it, and its records then.
    FileStamp m_snippetStamp;
    QStringList m_snippetRecords;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// Registers the palette as "Druckeinstellung" with the window registry.
void registerWindow_Druckeinstellung();
