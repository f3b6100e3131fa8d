/*
 * Derives processor use from two samples, recognises system bundles by prefix and orders the rows
 * for display.
 */
#include <PellmoraCore/Health/MenuBarHealthRules.h>

#include <PellmoraFoundation/Text.h>

#include <algorithm>

namespace Pellmora::MenuBarHealthRules {

std::optional<double> cpuPercent(const ProcessResourceSample& from, const ProcessResourceSample& to,
                                 std::chrono::duration<double> elapsed)
{
    // The negated comparison also rejects NaN. A counter that went backwards would wrap in the
    // unsigned subtraction.
    if (!(elapsed.count() > 0) || to.cpuNanoseconds < from.cpuNanoseconds)
        return std::nullopt;
    const std::chrono::duration<double, std::nano> used(static_cast<double>(to.cpuNanoseconds - from.cpuNanoseconds));
    // Half a second used within two seconds gives 25.
    return used / elapsed * 100;
}

bool isSystem(const QString& bundleIdentifier)
{
    return bundleIdentifier.startsWith(u"com.apple.");
}

QList<MenuBarHealthRow> sorted(QList<MenuBarHealthRow> rows)
{
    const auto weight = [](const MenuBarHealthRow& row) {
        // An unknown rate sorts below a measured zero, while unknown memory ties with zero.
        return std::pair(row.cpuPercent.value_or(-1), row.memoryBytes.value_or(0));
    };
    std::ranges::stable_sort(rows, [&](const auto& left, const auto& right) {
        if (weight(left) != weight(right))
            return weight(left) > weight(right);
        return Text::naturallyPrecedes(left.application, right.application);
    });
    return rows;
}

} // namespace Pellmora::MenuBarHealthRules
