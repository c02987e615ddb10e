#pragma once
#include <optional>
// The assessment window "Bewertung der Teilaufgaben": one student of a class test at a time,
// a comment and the points for each of ten tasks, kept in one assessment text file per student.
#include "core/FileStamp.h"
#include "platform/SingleInstance.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

class AutoButton;
class QLabel;
class QLineEdit;
class QTextEdit;
class SmartSplitter;

struct BewertungUi {
    static constexpr int Rows = 10;
    static constexpr int Bars = 8;
    std::array<QTextEdit*, Rows> Editf {}; // comment of task index + 1
    std::array<QLabel*, Rows> Aufg {};     // task name
    std::array<QLineEdit*, Rows> Note {};  // points reached
    std::array<SmartSplitter*, Bars> SmSpl {};
    std::array<QLabel*, Rows> pu {};       // maximum in brackets
    QLabel* SchNam = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    AutoButton* links1 = nullptr;
    AutoButton* rechts1 = nullptr;
    SmartSplitter* SmartSplitter1 = nullptr;
    AutoButton* Ausgang1 = nullptr;

    void setupUi(QWidget* window);
};

// What the assessment window opens with: the students it steps through, the one shown first
// and the class test's tasks.
struct BewertungAuftrag {
    QStringList schueler { QString() }; // element n the name of student n (0 unused)
    int nummer = 1;                     // the student shown first
    std::array<QString, BewertungUi::Rows> aufgaben {}; // task names
    std::array<int, BewertungUi::Rows> maxima {};       // their maxima
};

class Bewertung : public QWidget, public SingleInstance<Bewertung> {
    Q_OBJECT
public:
    // Steps through the current course's students, from the first.
    Bewertung();
    // Opens with what the class-test window hands over (instanceWith(auftrag)).
    explicit Bewertung(const BewertungAuftrag& auftrag);
    ~Bewertung() override;

    BewertungUi ui;

    const BewertungAuftrag& auftrag() const { return m_auftrag; }
    BewertungAuftrag& auftrag() { return m_auftrag; } // for a check that steps on its own
    int nummer() const { return m_nummer; } // the student shown

    // Own properties.
    QString file;  // the current student's file (path), "" while none is named
    QString path1; // folder of the assessment text files, "" until one is chosen
    QString Name1; // file name of the current student
    bool sicher() const { return m_saved; } // nothing unsaved for the student shown
    // What is unsaved for the close question: the student and the rows' comments and points
    // that differ from the file.
    QStringList ungesichert() const;

    // Shows student n (row of the student table), names the file and reads it.
    void SchTextlesen(int n);
    // Writes the rows into the current student's file when something is unsaved; true when nothing
    // had to be written or the file was written.
    bool sichern();
    // What is unsaved, for the close question: the student and the rows changed.
    QStringList ungesichert() const;
    // The comment of task row k as it is written: the editor's text with its line and paragraph
    // breaks as "\n" and every other character kept (no-break spaces too).
    QString kommentar(int k) const;
    void loescheText(int from = 0); // the rows from this one on
    // Saving is off for a student whose file could not be read or whose name gives no file.
    bool speichernErlaubt() const { return m_lesbar; }

    void Editf_TextChange(int index);
    void Note_TextChange(int index);
    void SmSpl_Open(int index);
    void links1_Action();
    void rechts1_Action();
    void Ausgang1_Action();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Event_Open();
    QString folderFor(bool reading);
    BewertungAuftrag m_auftrag;
    int m_nummer = 1;
    bool m_lesbar = true;
    QStringList m_geteilt; // the other students whose file the shown student's would be
    FileStamp m_gelesen;   // the shown student's file as read (or written last)
    std::optional<QString> m_gelesenText; // and its text
    bool m_saved = true; // nothing unsaved for the student shown
};

void registerWindow_Bewertung();
