/*
 * Shows the folder settings in a window and lets the teacher replace each through a folder dialog.
 * The values live in globalsModule; Event_Open copies them into the fields. Each chooser button
 * calls choose with an index, OrdnerSuchen sets the matching variable and saves the preferences at
 * once, and choose then refreshes the field. That index is the only link between button, variable
 * and field, so the switch in OrdnerSuchen and the table in choose must keep the same numbering.
 */
#include "start/Pfaddaten.h"

#include "controls/AutoButton.h"
#include "app/Preferences.h"
#include "app/WindowHelpers.h"
#include "core/Errors.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Returns the path of the "PoP-Themen" folder inside the given one, making it if needed. mkdir
// makes one level only, so the given folder must exist.
QString childPoP(const QString& folder)
{
    const QString child = QDir(folder).filePath(QStringLiteral("PoP-Themen"));
    // The setting names the folder also when it cannot be made; the teacher is told why.
    if (!QFileInfo(child).isDir() && !QDir().mkdir(child))
        Dialogs::msgBox(QStringLiteral("Der Ordner für die PoP-Themen konnte nicht angelegt werden."),
            QDir::toNativeSeparators(child)
                + (QFileInfo::exists(child)
                        ? QStringLiteral(": Dort steht eine Datei mit diesem Namen.")
                        : QStringLiteral(": Im gewählten Ordner darf kein Ordner angelegt werden.")));
    return QDir::toNativeSeparators(child);
}

} // namespace

Pfaddaten::Pfaddaten() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Pfaddaten"));
    ui.setupUi(this);
    const std::pair<QPushButton*, void (Pfaddaten::*)()> choosers[] = {
        {ui.AuswahlNoten, &Pfaddaten::AuswahlNoten_Action}, {ui.AuswKomp, &Pfaddaten::AuswKomp_Action},
        {ui.AuswKomp1, &Pfaddaten::AuswKomp1_Action},       {ui.AuswKomp11, &Pfaddaten::AuswKomp11_Action},
        {ui.AuswahlNoten2, &Pfaddaten::AuswahlNoten2_Action}, {ui.AuswKomp111, &Pfaddaten::AuswKomp111_Action},
        {ui.AuswKlausur, &Pfaddaten::AuswKlausur_Action},   {ui.AuswHJ, &Pfaddaten::AuswHJ_Action},
        {ui.AuswFehlz, &Pfaddaten::AuswFehlz_Action},       {ui.AuswahlNoten1, &Pfaddaten::AuswahlNoten1_Action}};
    // The handler is copied into the lambda by name, since C++17 does not let a lambda capture a
    // structured binding directly and the array is gone once the constructor ends.
    for (const auto& [button, handler] : choosers)
        connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    connect(ui.Ausgang11, &AutoButton::Action, this, [this] { Ausgang11_Action(); });
    // Needs the widgets that setupUi has made, so it comes last.
    Event_Open();
}

void Pfaddaten::Event_Open()
{
    using namespace globalsModule;
    ui.PfadStandard1->setPlainText(PfadStandard);
    ui.CheckBox1->setChecked(pref);
    ui.PfadNoten1->setPlainText(PfadNoten);
    ui.PfadNoten11->setPlainText(PfadNotenSEKII);
    ui.PfadKlausur1->setPlainText(PfadKlausur);
    ui.PfadFehlz1->setPlainText(PfadFehlz);
    ui.PfadHj1->setPlainText(PfadHj);
    ui.PfadKomp1->setPlainText(PfadKomp);
    // The field names do not follow the variables: PfadPoP1 shows PfadPruefnoten, and PfadPoP11
    // shows PfadPoP.
    ui.PfadPoP1->setPlainText(PfadPruefnoten);
    ui.PfadPoP11->setPlainText(PfadPoP);
    ui.PfadPoP111->setPlainText(PfadAbitur);
    WindowHelpers::WindowToCenter(this);
}

// An empty result means that nothing was changed or saved, either because the dialog was cancelled
// or because the path holds a line end.
QString Pfaddaten::OrdnerSuchen(int index)
{
    using namespace globalsModule;
    const QString path = Dialogs::selectFolder(QString(), QString(), QStringLiteral("Auswählen"));
    if (path.isEmpty())
        return {};
    if (Preferences::holdsLineEnd(path)) {
        Dialogs::msgBox(Preferences::lineEndFolderText());
        return {};
    }
    switch (index) {
    case 0: PfadStandard = path; break;
    case 1: PfadNoten = path; break;
    case 2: PfadNotenSEKII = path; break;
    case 4: PfadKlausur = path; break;
    case 5: PfadHj = path; break;
    case 6: PfadKomp = path; break;
    case 7: PfadFehlz = path; break;
    case 10: PfadAbitur = path; break;
    case 8:
        PfadPruefnoten = path;
        // Choosing the exam folder also sets the PoP folder, but only while none is set, so an
        // earlier choice is kept. The second field is refreshed here because choose knows only its
        // own.
        if (PfadPoP.isEmpty()) {
            PfadPoP = childPoP(path);
            ui.PfadPoP11->setPlainText(PfadPoP);
        }
        break;
    case 9:
        // The teacher may pick the PoP folder itself or its parent. Without this test, picking
        // "PoP-Themen" would make another "PoP-Themen" inside it.
        if (QDir(path).dirName().compare(QLatin1String("PoP-Themen"), Qt::CaseInsensitive) == 0)
            PfadPoP = path;
        else
            PfadPoP = childPoP(path);
        break;
    default: break;
    }
    // The checkbox is read before saving so that its state is stored together with the path.
    pref = ui.CheckBox1->isChecked();
    prefspeichern(false);
    return path;
}

void Pfaddaten::choose(int index, QPlainTextEdit* field)
{
    using namespace globalsModule;
    if (OrdnerSuchen(index).isEmpty())
        return;
    // The field is filled from the variable, not from the chosen path, because for index 9 the two
    // can differ by the added subfolder. The null entry keeps the unused index 3 in place so that
    // later positions still match.
    const QString* values[] = {&PfadStandard, &PfadNoten, &PfadNotenSEKII, nullptr, &PfadKlausur,
                               &PfadHj, &PfadKomp, &PfadFehlz, &PfadPruefnoten, &PfadPoP, &PfadAbitur};
    if (index >= 0 && index <= 10 && values[index])
        field->setPlainText(*values[index]);
}

void Pfaddaten::AuswahlNoten_Action() { choose(1, ui.PfadNoten1); }
void Pfaddaten::AuswKlausur_Action() { choose(4, ui.PfadKlausur1); }
void Pfaddaten::AuswHJ_Action() { choose(5, ui.PfadHj1); }
void Pfaddaten::AuswFehlz_Action() { choose(7, ui.PfadFehlz1); }
void Pfaddaten::AuswKomp_Action() { choose(6, ui.PfadKomp1); }
void Pfaddaten::AuswahlNoten1_Action() { choose(0, ui.PfadStandard1); }
void Pfaddaten::AuswKomp1_Action() { choose(8, ui.PfadPoP1); }
void Pfaddaten::AuswKomp11_Action() { choose(9, ui.PfadPoP11); }
void Pfaddaten::AuswKomp111_Action() { choose(10, ui.PfadPoP111); }
void Pfaddaten::AuswahlNoten2_Action() { choose(2, ui.PfadNoten11); }
void Pfaddaten::Ausgang11_Action() { close(); }

void registerWindow_Pfaddaten() { registerWindow<Pfaddaten>(QStringLiteral("Pfaddaten")); }
