#pragma once
// The school calendar entry: holiday periods, public holidays and other school-free days of a
// half-year in table Termine of the absence database, the holiday periods of all years in the
// holiday file, and the other school-free days written to and read from a text file.
#include "absences/HolidayFile.h"
#include "core/FileStamp.h"
#include "platform/Grid.h"
#include "platform/SingleInstance.h"

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <array>

class AutoButton;
class ChoiceButton;
class ToggleSwitch;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

// Registers the window as "DatenKalender" with the window registry.
void registerWindow_DatenKalender();

// A list whose cell backgrounds the window paints (onBackground, true when it painted).
class KalenderListe : public Grid {
    Q_OBJECT
public:
    using Grid::Grid;
    // Thin dotted vertical lines between the columns; the text is the grid's.
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;
};

// The controls of the window, in creation order.
struct DatenKalenderUi {
    KalenderListe* ListBox1 = nullptr;
    QPushButton* FerienEintrag = nullptr;
    QLabel* Schuljahr2 = nullptr;
    QPushButton* FeierEintrag = nullptr;
    QLabel* StaticText2 = nullptr;
    KalenderListe* FerienList = nullptr;
    QTextEdit* Textdaten = nullptr;
    QLineEdit* Datum1 = nullptr;
    QLineEdit* Datum2 = nullptr;
    QLabel* Terminnr = nullptr;
    QPushButton* TerminNeu = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* StaticText13 = nullptr;
    QToolButton* TerminLoesch = nullptr;
    QToolButton* TerminSpeichern = nullptr;
    QLabel* StaticText14 = nullptr;
    QToolButton* AnderesSpeichern = nullptr;
    QLabel* StaticText17 = nullptr;
    QToolButton* AnderesLaden2 = nullptr;
    QLabel* Schuljahr21 = nullptr;
    QLabel* StaticText171 = nullptr;
    QLabel* StaticText131 = nullptr;
    QLineEdit* frueh = nullptr;
    QLabel* StaticText1311 = nullptr;
    QLabel* StaticText201 = nullptr;
    QLabel* StaticText31 = nullptr;
    ChoiceButton* Halbj = nullptr;
    ChoiceButton* Art1 = nullptr;
    ChoiceButton* PopCode = nullptr;
    QFrame* Rectangle1 = nullptr;
    QLabel* StaticText20 = nullptr;
    QToolButton* FerienSpeichern1 = nullptr;
    QLabel* StaticText15 = nullptr;
    QLabel* StaticText16 = nullptr;
    QToolButton* FerienLoeschen1 = nullptr;
    QLineEdit* FerienBIs = nullptr;
    QLineEdit* FerienVon = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLineEdit* NamFerien = nullptr;
    std::array<ToggleSwitch*, 1> class_iOS_Button1{};
    AutoButton* Ausgang1 = nullptr;

    // Creates the controls on form with their places, texts, fonts and edge locks.
    void setupUi(QWidget* form);
};

class DatenKalender : public QWidget, public SingleInstance<DatenKalender> {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 804;
    static constexpr int DesignHeight = 594;

    DatenKalender();
    ~DatenKalender() override;

    DatenKalenderUi ui;

    // The half-year the window works on (1 or 2).
    int halfYear() const { return m_hj; }
    // The lines of the holiday file as last read or written.
    const QStringList& feriendat() const { return m_feriendat; }

    // Methods.
    void TermineUpdate();
    void ferienlistbox();
    void FerienEintragen();

    // Handlers.
    void ListBox1_Change();
    bool ListBox1_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& r);
    void FerienEintrag_Action();
    void FeierEintrag_Action();
    void FerienList_Change();
    bool FerienList_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& r);
    void TerminNeu_Action();
    void TerminLoesch_Action();
    void TerminSpeichern_Action();
    void AnderesSpeichern_Action();
    void AnderesLaden2_Action();
    void frueh_TextChange();
    void Halbj_Action();
    void FerienSpeichern1_Action();
    void FerienLoeschen1_Action();
    void class_iOS_Button1_ValueChanged(int index);
    void Ausgang1_Action();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // What the holiday fields (name, first, last day) or the entry fields (text, first, last
    // day) hold; the window keeps them as last filled, stored or cleared.
    struct Typed {
        QString text, first, last;
        bool operator==(const Typed&) const = default;
        bool empty() const { return text.isEmpty() && first.isEmpty() && last.isEmpty(); }
    };
    Typed ferienTyped() const;
    Typed terminTyped() const;
    // A holiday period or an entry typed and not stored: the teacher says whether it may go.
    bool typedMayGo();
    Typed m_ferienShown, m_terminShown;
    // A typed date in a date field as dd.mm.yyyy (an empty field is none, which only a field
    // that may stay empty takes); false (the user told) when it is no date.
    bool typedDateOk(QLineEdit* field, bool mayBeEmpty = true);
    void Event_Open();
    void connectHandlers();
    bool connection(); // TermineDB open, opened here when it was closed
    void setHalfYear(int hj);
    QVector<int> selectedRows(const Grid* g) const;

    int m_hj = 1;
    QStringList m_feriendat;
    bool m_ferienOk = true; // the holiday file was readable; otherwise it is not written over
    FileStamp m_ferienRead; // the holiday file as read or last written
    HolidayFile::Form m_ferienForm; // its line end and byte-order mark as read
    QVector<FileStamp> m_exported; // the other days' files this window wrote
    QHash<QString, QString> m_exportedText; // and their texts, by path
};

// Widens a two-digit year 00 to 09: "24.12.08" becomes "24.12.2008"; other texts stay.
QString widenYear(const QString& date);
