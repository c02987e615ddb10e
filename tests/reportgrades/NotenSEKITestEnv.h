#pragma once
// Fixture of the SEK I window tests: the report window fixture on the SEK I folder.
#include "reportgrades/NotenSEKI.h"
#include "ReportWindowTest.h"

#include <QFile>

#include <map>
#include <ostream>

// One student line of 28 fields: name, class, then field k from the map (others empty).
inline QString studentLine(const QString& name, const std::map<int, QString>& fields = {})
{
    QStringList f(28);
    f[0] = name;
    f[1] = QStringLiteral("9a (Ra)");
    for (const auto& [k, v] : fields)
        f[k - 1] = v;
    return f.join(u';');
}

class SekiWindowTest : public reportwindow::Fixture<NotenSEKI, Qt::Key_Tab>
{
};
