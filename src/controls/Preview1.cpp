/*
 * Keeps a single note window that is made on first use and deleted when it closes. CreateControls
 * builds the controls in code, Open sets the starting state, and putNote or openNote then fill the
 * window before Show brings it to the front. Saving works from what the window holds at that
 * moment: kind and name come from the title, the text from the text area and the course from
 * m_course. A close clears globalsModule::windowisopen, which Open had set.
 */
#include "controls/Preview1.h"

#include "app/NamedPictures.h"
#include "app/WindowHelpers.h"
#include "controls/AutoButton.h"
#include "core/globalsModule.h"
#include "platform/EdgeLocks.h"
#include "platform/FormFont.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace {
// Becomes null by itself when Qt deletes the window, so no code here has to reset it.
QPointer<Preview1> g_preview;
}

Preview1* Preview1::instance()
{
    // After a close has deleted the window, the next call builds a new one, with text size 14 and
    // no note. Callers should fetch the pointer again rather than keep it.
    if (!g_preview) {
        g_preview = new Preview1;
        g_preview->setAttribute(Qt::WA_DeleteOnClose);
        g_preview->show();
    }
    return g_preview;
}

bool Preview1::exists() { return !g_preview.isNull(); }

Preview1::Preview1() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Preview1"));
    setWindowTitle(QStringLiteral("Textfeld"));
    resize(672, 550);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // Has to come before Open, which sets the font of TextArea1 and would otherwise use a control
    // that does not exist yet.
    CreateControls();
    Open();
    // The title "Textfeld" above is set before this connection, so it does not count as a note's
    // title and m_hasCourse stays false until a note or Show sets a course.
    connect(this, &QWidget::windowTitleChanged, this, [this] {
        if (!m_settingNote) {
            setCourse(NoteFiles::Course::current());
            m_explicitCourse = false;
        }
    });
}

void Preview1::CreateControls()
{
    TextArea1 = new QTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setGeometry(11, 0, 652, 513);
    // Pasted text loses its formatting here, which matches the save: it takes toPlainText and
    // would drop the formatting anyway.
    TextArea1->setAcceptRichText(false);
    // Tab moves on to the next control, so it cannot be typed into a note.
    TextArea1->setTabChangesFocus(true);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed black on white, so the text stays readable whatever colours the desktop theme gives to
    // text fields.
    QPalette tp = TextArea1->palette();
    tp.setColor(QPalette::Base, Qt::white);
    tp.setColor(QPalette::Text, Qt::black);
    TextArea1->setPalette(tp);
    EdgeLocks::set(TextArea1, true, true, true, true);

    StaticText1 = new QLabel(QStringLiteral("Schrift-\ngröße"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 517, 51, 31);
    setFormFont(StaticText1, QStringLiteral("System"), 11);
    QPalette lp = StaticText1->palette();
    lp.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    StaticText1->setPalette(lp);
    EdgeLocks::set(StaticText1, true, false, false, true);

    AutoButton1 = new AutoButton(this);
    AutoButton1->setObjectName(QStringLiteral("AutoButton1"));
    AutoButton1->setBackdrop(_x_plus2mini());
    AutoButton1->setGeometry(99, 519, 26, 26);
    EdgeLocks::set(AutoButton1, true, false, false, true);
    connect(AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });

    AutoButton2 = new AutoButton(this);
    AutoButton2->setObjectName(QStringLiteral("AutoButton2"));
    AutoButton2->setBackdrop(_x_minus2mini());
    AutoButton2->setGeometry(68, 519, 26, 26);
    EdgeLocks::set(AutoButton2, true, false, false, true);
    connect(AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });

    PushButton1 = new QPushButton(QStringLiteral("sichern"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(389, 521, 103, 20);
    PushButton1->setAutoDefault(false);
    setFormFont(PushButton1, QStringLiteral("System"), 0);
    EdgeLocks::set(PushButton1, false, false, true, true);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    CheckBox1 = new QCheckBox(QStringLiteral("verschlüsselt"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(258, 521, 109, 20);
    CheckBox1->setChecked(globalsModule::verschluesseltAnm);
    setFormFont(CheckBox1, QStringLiteral("System"), 0);
    EdgeLocks::set(CheckBox1, true, false, false, true);
    // Listens to clicked, not toggled: Show sets the box from the shared flag, and that must not
    // write the flag back.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1_Action(); });

    Ausgang11 = new AutoButton(this);
    Ausgang11->setObjectName(QStringLiteral("Ausgang11"));
    Ausgang11->setBackdrop(_x_Exit1());
    Ausgang11->setGeometry(626, 522, 29, 22);
    EdgeLocks::set(Ausgang11, false, false, true, true);
    connect(Ausgang11, &AutoButton::Action, this, [this] { Ausgang11_Action(); });

    // Comes last, after each control has been given its geometry and its locks.
    EdgeLocks::apply(this);
}

void Preview1::Open()
{
    setTextSize(14);
    globalsModule::windowisopen = true;
    globalsModule::WindowToCenter(this);
}

void Preview1::setTextSize(double size)
{
    // m_size keeps the size asked for, while the font gets at least 1. From 14, seven clicks on
    // minus give 0, shown as 1; one click on plus then gives 2.
    m_size = size;
    // the toolkit cannot show a size of 0 or below
    TextArea1->setFont(formFont(QStringLiteral("System"), qMax(1.0, size)));
}

double Preview1::textSize() const { return m_size; }

void Preview1::putNote(const QString& title, const QString& text, const NoteFiles::Course& course)
{
    // Setting the title runs the handler from the constructor at once. The flag marks the change
    // as putNote's own, so that the course comes from the argument below.
    m_settingNote = true;
    setWindowTitle(title);
    m_settingNote = false;
    TextArea1->clear();
    TextArea1->setPlainText(text);
    setCourse(course);
    m_explicitCourse = true;
}

void Preview1::setCourse(const NoteFiles::Course& course)
{
    m_course = course;
    m_hasCourse = true;
}

void Preview1::openNote(NoteFiles::Kind kind, const QString& studentName,
                        const NoteFiles::Course& course)
{
    bool unreadable = false;
    const std::optional<QString> t = NoteFiles::readNote(kind, studentName, course, &unreadable);
    const QString prefix = kind == NoteFiles::Kind::Topic ? QStringLiteral("PoP-Thema :")
                                                          : QStringLiteral("Anmerkung: ");
    putNote(prefix + studentName, t.value_or(QString()), course);
    // A file that could not be read is not replaced by the empty text shown instead.
    PushButton1->setVisible(!unreadable);
    Show();
}

void Preview1::Show()
{
    // openNote reaches this with m_explicitCourse set by putNote and so keeps its course. The flag
    // is used up here, so a later plain Show takes the current course.
    if (!m_explicitCourse)
        setCourse(NoteFiles::Course::current());
    m_explicitCourse = false;
    // a reader of a plain note clears the flag: the box shows the form the next save writes
    CheckBox1->setChecked(globalsModule::verschluesseltAnm);
    show();
    raise();
    activateWindow();
}

void Preview1::AutoButton1_Action() { setTextSize(m_size + 2); }

void Preview1::AutoButton2_Action() { setTextSize(m_size - 2); }

NoteFiles::StoreResult Preview1::PushButton1_Action()
{
    const QString title = windowTitle();
    // Any title that does not begin with "PoP" is treated as a remark, including one set by a
    // caller.
    const NoteFiles::Kind kind = title.left(3) == QLatin1String("PoP") ? NoteFiles::Kind::Topic
                                                                      : NoteFiles::Kind::Remark;
    QString surname, firstName;
    // Cuts off the 11 characters of either prefix: "Anmerkung: Muster, Max" leaves "Muster, Max"
    // for splitName.
    NoteFiles::splitName(title.mid(11), surname, firstName);
    return NoteFiles::storeNote(kind, surname, firstName, TextArea1->toPlainText(),
                                m_hasCourse ? m_course : NoteFiles::Course{});
}

void Preview1::CheckBox1_Action() { globalsModule::verschluesseltAnm = CheckBox1->isChecked(); }

void Preview1::Ausgang11_Action() { close(); }

void Preview1::closeEvent(QCloseEvent* e)
{
    globalsModule::windowisopen = false;
    e->accept();
}

// Registers how to open the window and how to ask whether it exists, without creating it. The
// opener calls Show as well as instance, since a window already open has to be raised and given
// its course and tick again.
void registerWindow_Preview1()
{
    WindowRegistry::add(QStringLiteral("Preview1"),
                        {[]() -> QWidget* {
                             Preview1* p = Preview1::instance();
                             p->Show();
                             return p;
                         },
                         [] { return Preview1::exists(); }, {}});
}
