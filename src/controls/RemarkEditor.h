#pragma once
// The remark editor: one window around a text area that callers fill again and again. A caller
// puts a note in with putNote (title, text and the course the note belongs to) or openNote;
// "sichern" stores it as that student's remark or topic file in that course. A caller that
// fills title and text itself and calls Show gets the course current at that moment (taken
// when the title changes and at Show).
#include "controls/RemarkFiles.h"
#include "platform/SingleInstance.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;
class AutoButton;

// The controls of the remark editor, under their given names.
struct RemarkEditorUi {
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
class RemarkEditor : public QWidget, public SingleInstance<RemarkEditor> {
    Q_OBJECT
public:
    RemarkEditor();

    RemarkEditorUi ui;

    // Title ("Anmerkung: Name" / "PoP-Thema :Name"), text and the course the note belongs to.
    void putNote(const QString& title, const QString& text,
                 const RemarkFiles::Place& course = RemarkFiles::Place::current());
    void setCourse(const RemarkFiles::Place& course);
    // Reads the student's note (or nothing) and puts it in with the matching title
    // ("Anmerkung: " / "PoP-Thema :"), shows the save button (hidden when the file exists but
    // cannot be read) and the window.
    void openNote(RemarkFiles::Kind kind, const QString& studentName,
                  const RemarkFiles::Place& course = RemarkFiles::Place::current());
    RemarkFiles::Place place() const { return m_place; }

    void Show();
    double textSize() const;

    void AutoButton1_Action();
    void AutoButton2_Action();
    RemarkFiles::StoreResult PushButton1_Action();
    void CheckBox1_Action();
    void Ausgang11_Action();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Open();
    void setTextSize(double size);
    // The note read from its file holds typed text not saved.
    bool ungesichert() const;

    RemarkFiles::Place m_place;
    // What openNote read of the note's file, and the text it found: a save asks before it
    // replaces a file changed since, and writes nothing for a note left as it was. Put in
    // by putNote: none.
    std::optional<FileStamp> m_stamp;
    std::optional<QString> m_textRead;
    bool m_hasCourse = false;
    bool m_settingNote = false;     // putNote is setting the title
    bool m_explicitCourse = false;  // putNote gave the course since the last Show
    double m_size = 14;
};

void registerWindow_Preview1();
