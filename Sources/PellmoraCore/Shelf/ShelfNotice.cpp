/*
 * Turns raw text into a notice that fits on one line, or into nothing.
 */
#include <PellmoraCore/Shelf/ShelfNotice.h>

#include <PellmoraFoundation/Snapped.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraFoundation/TextLines.h>

namespace Pellmora {

std::optional<ShelfNotice> ShelfNotice::make(const QString& text, const QString& symbol, double duration)
{
    // Joining comes before trimming, so that line breaks at either end turn into spaces and go
    // too.
    const QString line = Text::trimmed(Text::lines(text, Qt::KeepEmptyParts).join(u' '));
    if (line.isEmpty())
        return std::nullopt;
    return ShelfNotice{Text::prefix(line, maximumLength), symbol, snappedTo<durations, 3>(duration)};
}

} // namespace Pellmora
