#include "controls/RemarkEditor.h"

#include "controls/AutoButton.h"
#include "app/WindowClose.h"
#include "app/WindowHelpers.h"
#include "core/globalsModule.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

RemarkEditor::RemarkEditor() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Preview1"));
    ui.setupUi(this);
    connect(ui.AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(ui.PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(ui.CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1_Action(); });
    connect(ui.Ausgang11, &AutoButton::Action, this, [this] { Ausgang11_Action(); });
    // the tick of the last editor, as the box was created with it
    m_verschluesselt = ui.CheckBox1->isChecked();
    Open();
}

void RemarkEditor::Open()
{
    setTextSize(14);
    globalsModule::windowisopen = true;
    WindowHelpers::WindowToCenter(this);
}

void RemarkEditor::setTextSize(double size)
{
    m_size = size;
    // the toolkit cannot show a size of 0 or below
    ui.TextArea1->setFont(formFont(QStringLiteral("System"), qMax(1.0, size)));
}

double RemarkEditor::textSize() const { return m_size; }

void RemarkEditor::putNote(const QString& title, const QString& text)
{
    m_note.reset();
    m_stamp = FileStamp();
    m_textRead.reset();
    setWindowTitle(title);
    ui.TextArea1->clear();
    ui.TextArea1->setPlainText(text);
}

void RemarkEditor::openNote(const Note& note)
{
    bool unreadable = false;
    FileStamp stamp;
    // The notes' reader takes the form from the flag and clears it when it reads a plain note.
    globalsModule::verschluesseltAnm = m_verschluesselt;
    const std::optional<QString> t
        = RemarkFiles::readNote(note.kind, note.student, note.place, &unreadable, &stamp);
    m_verschluesselt = globalsModule::verschluesseltAnm;
    const QString prefix = note.kind == RemarkFiles::Kind::Topic ? QStringLiteral("PoP-Thema :")
                                                               : QStringLiteral("Anmerkung: ");
    setWindowTitle(prefix + note.student);
    ui.TextArea1->clear();
    ui.TextArea1->setPlainText(t.value_or(QString()));
    m_note = note;
    m_stamp = stamp;
    m_textRead = t;
    // A file that could not be read is not replaced by the empty text shown instead.
    ui.PushButton1->setVisible(!unreadable);
    Show();
}

void RemarkEditor::Show()
{
    ui.CheckBox1->setChecked(m_verschluesselt);
    show();
    raise();
    activateWindow();
}

void RemarkEditor::AutoButton1_Action() { setTextSize(m_size + 2); }

void RemarkEditor::AutoButton2_Action() { setTextSize(m_size - 2); }

RemarkFiles::StoreResult RemarkEditor::PushButton1_Action()
{
    if (!m_note)
        return RemarkFiles::StoreResult::Refused; // a free text is no student's note
    QString surname, firstName;
    RemarkFiles::splitName(m_note->student, surname, firstName);
    // the form the box shows; the next editor starts from it
    globalsModule::verschluesseltAnm = m_verschluesselt;
    const QString text = ui.TextArea1->toPlainText();
    QString geschrieben;
    const RemarkFiles::StoreResult r = RemarkFiles::storeNote(
        m_note->kind, surname, firstName, text, m_note->place, &m_stamp, m_textRead, &geschrieben);
    if (r == RemarkFiles::StoreResult::Stored && !geschrieben.isNull()) {
        // the window holds the file as written, the other side's lines kept by a merge too
        m_textRead = geschrieben;
        if (geschrieben != text)
            ui.TextArea1->setPlainText(geschrieben);
    }
    return r;
}

void RemarkEditor::CheckBox1_Action()
{
    m_verschluesselt = ui.CheckBox1->isChecked();
    globalsModule::verschluesseltAnm = m_verschluesselt; // the tick a new editor starts with
}

void RemarkEditor::Ausgang11_Action() { close(); }

bool RemarkEditor::ungesichert() const
{
    // only a note read from its file (openNote) with its save shown; a caller that puts a text
    // in takes it back itself
    return m_note && !ui.PushButton1->isHidden() && ui.TextArea1->toPlainText() != m_textRead.value_or(QString());
}

void RemarkEditor::closeEvent(QCloseEvent* e)
{
    App::closeIf(e, QStringLiteral("Preview1"), [this] {
        return App::mayClose({}, [this] { return !ungesichert(); },
            [this] { return PushButton1_Action() == RemarkFiles::StoreResult::Stored; },
            [this] { return QStringList { windowTitle() }; });
    });
    if (e->isAccepted())
        globalsModule::windowisopen = false;
}

void registerWindow_Preview1() { registerWindow<RemarkEditor>(QStringLiteral("Preview1")); }
