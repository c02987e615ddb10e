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
    return reportwindow::studentLine(28, QStringLiteral("9a (Ra)"), name, fields);
}

class SekiWindowTest : public reportwindow::Fixture<NotenSEKI, Qt::Key_Tab>
{
};
