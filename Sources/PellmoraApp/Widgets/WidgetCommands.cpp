/*
 * Carries out edits to the stored widgets and keeps the running ones in step with the document. An
 * edit first passes admitsEditing(), then changes a copy of the configuration, which is committed
 * as a whole together with the layout entries of menu items that are gone. applyWidgets() is the
 * way from the document to the runtime, which runs nothing during the preview. The runtime in turn
 * asks back through hooks for the placement, the calendars and the player, and reports changed
 * items, which are then republished to discovery.
 */
#include <PellmoraApp/Widgets/WidgetCommands.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraApp/Widgets/WidgetWorkingCopies.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Widgets/WidgetItemKey.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>
#include <PellmoraPlatform/Widgets/SystemUsage.h>
#include <PellmoraPlatform/Widgets/WidgetActing.h>
#include <PellmoraPlatform/Widgets/WidgetInputReading.h>
#include <PellmoraPlatform/Widgets/WidgetSealKey.h>

namespace Pellmora {
namespace {

/// Time enough for a new item's window to appear.
constexpr auto republishDelay = 500ms;
// Measured from the top of the display to the middle of a window: with the top at 0, a middle at
// 12 is on the bar and one at 48 is not.
constexpr double menuBarBandHeight = 48;

// The type_identity_t keeps the second argument out of deduction. Service comes from the pointer
// alone, and the inert twin converts to that base.
template <typename Service>
Service& givenOr(Service* given, std::type_identity_t<Service>& inert)
{
    return given ? *given : inert;
}

QSet<QUuid> menuItemIDs(const Widget& widget)
{
    QSet<QUuid> ids;
    for (const WidgetNode& node : widget.menuItemNodes())
        ids.insert(node.id);
    return ids;
}

// The bundle identifier is compared as well, so another program's entry stays even if its key
// reads as one of these node ids.
void removeEntries(Configuration& configuration, const QSet<QUuid>& nodeIDs)
{
    std::erase_if(configuration.entries, [&](const LayoutEntry& entry) {
        const std::optional<QUuid> nodeID = WidgetItemKey::nodeID(entry.identity.itemKey);
        return entry.identity.bundleIdentifier == ProductIdentifiers::application && nodeID
               && nodeIDs.contains(*nodeID);
    });
}

// Takes the first item that is neither our own icon nor pinned, and so relies on the order of the
// list. None also comes back when the mirror has no frame for that item.
std::optional<QRectF> leftmostVisibleItem(const LayoutMirror& mirror)
{
    const QList<DiscoveredItem> visible = mirror.liveMirror().value(ItemRegion::visible);
    const auto first = std::ranges::find_if(visible, [](const DiscoveredItem& item) {
        return !LayoutBoard::isOwnIcon(item) && !LayoutBoard::isPinned(item);
    });
    return first == visible.end() ? std::nullopt : mirror.frame(*first);
}

std::optional<QRectF> leftmostItemWindow(const WindowList& windows, const Screens& screens)
{
    const std::optional<Screen> screen = screens.primary();
    if (!screen)
        return std::nullopt;

    const QRectF display = screen->frame;
    std::optional<QRectF> leftmost;
    for (const MenuBarWindowInfo& window : BarWindowListing(windows).menuBarWindows(false)) {
        const QPointF middle = window.frame.center();
        const bool isOnBar = display.contains(middle) && middle.y() < display.top() + menuBarBandHeight;
        if (isOnBar && MenuBarWindowLocator::isItemSized(window.frame)
            && (!leftmost || window.frame.left() < leftmost->left()))
            leftmost = window.frame;
    }
    return leftmost;
}

} // namespace

/// The widget model, with an inert twin for each service that the owner was not given.
struct WidgetCommands::Runtime {
    const Parts& parts;
    WidgetModel::Hooks hooks;
    NoWidgetActions noActions{};
    NoWidgetInputs noInputs{};
    EphemeralWidgetSealKey ephemeralKey{};
    SystemUsage usage{parts.clock};
    WidgetModel model{{parts.clock, parts.host, givenOr(parts.actions, noActions), givenOr(parts.inputs, noInputs),
                       usage, givenOr(parts.sealKeys, ephemeralKey)},
                      std::move(hooks)};
};

// The hooks read the applied preferences when they are called, not now, so a changed calendar
// selection or player is seen the next time the model asks.
WidgetCommands::WidgetCommands(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_runtime(
          new Runtime{m_parts,
                      {.runScript = WidgetModel::runLocally,
                       .postShelfNotice = std::move(hooks.postShelfNotice),
                       .placement = [this] { return widgetPlacement(); },
                       .calendarSelection =
                           [this] { return m_parts.document.appliedPreferences().shelf.calendar.enabledIdentifiers; },
                       .mediaProvider = [this] { return m_parts.document.appliedPreferences().shelf.music.provider; }}})
    , m_workingCopies(std::make_unique<WidgetWorkingCopies>(m_parts.document, m_parts.clock, *this))
{
    WidgetModel& widgets = runtime();
    QObject::connect(&widgets, &WidgetModel::itemsChanged, &widgets, [this] { itemsChanged(); });
}

WidgetCommands::~WidgetCommands()
{
    // The inputs outlive the hub, and must not go on watching for it.
    runtime().blockSignals(true);
    runtime().stopAll();
}

WidgetModel& WidgetCommands::runtime() const
{
    return m_runtime->model;
}

void WidgetCommands::applyWidgets()
{
    if (m_parts.document.isPreview())
        runtime().suspend();
    else
        runtime().apply(m_parts.document.appliedPreferences().widgets);
}

std::optional<double> WidgetCommands::widgetPlacement() const
{
    // The window list is searched only when the mirror gives no frame. A frame that starts at 100
    // and is 24 wide gives 112.
    return leftmostVisibleItem(m_parts.mirror)
        .or_else([this] { return leftmostItemWindow(m_parts.windows, m_parts.screens); })
        .transform([](const QRectF& frame) { return frame.center().x(); });
}

bool WidgetCommands::widgetTitleTaken(const QString& title, std::optional<QUuid> except) const
{
    const auto key = [](const QString& text) { return Text::trimmed(text).toLower(); };
    return std::ranges::any_of(m_parts.document.configuration().preferences.widgets.widgets, [&](const Widget& widget) {
        // An empty `except` is unequal to any id, so no widget is passed over then. “ Clock ” and
        // “clock” have the same key.
        return widget.id != except && key(widget.title) == key(title);
    });
}

Task<std::optional<QUuid>> WidgetCommands::addWidget(QString title, QString summary)
{
    if (!admitsEditing())
        co_return std::nullopt;

    Widget widget{.id = QUuid::createUuid(), .title = Text::trimmed(title), .summary = Text::trimmed(summary)};
    // In the preview the keyring is left alone. Without a key the widget is still added, but
    // unsealed, and it counts as untrusted once applied.
    if (!m_parts.document.isPreview() && co_await runtime().obtainKey())
        widget = runtime().trusted(widget);

    // The keyring may have kept us waiting for long.
    const bool added = admitsEditing() && m_parts.document.editPreferences([&](AppPreferences& preferences) {
        preferences.widgets.widgets.push_back(widget);
    });
    co_return added ? std::optional(widget.id) : std::nullopt;
}

bool WidgetCommands::updateWidget(QUuid id, const std::function<void(Widget&)>& edit)
{
    const Widget* widget = admitsEditing() ? stored(id) : nullptr;
    if (!widget)
        return false;

    Widget edited = *widget;
    edit(edited);
    edited.pruneLinks();
    // An edit that changes nothing stands without a commit, and so without a new seal.
    if (edited == *widget)
        return true;

    // Trust is judged by the seal on the stored widget, before the edit. The edited content needs
    // a new seal, and an untrusted widget must not gain one by being edited.
    const bool staysTrusted = !m_parts.document.isPreview() && runtime().hasValidSeal(*widget);
    return replace(*widget, staysTrusted ? runtime().trusted(edited) : edited);
}

void WidgetCommands::deleteWidget(QUuid id)
{
    const Widget* widget = admitsEditing() ? stored(id) : nullptr;
    if (!widget)
        return;

    // The widget and its layout entries go in a single commit, so neither is ever stored without
    // the other's change.
    Configuration edited = m_parts.document.configuration();
    std::erase_if(edited.preferences.widgets.widgets, [&](const Widget& other) { return other.id == id; });
    removeEntries(edited, menuItemIDs(*widget));
    m_parts.document.commit(std::move(edited));
}

void WidgetCommands::trustWidget(QUuid id)
{
    if (m_parts.document.isPreview() || !admitsEditing())
        return;
    // seal() takes the widget by value, because the stored one may change while the keyring is
    // awaited.
    if (const Widget* widget = stored(id))
        m_tasks.start(seal(*widget));
}

bool WidgetCommands::isWidgetTrusted(QUuid id) const
{
    return m_parts.document.isPreview() || !runtime().untrusted().contains(id);
}

bool WidgetCommands::admitsEditing()
{
    const std::optional<QString> refusal = m_parts.document.preferenceEditingBlockedReason();
    if (refusal)
        m_parts.document.setErrorMessage(refusal);
    return !refusal;
}

const Widget* WidgetCommands::stored(QUuid id) const
{
    return m_parts.document.configuration().preferences.widgets[id];
}

// The widget's id must still be stored, for the place found is written to unchecked. Both callers
// look it up beforehand.
bool WidgetCommands::replace(const Widget& widget, const Widget& replacement)
{
    Configuration edited = m_parts.document.configuration();
    *std::ranges::find(edited.preferences.widgets.widgets, widget.id, &Widget::id) = replacement;
    // Only menu items that the replacement lacks lose their entries: going from nodes A and B to B
    // and C removes A's, and B keeps its place.
    removeEntries(edited, menuItemIDs(widget) - menuItemIDs(replacement));
    return m_parts.document.commit(std::move(edited));
}

Task<> WidgetCommands::seal(Widget reviewed)
{
    if (!co_await runtime().obtainKey())
        co_return m_parts.document.setErrorMessage(runtime().keyProblem());

    // Trust was given to what the user saw, not to whatever has been read from the file meanwhile.
    const Widget* current = stored(reviewed.id);
    if (current && *current == reviewed && admitsEditing())
        replace(reviewed, runtime().trusted(reviewed));
}

// Republishes at once and again after the delay, since the window of a new item may not be there
// the first time.
void WidgetCommands::itemsChanged()
{
    m_parts.discovery.republishOwnItems();
    m_republishing = m_tasks.start(republishItemsLater());
}

Task<> WidgetCommands::republishItemsLater()
{
    co_await m_parts.clock.sleep(republishDelay);
    m_parts.discovery.republishOwnItems();
}

} // namespace Pellmora
