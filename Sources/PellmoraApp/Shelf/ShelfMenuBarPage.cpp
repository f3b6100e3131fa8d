/*
 * Fills the shelf's menu bar page. setVisible() starts a loop that refreshes the images and then
 * calls publish(), which builds either the list of hidden items or a note that says why there is
 * none. setEntries() and setNote() keep the last published values and call their hooks on a
 * change, so a pass over an unchanged bar publishes nothing.
 */
#include <PellmoraApp/Shelf/ShelfMenuBarPage.h>

#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Opening/Sightings.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

ShelfMenuBarPage::ShelfMenuBarPage(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
    , m_loop(
          parts.clock, [this] { return m_parts.power.pollingInterval(refreshInterval); },
          [this] {
              // Every list follows a fresh reading of the bar, the first one included.
              m_parts.images.refresh();
              publish();
          })
{
}

void ShelfMenuBarPage::setVisible(bool visible)
{
    // Stops even when the page is to be shown: setWanted(true) leaves a running loop alone,
    // whereas a new one makes its first pass without waiting for a tick.
    m_loop.setWanted(false);
    if (!visible) {
        setEntries({});
        setNote(std::nullopt);
        return;
    }
    m_parts.images.retryMissingImages();
    m_loop.setWanted(true);
}

void ShelfMenuBarPage::publish()
{
    const auto screen = Sightings::pointerScreen(m_parts.screens, m_parts.cursor);
    // Without boundaries or a screen under the pointer there is no list to build, so the old one
    // gives way to the note.
    if (!m_parts.mirror.boundaries() || !screen) {
        setEntries({});
        setNote(L10n::translate(u"分区边界还没建立，暂时分不出哪些项目被隐藏。"_s));
        return;
    }

    const BarContents::Sources sources = m_parts.secondaryBar.contentSources();
    std::vector<ShelfMenuBarEntry> entries;
    for (const DiscoveredItem& item : BarContents::of(sources, SecondaryBarContent::allHidden, *screen).items) {
        // An item without a picture stays in the list with an empty image.
        const auto picture = m_parts.images.image(item);
        entries.push_back({.id = item.id,
                           .title = LayoutBoard::displayName(item),
                           .image = picture ? picture->image : QImage(),
                           .size = BarContents::sizeInBar(sources.sightings, item)});
    }
    setEntries(std::move(entries));
    setNote(std::nullopt);
}

void ShelfMenuBarPage::setEntries(std::vector<ShelfMenuBarEntry> entries)
{
    if (entries == m_entries)
        return;
    m_entries = std::move(entries);
    m_hooks.publishEntries(m_entries);
}

void ShelfMenuBarPage::setNote(std::optional<QString> note)
{
    if (note == m_note)
        return;
    m_note = std::move(note);
    m_hooks.publishNote(m_note);
}

} // namespace Pellmora
