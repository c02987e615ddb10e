#pragma once
// The note editor: one window around a text area that callers fill again and again. A caller
// puts a note in with putNote (title, text and the course the note belongs to) or openNote;
// "sichern" stores it as that student's remark or topic file in that course. A caller that
// fills title and text itself and calls Show gets the course current at that moment (taken
// when the title changes and at Show).
#include "controls/NoteFiles.h"
#include "platform/SingleInstance.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;
class AutoButton;

// The controls of the note editor, under their given names.
struct NoteEditorUi {
    QTextEdit* TextArea1 = nullptr;
    QLabel* StaticText1 = nullptr;
    AutoButton* AutoButton1 = nullptr; // plus
    AutoButton* AutoButton2 = nullptr; // minus
    QPushButton* PushButton1 = nullptr; // "sichern"
    QCheckBox* CheckBox1 = nullptr;     // "verschlüsselt"
    AutoButton* Ausgang11 = nullptr;

    void setupUi(QWidget* window);
};

// Registered as "Preview1".
class NoteEditor : public QWidget, public SingleInstance<NoteEditor> {
    Q_OBJECT
public:
    NoteEditor();

    NoteEditorUi ui;

    // Title ("Anmerkung: Name" / "PoP-Thema :Name"), text and the course the note belongs to.
    void putNote(const QString& title, const QString& text,
                 const NoteFiles::Course& course = NoteFiles::Course::current());
    void setCourse(const NoteFiles::Course& course);
    // Reads the student's note (or nothing) and puts it in with the matching title
    // ("Anmerkung: " / "PoP-Thema :"), shows the save button (hidden when the file exists but
    // cannot be read) and the window.
    void openNote(NoteFiles::Kind kind, const QString& studentName,
                  const NoteFiles::Course& course = NoteFiles::Course::current());
    bool hasCourse() const { return m_hasCourse; }
    NoteFiles::Course course() const { return m_course; }

    void Show();
    double textSize() const;

    void AutoButton1_Action();
    void AutoButton2_Action();
    NoteFiles::StoreResult PushButton1_Action();
    void CheckBox1_Action();
    void Ausgang11_Action();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Open();
    void setTextSize(double size);

    NoteFiles::Course m_course;
    bool m_hasCourse = false;
    bool m_settingNote = false;     // putNote is setting the title
    bool m_explicitCourse = false;  // putNote gave the course since the last Show
    double m_size = 14;
};

void registerWindow_Preview1();
