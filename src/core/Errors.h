#pragma once
// Reports of unexpected failures and file-system error codes; the preferences writer hook.
#include <QString>

#include <exception>
#include <functional>

namespace globalsModule {

bool HandleException(const std::exception& e, const QString& place);
bool HandleException(std::exception_ptr e, const QString& place);
void GetLastErrorCode(int code, const QString& text);

// ---- Preferences writer (the app registers the real one) ----
void setPrefsWriter(std::function<void()> writer);
// Rewrites the preferences file unless flag is true.
void prefspeichern(bool flag);

} // namespace globalsModule
