#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Pellmora::MenuBarWindowLocator {
namespace {

/// Indicators that come and go by themselves, and would set off a new scan each time.
constexpr std::array<QStringView, 4> transientNames{u"AudioVideoModule", u"FaceTime", u"NowPlaying",
                                                    u"System Status Item Clone"};

bool isItemWindow(const MenuBarWindowInfo& window)
{
    return window.alpha > 0 && isItemSized(window.frame);
}

/// A window is its item plus some padding.
bool couldHold(QSizeF window, QSizeF item)
{
    const QSizeF padding = window - item;
    return padding.width() >= -4 && padding.width() <= 24 && padding.height() >= -4 && padding.height() <= 16;
}

/// Every exact match, or else the nearest one.
QList<WindowNumber> claims(const QRectF& frame, const QList<WindowFrame>& windows)
{
    if (!frame.isValid())
        return {};
    QList<WindowNumber> exact;
    std::optional<std::pair<WindowNumber, double>> nearest;
    for (const WindowFrame& window : windows) {
        const QPointF offset = window.frame.center() - frame.center();
        const double squaredDistance = QPointF::dotProduct(offset, offset);
        const bool isNear = squaredDistance <= nearestDistance * nearestDistance;
        if (!isNear || !couldHold(window.frame.size(), frame.size()))
            continue;
        if (squaredDistance <= exactDistance * exactDistance)
            exact.append(window.id);
        else if (!nearest || squaredDistance < nearest->second)
            nearest = {window.id, squaredDistance};
    }
    return exact.empty() && nearest ? QList{nearest->first} : exact;
}

} // namespace

bool isItemSized(const QRectF& frame)
{
    return frame.width() >= minItemWidth && frame.width() <= maxWindowSize.width() && frame.height() > 0
           && frame.height() <= maxWindowSize.height();
}

QSet<WindowNumber> itemWindowSignature(const QList<MenuBarWindowInfo>& windows)
{
    QSet<WindowNumber> signature;
    for (const auto& window : windows) {
        const auto isInName = [&](QStringView part) { return window.name && window.name->contains(part); };
        if (isItemWindow(window) && std::ranges::none_of(transientNames, isInName))
            signature.insert(window.windowID);
    }
    return signature;
}

QList<std::optional<WindowNumber>> pair(const QList<QRectF>& frames, const QList<WindowFrame>& windows)
{
    QList<std::optional<WindowNumber>> paired;
    QHash<WindowNumber, int> claimCounts;
    for (const QRectF& frame : frames) {
        const auto claimed = claims(frame, windows);
        for (const WindowNumber window : claimed)
            ++claimCounts[window];
        paired.append(claimed.size() == 1 ? std::optional(claimed.front()) : std::nullopt);
    }
    for (auto& window : paired) {
        if (window && claimCounts.value(*window) > 1)
            window.reset();
    }
    return paired;
}

QHash<QUuid, MenuBarWindowInfo> resolve(const QList<ItemFrame>& items, const QList<MenuBarWindowInfo>& windows)
{
    QHash<WindowNumber, MenuBarWindowInfo> itemWindows;
    for (const auto& window : windows) {
        if (window.layer == WindowLayer::status && isItemWindow(window))
            itemWindows.insert(window.windowID, window);
    }
    QList<WindowFrame> windowFrames;
    for (const auto& window : std::as_const(itemWindows))
        windowFrames.append({window.windowID, window.frame});
    QList<QRectF> frames;
    for (const auto& item : items)
        frames.append(item.frame.value_or(QRectF()));

    const auto paired = pair(frames, windowFrames);
    QHash<QUuid, MenuBarWindowInfo> resolved;
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (paired[index])
            resolved.insert(items[index].id, itemWindows.value(*paired[index]));
    }
    return resolved;
}

} // namespace Pellmora::MenuBarWindowLocator
