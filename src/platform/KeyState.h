#pragma once
// Which keys are down now, fed by an application-wide event filter, so handlers can ask
// "is the arrow key down" as the classic toolkit allowed.
namespace KeyState {

void install(); // once, after the QApplication exists
bool isDown(int qtKey);
void setDown(int qtKey, bool down); // tests
void clear();

} // namespace KeyState
