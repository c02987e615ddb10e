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
    Open();
    connect(this, &QWidget::windowTitleChanged, this, [this] {
        if (!m_settingNote) {
            setCourse(RemarkFiles::Place::current());
            m_explicitCourse = false;
            m_stamp.reset(); // another note, put in by hand
            m_textRead.reset();
        }
    });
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

void RemarkEditor::putNote(const QString& title, const QString& text, const RemarkFiles::Place& course)
{
    m_settingNote = true;
    setWindowTitle(title);
    m_settingNote = false;
    ui.TextArea1->clear();
    ui.TextArea1->setPlainText(text);
    setCourse(course);
    m_explicitCourse = true;
    m_stamp.reset();
    m_textRead.reset();
}

void RemarkEditor::setCourse(const RemarkFiles::Place& course)
{
    m_place = course;
    m_hasCourse = true;
}

void RemarkEditor::openNote(RemarkFiles::Kind kind, const QString& studentName,
                        const RemarkFiles::Place& course)
{
    bool unreadable = false;
    FileStamp stamp;
    const std::optional<QString> t
        = RemarkFiles::readNote(kind, studentName, course, &unreadable, &stamp);
    const QString prefix = kind == RemarkFiles::Kind::Topic ? QStringLiteral("PoP-Thema :")
                                                          : QStringLiteral("Anmerkung: ");
    putNote(prefix + studentName, t.value_or(QString()), course);
    m_stamp = stamp;
    m_textRead = t;
    // A file that could not be read is not replaced by the empty text shown instead.
    ui.PushButton1->setVisible(!unreadable);
    Show();
}

void RemarkEditor::Show()
{
    if (!m_explicitCourse)
        setCourse(RemarkFiles::Place::current());
    m_explicitCourse = false;
    // a reader of a plain note clears the flag: the box shows the form the next save writes
    ui.CheckBox1->setChecked(globalsModule::verschluesseltAnm);
    show();
    raise();
    activateWindow();
}

void RemarkEditor::AutoButton1_Action() { setTextSize(m_size + 2); }

void RemarkEditor::AutoButton2_Action() { setTextSize(m_size - 2); }

RemarkFiles::StoreResult RemarkEditor::PushButton1_Action()
{
    const QString title = windowTitle();
    const RemarkFiles::Kind kind = title.left(3) == QLatin1String("PoP") ? RemarkFiles::Kind::Topic
                                                                      : RemarkFiles::Kind::Remark;
    QString surname, firstName;
    RemarkFiles::splitName(title.mid(11), surname, firstName);
    const QString text = ui.TextArea1->toPlainText();
    QString geschrieben;
    const RemarkFiles::StoreResult r = RemarkFiles::storeNote(kind, surname, firstName, text,
        m_hasCourse ? m_place : RemarkFiles::Place {}, m_stamp ? &*m_stamp : nullptr, m_textRead, &geschrieben);
    if (r == RemarkFiles::StoreResult::Stored && m_stamp && !geschrieben.isNull()) {
        // the window holds the file as written, the other side's lines kept by a merge too
        m_textRead = geschrieben;
        if (geschrieben != text)
            ui.TextArea1->setPlainText(geschrieben);
    }
    return r;
}

void RemarkEditor::CheckBox1_Action() { globalsModule::verschluesseltAnm = ui.CheckBox1->isChecked(); }

void RemarkEditor::Ausgang11_Action() { close(); }

bool RemarkEditor::ungesichert() const
{
    // only a note read from its file (openNote) with its save shown; a caller that puts a text
    // in takes it back itself
    return m_stamp && !ui.PushButton1->isHidden() && ui.TextArea1->toPlainText() != m_textRead.value_or(QString());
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
