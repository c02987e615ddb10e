#pragma once
// The remark editor: one window around a text area that callers fill again and again. A caller
// opens a student's note (openNote: kind, student and the course it belongs to) and "sichern"
// stores it as that note, whatever title or course is set since; or it puts in a free text
// with its own title (putNote), which has no note to store.
// The box "verschlüsselt" is the editor's own; a new editor starts with the last one's tick.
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

    // A student's remark or topic: whose ("Surname, First"), and the course it belongs to.
    struct Note {
        RemarkFiles::Kind kind = RemarkFiles::Kind::Remark;
        QString student;
        RemarkFiles::Place place;
    };

    // A free text with its title: no note, so "sichern" stores nothing (the caller hides it).
    void putNote(const QString& title, const QString& text);
    // Reads the student's note (or nothing) and puts it in with the matching title
    // ("Anmerkung: " / "PoP-Thema :"), shows the save button (hidden when the file exists but
    // cannot be read) and the window.
    void openNote(const Note& note);
    const std::optional<Note>& note() const { return m_note; }
    RemarkFiles::Place place() const { return m_note ? m_note->place : RemarkFiles::Place {}; }
    // The form the next save writes (the box "verschlüsselt").
    bool verschluesselt() const { return m_verschluesselt; }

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

    std::optional<Note> m_note; // none: a free text, or nothing put in yet
    // What openNote read of the note's file, and the text it found: a save asks before it
    // replaces a file changed since, and writes nothing for a note left as it was.
    FileStamp m_stamp;
    std::optional<QString> m_textRead;
    bool m_verschluesselt = false;
    double m_size = 14;
};

void registerWindow_Preview1();
