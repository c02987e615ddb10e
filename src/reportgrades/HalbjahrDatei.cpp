// Choosing and reading the half-year list a report window imports.
#include "reportgrades/HalbjahrDatei.h"

#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace HalbjahrDatei
{

std::optional<HalfYearList::Content> waehlen()
{
    const QString start = globalsModule::PfadHj.isEmpty() ? ProgramFolder::path()
                                                          : QDir::fromNativeSeparators(globalsModule::PfadHj);
    const QString file
        = Dialogs::openFile(QStringLiteral("Wählen Sie die Datei mit den Halbjahresnoten"), start);
    if (file.isEmpty())
        return std::nullopt;
    bool ok = false;
    const QByteArray data = FileIO::readBytes(file, &ok);
    HalfYearList::Content list;
    // the window reads the list and never saves it
    const Encodings::ListSource from(QFileInfo(file).fileName(), Encodings::ListSource::Use::ReadOnly);
    const HalfYearList::Refusal refusal = ok ? HalfYearList::read(data, list) : HalfYearList::Refusal::Format;
    if (refusal != HalfYearList::Refusal::None) {
        Dialogs::msgBox(HalfYearList::refusalText(refusal));
        return std::nullopt;
    }
    return list;
}

} // namespace HalbjahrDatei
