/*
 * Creates the shelf when it is first wanted and then passes the applied preferences on to it. The
 * feeds publish through hooks that look up shelf() at call time, and the shelf calls back through
 * the ShelfHost that host() builds. sync() makes the runtime if needed, applies the preferences
 * and lets syncLoops() switch the companion and item-watch loops; the menu bar page follows the
 * shelf's own visibility callback instead. After stop(), sync() does nothing.
 */
#include <PellmoraApp/Shelf/ShelfBridge.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Triggers/TriggerModel.h>

namespace Pellmora {
namespace {

MouseButton buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return MouseButton::right;
    case Qt::MiddleButton: return MouseButton::center;
    default: return MouseButton::left;
    }
}

} // namespace

// The hooks capture this and can be built before a shelf exists, since they ask shelf() at each
// call. The references in parts must outlive the bridge.
ShelfBridge::ShelfBridge(Parts parts)
    : m_parts(parts)
    , m_menuBarPage({.secondaryBar = parts.secondaryBar,
                     .mirror = parts.mirror,
                     .images = parts.images,
                     .power = parts.power,
                     .screens = parts.screens,
                     .cursor = parts.cursor,
                     .clock = parts.clock},
                    {.publishEntries =
                         [this](const std::vector<ShelfMenuBarEntry>& entries) {
                             // setMenuBar() takes entries and note together, so each of these two
                             // hooks hands back the model's present value for the half it isn't
                             // changing.
                             if (ShelfModel* model = shelf())
                                 model->setMenuBar(entries, model->menuBarNote());
                         },
                     .publishNote =
                         [this](const std::optional<QString>& note) {
                             if (ShelfModel* model = shelf())
                                 model->setMenuBar(model->menuBarEntries(), note);
                         }})
    , m_companion({.document = parts.document,
                   .mirror = parts.mirror,
                   .images = parts.images,
                   .power = parts.power,
                   .accessibility = parts.accessibility,
                   .screens = parts.screens,
                   .windows = parts.windows,
                   .clock = parts.clock},
                  {.canPresent = [this] { return canPresent(); },
                   .side =
                       [this] {
                           const ShelfModel* model = shelf();
                           return model ? model->companionSide() : ShelfCompanionSide::hidden;
                       },
                   .publishSide =
                       [this](ShelfCompanionSide side) {
                           if (ShelfModel* model = shelf())
                               model->setCompanionSide(side);
                       }})
    , m_itemWatch({.document = parts.document,
                   .mirror = parts.mirror,
                   .images = parts.images,
                   .bindings = parts.bindings,
                   .power = parts.power,
                   .theme = parts.theme,
                   .screens = parts.screens,
                   .windows = parts.windows,
                   .clock = parts.clock},
                  {.canPresent = [this] { return canPresent(); },
                   .showUpdate =
                       [this](const ShelfItemUpdate& update) {
                           if (ShelfModel* model = shelf(); model && model->isRunning())
                               model->showItemUpdate(update);
                       }})
    , m_wasPreview(parts.document.isPreview())
{
    connect(&parts.document, &AppDocument::preferencesApplied, this, &ShelfBridge::sync);
    connect(&parts.document, &AppDocument::changed, this, [this] {
        if (std::exchange(m_wasPreview, m_parts.document.isPreview()) != m_wasPreview && isStarted())
            sync();
    });
}

// Members go in reverse order of declaration: m_runtime is destroyed before the three feeds, so
// they are still alive for its host hooks while its services stop.
ShelfBridge::~ShelfBridge() = default;

ShelfHost ShelfBridge::host()
{
    return {.showSettings = [this] { Q_EMIT m_parts.windowRequests.shelfSettingsRequested(); },
            .showPermissions = [this] { Q_EMIT m_parts.windowRequests.permissionsRequested(); },
            .focusChanged = [this](bool running) { m_parts.triggers.setFocusActive(running); },
            .menuBarPageVisibilityChanged = [this](bool visible) { m_menuBarPage.setVisible(visible); },
            .openHiddenItem = [this](const QUuid& item,
                                     Qt::MouseButton button) { m_parts.itemOpener.openItem(item, buttonOf(button)); }};
}

void ShelfBridge::sync()
{
    if (m_stopped)
        return;
    const AppDocument& document = m_parts.document;
    const ShelfPreferences& preferences = document.appliedPreferences().shelf;
    // A runtime, once made, is kept when the shelf is disabled or the preview begins; apply()
    // below then tells the model.
    if (!m_runtime) {
        // Made once it is wanted, and never for the preview, whose configuration is not the user's.
        if (!preferences.enabled || document.isPreview() || !m_parts.makeShelf)
            return;
        m_runtime = m_parts.makeShelf(host());
        // m_runtime stays null when the factory makes nothing, so the next sync() tries again.
        if (!m_runtime)
            return;
    }
    m_runtime->model().apply(preferences, !document.isPreview());
    syncLoops();
}

void ShelfBridge::syncLoops()
{
    const AppDocument& document = m_parts.document;
    const ShelfPreferences& preferences = document.appliedPreferences().shelf;
    // Example: an enabled shelf outside the preview with the companion on and no watched items
    // runs the companion loop but not the item watch.
    const bool wanted = isStarted() && !m_stopped && preferences.enabled && !document.isPreview();
    m_companion.sync(wanted && preferences.extras.companionEnabled);
    m_itemWatch.sync(wanted && !preferences.extras.watchedItems.empty());
}

void ShelfBridge::stop()
{
    // Set first: it makes syncLoops() below turn both loops off and later sync() calls return at
    // once.
    m_stopped = true;
    m_menuBarPage.setVisible(false);
    syncLoops();
    if (ShelfModel* model = shelf()) {
        // Keeps the preferences and changes just the flag that sync() clears for the preview.
        // ~ShelfRuntime calls stopServices() again later.
        model->apply(model->preferences(), false);
        model->stopServices();
    }
}

bool ShelfBridge::canPresent() const
{
    const ShelfModel* model = shelf();
    return model && model->isRunning() && model->presentationAvailable();
}

} // namespace Pellmora

#include "moc_ShelfBridge.cpp"
