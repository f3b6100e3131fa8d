/*
 * Decodes the list of releases and picks the newest one that suits the installed version and the
 * allowed channels, with `precedes` as the only measure of newer.
 */
#include <PellmoraPlatform/Updates/UpdateFeed.h>

#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraFoundation/Text.h>

#include <QVersionNumber>

namespace Pellmora {
namespace {

std::pair<QVersionNumber, QString> numbersAndSuffix(const QString& version)
{
    qsizetype suffixStart = 0;
    const QVersionNumber numbers = QVersionNumber::fromString(version, &suffixStart);
    // Normalizing drops trailing zeros, so "1.2.0" equals "1.2". For "1.2-beta3" the suffix is
    // "-beta3".
    return {numbers.normalized(), version.mid(suffixStart)};
}

} // namespace

void UpdateItem::describe(Json::Fields& fields)
{
    fields.required("version", version);
    fields.required("url", url);
    fields.required("signature", signature);
    fields.defaulted("channel", channel);
}

void UpdateFeed::describe(Json::Fields& fields)
{
    fields.lossy("items", items);
}

std::optional<UpdateItem> UpdateFeed::newest(const QString& installedVersion, const QStringList& channels) const
{
    std::optional<UpdateItem> best;
    for (const UpdateItem& item : items) {
        const bool qualifies = !item.channel || channels.contains(*item.channel);
        // The bar rises with each find, so feed order doesn't matter; of equal versions the first
        // stays.
        if (qualifies && precedes(best ? best->version : installedVersion, item.version))
            best = item;
    }
    return best;
}

bool UpdateFeed::precedes(const QString& version, const QString& other)
{
    const auto [numbers, suffix] = numbersAndSuffix(version);
    const auto [otherNumbers, otherSuffix] = numbersAndSuffix(other);
    if (numbers != otherNumbers)
        return numbers < otherNumbers;
    // "1.2-beta3" precedes "1.2", but not the reverse. Two equal versions don't precede each
    // other.
    return !suffix.isEmpty() && (otherSuffix.isEmpty() || Text::naturallyPrecedes(suffix, otherSuffix));
}

} // namespace Pellmora
