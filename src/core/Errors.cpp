// Reports of unexpected failures and file-system error codes.
#include "core/Errors.h"

#include "platform/Dialogs.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace globalsModule {

namespace {
// A null type, as for an empty exception_ptr, gets a fixed text, and a name that cannot be
// demangled is shown in its mangled form.
QString demangled(const std::type_info* type)
{
    if (!type)
        return QStringLiteral("unbekannte Ausnahme");
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer needs std::free as its
    // deleter instead of delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : type->name());
}

// Shows two dialogs in turn, first the type with the place, then the request to report it. The
// button pressed in the second is not looked at, so the result is true either way.
bool report(const QString& typeName, const QString& place)
{
    Dialogs::msgBox(typeName + QStringLiteral(" in ") + place);
    Dialogs::MessageRequest r;
    r.text = QStringLiteral("Bitte melden Sie den Fehler, damit das Programm besser wird.");
    r.buttons = {QStringLiteral("OK"), QStringLiteral("Abbruch")};
    r.cancelButton = 1;
    r.caution = true;
    Dialogs::provider().message(r);
    return true;
}

// The static is built on the first call, so a writer can be registered even while other globals
// are still being constructed. It stays empty until setPrefsWriter fills it.
std::function<void()>& prefsWriter()
{
    static std::function<void()> writer;
    return writer;
}
} // namespace

bool HandleException(const std::exception& e, const QString& place)
{
    // typeid on a reference to a polymorphic class gives the dynamic type: a std::runtime_error is
    // named as such, not as std::exception.
    return report(demangled(&typeid(e)), place);
}

bool HandleException(std::exception_ptr e, const QString& place)
{
    if (!e)
        return report(demangled(nullptr), place);
    // An exception_ptr gives no access to its content, so it is thrown again here and sorted by
    // the handlers.
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return HandleException(ex, place);
    } catch (...) {
        // The current exception's type is known only while a handler runs, so this call has to
        // stay inside the catch block. A thrown 5 is reported as "int".
        return report(demangled(abi::__cxa_current_exception_type()), place);
    }
}

void GetLastErrorCode(int code, const QString& text)
{
    QString title, line;
    switch (code) {
    case 100:
        title = QStringLiteral("  Zieldatei existiert nicht");
        line = QStringLiteral("100  Die Zieldatei für das Kopieren existiert nicht.");
        break;
    case 102:
        title = QStringLiteral(" Kein Zugriff");
        line = QStringLiteral("102  Der Zugriff wurde verweigert.");
        break;
    case 103:
        title = QStringLiteral(" Speicher reicht nicht");
        line = QStringLiteral("103  Der Speicherplatz reicht nicht aus.");
        break;
    case 104:
        title = QStringLiteral(" Datei wird benutzt");
        line = QStringLiteral("104  Die Datei wird gerade beutzt.");
        break;
    case 105:
        title = QStringLiteral(" Name nicht zulässig");
        line = QStringLiteral("105  Sie benutzen einen unzulässigen Namen.");
        break;
    case 32:
        title = QStringLiteral(" ERROR_SHARING_VIOLATION");
        line = QStringLiteral(
            "32  ERROR_LOCK_VIOLATION  Die Datei wird von einem anderen Programm benutzt.");
        break;
    default:
        title = QStringLiteral(" Unbekannter Fehler");
        line = QString::number(code) + QStringLiteral("  Fehler unbekannt.");
    }
    Dialogs::MessageRequest r;
    r.title = title;
    r.text = line + QStringLiteral("\n\n") + text;
    r.buttons = {QStringLiteral("OK")};
    r.caution = true;
    Dialogs::provider().message(r);
}

void setPrefsWriter(std::function<void()> writer)
{
    prefsWriter() = std::move(writer);
}

void prefspeichern(bool flag)
{
    if (flag)
        return;
    // Calling an empty std::function throws std::bad_function_call, so without a registered writer
    // the request does nothing.
    if (prefsWriter())
        prefsWriter()();
}

} // namespace globalsModule
