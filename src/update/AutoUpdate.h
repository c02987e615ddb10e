#pragma once
// The update checker: the update index and the change log on the maker's web server, whose
// address (scheme and host) is the setting "#UpdateServer". Every user makes a new checker
// and lets it go when it returns.
#include <QByteArray>
#include <QString>

class QWidget;

class AutoUpdate {
public:
    // The program's own version date (day.month.year).
    static inline const QString VersionDatum = QStringLiteral("31.03.2020");
    static constexpr int TimeoutSeconds = 5;
    static constexpr qint64 MaxIndexBytes = 64 * 1024;
    static constexpr qint64 MaxChangeLogBytes = 4 * 1024 * 1024;
    static inline const QString IndexPath = QStringLiteral("/autoupdate/index.txt");
    static inline const QString ChangeLogPath = QStringLiteral("/updates/AenderungenZelmarant.rtf");

    QString UpdateVersion;
    QString UpdateURL;
    QString UpdateName;
    QString UpdateDescription;

    // The update check: start-up form while globalsModule::start is set, menu form otherwise.
    void CheckVersion();
    // The value between <key> and </key> (letter case ignored, not trimmed); "" when either tag
    // is missing or the closing tag comes first.
    static QString ParseKey(const QString& key, const QString& indexText);
    // Fetches the change log and shows it in the change-log window (without a server set: says
    // so, as the update check does). frontmost is not used.
    void CheckVersion1(QWidget* frontmost = nullptr);

    // The full address of path on the server; "" when no usable address is set (only http
    // and https are used).
    static QString address(const QString& path);
    // One GET of path with the time-out; the body of a 2xx reply of at most maxBytes, else "".
    static QByteArray fetch(const QString& path, qint64 maxBytes);
    // A reply as text: UTF-8 when it is valid UTF-8, otherwise Windows-1252.
    static QString replyText(const QByteArray& body);
    // The message when no update server is set.
    static QString noServerText();

    // The start-up check: a new checker runs CheckVersion. Whatever happens, the start window
    // is in front afterwards unless the user chose to load the new version.
    static void SucheUpdate();
};

// Gives the application the update check, the change-log fetch and the start-up check.
void registerUpdateModule();
