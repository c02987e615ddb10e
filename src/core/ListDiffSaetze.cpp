// The keep-both question over a file of records, and the records it writes.
#include "core/ListDiff.h"

namespace ListDiff
{

std::optional<SaetzeWahl> saetzeUeber(const QString& target, const FileStamp& read, SaveCheck::Target how,
    const Saetze& gelesen, const std::function<std::optional<Saetze>()>& jetzt, const Saetze& save,
    const std::function<QStringList()>& ohneJetzt, const QString& was, bool bekannt)
{
    // With bekannt false the file is not read here, so ohneJetzt names the changes and the
    // question gets no list of clashes.
    const auto nun = [&]() -> std::optional<Saetze> { return bekannt ? jetzt() : std::nullopt; };
    const std::optional<Wahl> wahl = wahlUeber(target, read, how,
        [&] {
            const std::optional<Saetze> j = nun();
            return j ? fremdeAenderungen(gelesen, *j, save) : ohneJetzt();
        },
        [&]() -> std::optional<QStringList> {
            const std::optional<Saetze> j = nun();
            if (!j)
                return std::nullopt;
            // Only the names of the clashes are used; this merge is thrown away, as the side to
            // take is known only after the answer.
            return zusammen(gelesen, *j, save, Vorrang::Fenster).beide;
        },
        was);
    if (!wahl)
        return std::nullopt;
    if (!bekannt || wahl->antwort != Antwort::Beide)
        return SaetzeWahl { save, false };
    // The file may have changed again while the question stood open, so the merge uses a new
    // reading; if that fails nothing is written, not even save.
    const std::optional<Saetze> j = jetzt();
    if (!j)
        return std::nullopt;
    return SaetzeWahl { zusammen(gelesen, *j, save, wahl->vorrang).saetze, true };
}

} // namespace ListDiff
