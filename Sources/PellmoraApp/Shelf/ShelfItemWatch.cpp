/*
 * Reports hidden, watched items whose picture has changed. Each tick runs check(): candidates()
 * picks the items, freshImages() supplies their pictures, and the hash of each picture goes to
 * m_watcher, which decides whether it counts as an update to show. m_watcher keeps its memory
 * between passes and across sync(false), until the appearance switches between light and dark.
 */
#include <PellmoraApp/Shelf/ShelfItemWatch.h>

#include <PellmoraApp/Binding/KeyedItems.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Opening/Sightings.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Images/ImageContent.h>

#include <QSet>

namespace Pellmora {

ShelfItemWatch::ShelfItemWatch(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
    , m_loop(parts.clock, [this] { return m_parts.power.pollingInterval(checkInterval); }, [this] { check(); })
{
}

void ShelfItemWatch::sync(bool wanted)
{
    m_loop.setWanted(wanted);
}

QList<std::pair<DiscoveredItem, KeyedItem>> ShelfItemWatch::candidates() const
{
    const auto& watchedItems = m_parts.document.appliedPreferences().shelf.extras.watchedItems;
    const QSet<KeyedItem> watched(watchedItems.begin(), watchedItems.end());
    const LayoutBoard::Sections sections = m_parts.mirror.liveMirror();
    const QList<DiscoveredItem> hidden = sections.value(ItemRegion::hidden) + sections.value(ItemRegion::alwaysHidden);
    const QSet<QUuid> seen = Sightings::seenItems(
        {.screens = m_parts.screens, .windows = m_parts.windows, .mirror = m_parts.mirror, .images = m_parts.images},
        hidden);

    QList<std::pair<DiscoveredItem, KeyedItem>> found;
    for (const DiscoveredItem& item : hidden) {
        // Our own icon, boundaries, spacers and groups have no key; a widget of ours may be watched.
        const auto key = KeyedItems::keyedItem(m_parts.bindings, item);
        if (!key || !watched.contains(*key) || seen.contains(item.id))
            continue;
        found.append({item, *key});
    }
    return found;
}

void ShelfItemWatch::check()
{
    if (!m_hooks.canPresent())
        return;
    // An empty m_learntInDark differs from either value, so the first check resets too, when
    // nothing has been learnt yet. This stands before the early return for no candidates, so that
    // a switch is noted even then.
    if (const bool dark = m_parts.theme.isDark(); std::exchange(m_learntInDark, dark) != dark)
        m_watcher.reset();

    const auto found = candidates();
    if (found.isEmpty())
        return;
    QList<DiscoveredItem> items;
    for (const auto& [item, key] : found)
        items.append(item);
    const QHash<QUuid, ItemPicture> pictures = m_parts.images.freshImages(items);

    // One time for the whole pass, taken after the pictures.
    const Instant now = m_parts.clock.now();
    for (const auto& [item, key] : found) {
        const auto picture = pictures.constFind(item.id);
        // An item without a fresh picture is skipped and teaches the watcher nothing; a later pass
        // can try it again.
        if (picture == pictures.cend())
            continue;
        const auto fingerprint = ImageContent::contentHash(picture->image);
        // The hash may be missing, so it is tested before it is dereferenced for observe().
        if (!fingerprint || !m_watcher.observe(key, *fingerprint, now))
            continue;
        m_hooks.showUpdate(
            {.id = item.id, .name = LayoutBoard::displayName(item), .image = picture->image, .scale = picture->scale});
    }
}

} // namespace Pellmora
