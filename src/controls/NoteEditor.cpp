/*
 * Fills one window with a note's title and text and stores the text again on request. The window
 * title carries whose note it is: openNote builds it from kind and name, and PushButton1_Action
 * reads both back out of it, so its format has to stay the same in both places. The course travels
 * separately in m_course, with flags that tell a course given by the caller from one taken as
 * current. The choice between plain and enciphered lives in globalsModule, not in the window.
 */
#include "controls/NoteEditor.h"

#include "app/AutoButton.h"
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

NoteEditor::NoteEditor() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Preview1"));
    ui.setupUi(this);
    connect(ui.AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(ui.PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    // The signal clicked comes from the user's click and not from setChecked, so Show can set the
    // box without running CheckBox1_Action.
    connect(ui.CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1_Action(); });
    connect(ui.Ausgang11, &AutoButton::Action, this, [this] { Ausgang11_Action(); });
    Open();
    // Connected after setupUi and Open, so a title set while the window is built takes no course.
    // Later a title set from outside putNote binds the text to the course current at that moment.
    connect(this, &QWidget::windowTitleChanged, this, [this] {
        if (!m_settingNote) {
            setCourse(NoteFiles::Course::current());
            m_explicitCourse = false;
        }
    });
}

void NoteEditor::Open()
{
    setTextSize(14);
    globalsModule::windowisopen = true;
    globalsModule::WindowToCenter(this);
}

void NoteEditor::setTextSize(double size)
{
    m_size = size;
    // the toolkit cannot show a size of 0 or below
    ui.TextArea1->setFont(formFont(QStringLiteral("System"), qMax(1.0, size)));
}

double NoteEditor::textSize() const { return m_size; }

void NoteEditor::putNote(const QString& title, const QString& text, const NoteFiles::Course& course)
{
    // The handler runs inside setWindowTitle; the flag keeps it from fetching the current course
    // just before the given one is set.
    m_settingNote = true;
    setWindowTitle(title);
    m_settingNote = false;
    ui.TextArea1->clear();
    ui.TextArea1->setPlainText(text);
    setCourse(course);
    m_explicitCourse = true;
}

void NoteEditor::setCourse(const NoteFiles::Course& course)
{
    m_course = course;
    m_hasCourse = true;
}

void NoteEditor::openNote(NoteFiles::Kind kind, const QString& studentName,
                        const NoteFiles::Course& course)
{
    bool unreadable = false;
    const std::optional<QString> t = NoteFiles::readNote(kind, studentName, course, &unreadable);
    const QString prefix = kind == NoteFiles::Kind::Topic ? QStringLiteral("PoP-Thema :")
                                                          : QStringLiteral("Anmerkung: ");
    putNote(prefix + studentName, t.value_or(QString()), course);
    // A file that could not be read is not replaced by the empty text shown instead.
    ui.PushButton1->setVisible(!unreadable);
    Show();
}

void NoteEditor::Show()
{
    // A course given by putNote holds for one Show; the next Show without a new putNote takes the
    // current course.
    if (!m_explicitCourse)
        setCourse(NoteFiles::Course::current());
    m_explicitCourse = false;
    // a reader of a plain note clears the flag: the box shows the form the next save writes
    ui.CheckBox1->setChecked(globalsModule::verschluesseltAnm);
    show();
    raise();
    activateWindow();
}

void NoteEditor::AutoButton1_Action() { setTextSize(m_size + 2); }

void NoteEditor::AutoButton2_Action() { setTextSize(m_size - 2); }

NoteFiles::StoreResult NoteEditor::PushButton1_Action()
{
    const QString title = windowTitle();
    const NoteFiles::Kind kind = title.left(3) == QLatin1String("PoP") ? NoteFiles::Kind::Topic
                                                                      : NoteFiles::Kind::Remark;
    QString surname, firstName;
    // Both prefixes, "Anmerkung: " and "PoP-Thema :", are 11 characters long, so the name starts
    // at index 11 for either kind.
    NoteFiles::splitName(title.mid(11), surname, firstName);
    return NoteFiles::storeNote(kind, surname, firstName, ui.TextArea1->toPlainText(),
                                m_hasCourse ? m_course : NoteFiles::Course{});
}

void NoteEditor::CheckBox1_Action() { globalsModule::verschluesseltAnm = ui.CheckBox1->isChecked(); }

void NoteEditor::Ausgang11_Action() { close(); }

void NoteEditor::closeEvent(QCloseEvent* e)
{
    globalsModule::windowisopen = false;
    e->accept();
}

void registerWindow_Preview1() { registerWindow<NoteEditor>(QStringLiteral("Preview1")); }
