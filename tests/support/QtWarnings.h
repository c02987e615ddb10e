#pragma once
// Collects Qt's warnings and critical messages while it lives (passing them on as before).
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QtWarnings
{
public:
    QtWarnings()
    {
        list().clear();
        previous() = qInstallMessageHandler(collect);
    }
    ~QtWarnings() { qInstallMessageHandler(previous()); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    // Every message so far, one a line.
    QString text() const { return list().join(u'\n'); }

private:
    static QStringList& list()
    {
        static QStringList l;
        return l;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler p = nullptr;
        return p;
    }
    static void collect(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            list() << msg;
        if (previous())
            previous()(type, ctx, msg);
    }
};
