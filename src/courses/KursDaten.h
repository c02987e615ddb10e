#pragma once
// The course data editor: course fields at the top, forty student rows (surname, first name,
// class, tutor) in two blocks of twenty, photo well, sorting, import and saving of the course
// list file.
#include "platform/SingleInstance.h"

#include <QImage>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QFrame;
class AutoButton;
class ChoiceButton;
class PhotoWell;

// Registers the window as "KursDaten" with the window registry.
void registerWindow_KursDaten();

// What one student row was filled with: the cells it shows, the cells it carries along
// (3 to 30) and the field texts at filling, so an untouched row is written as it was read.
struct KursZeile {
    bool filled = false;        // filled from a student of the course
    QString nameCell;           // cell 1 as read
    QString classCell;          // cell 2 as read
    QStringList further;        // cells 3 to 30 (28 texts)
    QString nam, vornam, kls, tut; // field texts right after filling
};

class KursDaten : public QWidget, public SingleInstance<KursDaten> {
    Q_OBJECT
public:
    static constexpr int Rows = 40;
    static constexpr int DesignWidth = 1028;
    static constexpr int DesignHeight = 634;

    KursDaten();
    ~KursDaten() override;

    // Control accessors, named like the controls.
    QLineEdit* Fach2() const { return m_Fach2; }
    QLabel* st(int i) const { return m_st.at(i); }
    QLineEdit* LName() const { return m_LName; }
    QLineEdit* nam(int i) const { return m_nam.at(i); }
    QLineEdit* vornam(int i) const { return m_vornam.at(i); }
    QLineEdit* LKuerzel() const { return m_LKuerzel; }
    QLabel* StaticText1() const { return m_StaticText1; }
    QToolButton* exportButton() const { return m_export; } // "export"
    QLabel* StaticText2() const { return m_StaticText2; }
    QToolButton* Import1() const { return m_Import1; }
    QLabel* StaticText3() const { return m_StaticText3; }
    PhotoWell* SchBild() const { return m_SchBild; }
    QLabel* name() const { return m_name; }
    QPushButton* PushButton2() const { return m_PushButton2; }
    QLineEdit* EditField1() const { return m_EditField1; }
    QLineEdit* Kursnr2() const { return m_Kursnr2; }
    QLabel* StaticText12() const { return m_StaticText12; }
    QLineEdit* Fach2kurz() const { return m_Fach2kurz; }
    QLineEdit* Wostu() const { return m_Wostu; }
    QLineEdit* tut(int i) const { return m_tut.at(i); }
    QLineEdit* kls(int i) const { return m_kls.at(i); }
    QPushButton* Ordnen() const { return m_Ordnen; }
    QFrame* Rectangle1() const { return m_Rectangle1; }
    QLabel* Label1() const { return m_Label1; }
    QLineEdit* Schule() const { return m_Schule; }
    QLineEdit* Stund1() const { return m_Stund1; }
    QLineEdit* Stund2() const { return m_Stund2; }
    ChoiceButton* PopupMenu1() const { return m_PopupMenu1; }
    ChoiceButton* schulf() const { return m_schulf; }
    ChoiceButton* KlassStuf() const { return m_KlassStuf; }
    ChoiceButton* Fach1() const { return m_Fach1; }
    ChoiceButton* Kursart1() const { return m_Kursart1; }
    ChoiceButton* Kursnr1() const { return m_Kursnr1; }
    ChoiceButton* Hj() const { return m_Hj; }
    ChoiceButton* Tag1Menu() const { return m_Tag1Menu; }
    ChoiceButton* Tag2Menu() const { return m_Tag2Menu; }
    ChoiceButton* Niveau1() const { return m_Niveau1; }
    ChoiceButton* PopCode() const { return m_PopCode; }
    QLabel* HinwKlasse() const { return m_HinwKlasse; }
    AutoButton* Ausgang11() const { return m_Ausgang11; }
    QPushButton* Ordnen1() const { return m_Ordnen1; }
    QLabel* StaticText121() const { return m_StaticText121; }

    QWidget* form() const { return m_form; } // the area the controls stand in

    // State.
    bool sicher() const { return m_sicher; }      // nothing unsaved
    int Breite() const { return m_Breite; }
    int Hoehe() const { return m_Hoehe; }
    QString loadedPath() const { return m_loadedPath; } // the file this window shows
    const KursZeile& zeile(int r) const { return m_zeilen.at(r); }

    // Methods.
    bool sichern(); // true when a file was written
    void Datenimport2(const QString& encoding);
    void Dateneintrag();
    void SchEintrag();
    void SchLesen(QStringList& lines);
    void StuplaEintrag();
    static QString Umlaute(const QString& text);

    // Handlers (public so tests can drive them like the toolkit would).
    void export_Action();
    void Import1_Action();
    void PushButton2_Action();
    void Ordnen_Action();
    void Ordnen1_Action();
    void Ausgang11_Action();
    void showRowPhoto(int row); // the row choice: key into `name`, photo into the well
    void SchBild_DropObject(const QString& path, const QImage& image);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    void _CreateControls6();
    void _CreateControls7();
    void fillMenus();
    void Event_Open();
    void Event_Resized();

    void buildNameRow(int i);
    QLabel* makeLabel(int index, const QString& text, int l, int t, int w, int h, int size,
                      const QString& color, Qt::Alignment align, bool wrap, int tab);
    QLineEdit* makeField(const QString& objName, int l, int t, int w, int h);
    ChoiceButton* makeChoice(const QString& objName, int l, int t, int w, int h);

    bool nam_KeyDown(int row, int key);
    bool vornam_KeyDown(int row, int key);
    bool klsTut_KeyDown(int row, int key);
    void rowTextChanged();
    void headerChanged();
    void schulf_Action();
    void PopupMenu1_Action();
    void rememberHeader();
    bool untouched(std::initializer_list<int> parts) const;
    int lastStudentRow() const;
    QStringList headerState() const;
    QString photoKey(int row) const;
    bool confirmDiscard(); // true: go on (saved or discarded)

    std::array<QLabel*, 21> m_st{};
    std::array<QLineEdit*, Rows> m_nam{}, m_vornam{}, m_tut{}, m_kls{};
    QLineEdit *m_Fach2 = nullptr, *m_LName = nullptr, *m_LKuerzel = nullptr, *m_EditField1 = nullptr,
              *m_Kursnr2 = nullptr, *m_Fach2kurz = nullptr, *m_Wostu = nullptr, *m_Schule = nullptr,
              *m_Stund1 = nullptr, *m_Stund2 = nullptr;
    QLabel *m_StaticText1 = nullptr, *m_StaticText2 = nullptr, *m_StaticText3 = nullptr,
           *m_name = nullptr, *m_StaticText12 = nullptr, *m_Label1 = nullptr,
           *m_HinwKlasse = nullptr, *m_StaticText121 = nullptr;
    QToolButton *m_export = nullptr, *m_Import1 = nullptr;
    PhotoWell* m_SchBild = nullptr;
    QPushButton *m_PushButton2 = nullptr, *m_Ordnen = nullptr, *m_Ordnen1 = nullptr;
    QFrame* m_Rectangle1 = nullptr;
    ChoiceButton *m_PopupMenu1 = nullptr, *m_schulf = nullptr, *m_KlassStuf = nullptr,
                 *m_Fach1 = nullptr, *m_Kursart1 = nullptr, *m_Kursnr1 = nullptr, *m_Hj = nullptr,
                 *m_Tag1Menu = nullptr, *m_Tag2Menu = nullptr, *m_Niveau1 = nullptr,
                 *m_PopCode = nullptr;
    AutoButton* m_Ausgang11 = nullptr;

    QWidget* m_form = nullptr;
    int m_Breite = 0;
    int m_Hoehe = 0;
    bool m_sicher = true;
    bool m_filling = false;   // code is writing the fields
    int m_kGroesse = 0;       // students this window was filled with
    QVector<KursZeile> m_zeilen;
    QString m_loadedPath;     // file this window was filled from ("" for none)

    // The course as loaded, for the values whose controls stay untouched.
    struct Geladen {
        bool valid = false;
        QStringList state; // control texts right after filling
        QString kursNr, kuA, fachnam, fachkurz, stuPlan;
        // Header fields 10 to 18, which the window has no controls for.
        QStringList own;
    } m_geladen;
};
