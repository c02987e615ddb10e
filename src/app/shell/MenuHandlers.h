#pragma once
// The handlers of the menu bar's command items, bound by item name to the menu bar's command
// table (App::dispatch). A handler returns whether the item counts as handled.
namespace MenuHandlers {

// Binds the 32 command items to their handlers (once, before the event loop).
void addMenuHandlers();

bool AppleAboutVelko_Action();
bool DruckPageSetup_Action();
bool FontsFont_Action(int index);
bool FSize_Action(int index);
bool HilfeAnleitung_Action();
bool Druckeinst_Action();
bool Noten_2_Action();
bool NotenArbeit_Action();
bool Dateneingabe_Action();
bool HilfenachUpdatesuchen_Action();
bool Auswahllisten_Action();
bool Hinweise_Action();
bool BildschDruck_Action();
bool BildschSpeichern_Action();
bool NoteneingabeNotenStudienstufe_Action();
bool FehlzeitenDaten_Action();
bool Fehlzeiteneingabe1_Action();
bool kompet_Action();
bool Pfade_Action();
bool Reportdrucken_Action();
bool UpdateSuche_Action();
bool HilfeKalender_Action();
bool InfoSchule_Action();
bool ZeichensFont_Action(int index);
bool EinstellungenStartDruckfensterzeigen_Action();
bool Abitur_Action();
bool UeberPr_Action();
bool NotenJahrVers_Action();
bool FileQuit_Action();
bool Notenrechn_Action();
bool NoteneingabeNotenStudienstufe0_Action();
bool Neues_Action();

} // namespace MenuHandlers
