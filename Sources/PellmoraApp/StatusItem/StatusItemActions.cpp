#include <PellmoraApp/StatusItem/StatusItemActions.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarLayout.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarRules.h>
#include <PellmoraCore/SecondaryBar/SectionOverflow.h>
#include <PellmoraDesktop/Input/Cursor.h>
#include <PellmoraDesktop/Input/InputState.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/Windows/PanelWindow.h>
#include <PellmoraPlatform/Discovery/ApplicationMenuBar.h>

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace Pellmora {

namespace {

IconClickResult answer(const StatusItemActions::Refusal& refusal, IconClickResult::Kind otherwise)
{
    return refusal ? IconClickResult{IconClickResult::Kind::message, *refusal} : IconClickResult{otherwise};
}

std::optional<Screen> screenAt(std::optional<QPointF> point, const Screens& screens, const Cursor& cursor)
{
    if (point)
        return screens.at(*point);
    return screens.at(cursor.location()).or_else([&] { return screens.active(); });
}

} // namespace

StatusItemActions::StatusItemActions(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
{
}

IconClickResult StatusItemActions::clickIcon()
{
    if (revealUsesBar())
        return answer(toggleRevealBar(RevealSource::menuBarIcon), IconClickResult::Kind::handled);
    const auto source = isCollapsed() ? std::optional(RevealSource::menuBarIcon) : std::nullopt;
    return answer(m_parts.sectionCommands.performSection(SectionCommand::toggleHidden, source),
                  IconClickResult::Kind::sectionRequested);
}

IconClickResult StatusItemActions::shiftClickIcon()
{
    SectionCommands& commands = m_parts.sectionCommands;
    return answer(isCollapsed() ? commands.handOverSection(SectionCommand::showAll, RevealSource::menuBarIcon)
                                : commands.performSection(SectionCommand::collapse),
                  IconClickResult::Kind::sectionRequested);
}

StatusItemActions::Refusal StatusItemActions::toggleSecondaryBar()
{
    const auto content = SecondaryBarLayout::optionClick(m_parts.document.appliedPreferences().bar.optionClickScope);
    const auto bar = shownBar();
    const auto shown = bar ? std::optional(bar->content) : std::nullopt;
    if (SecondaryBarRules::decideOptionClick(shown, content) == SecondaryBarToggle::dismiss) {
        dismissSecondaryBar();
        return std::nullopt;
    }
    const Refusal refusal = m_hooks.presentSecondaryBar({.content = content, .centerX = iconCenterX()});
    if (refusal)
        dismissSecondaryBar();
    return refusal;
}

StatusItemActions::Refusal StatusItemActions::toggleRevealBar(RevealSource source)
{
    if (const auto bar = shownBar()) {
        const SecondaryBarRules::ToggleRequest request{.isShown = true,
                                                       .fromIcon = source == RevealSource::menuBarIcon,
                                                       .shownFor = m_parts.clock.now() - bar->shownAt};
        if (SecondaryBarRules::decide(request) == SecondaryBarToggle::dismiss)
            dismissSecondaryBar();
        return std::nullopt;
    }
    if (const Refusal refusal = m_parts.admission.revealBlockedReason())
        return refusal;

    SectionCommands& commands = m_parts.sectionCommands;
    const bool toggles = source != RevealSource::scroll && source != RevealSource::hover;
    if (toggles && !isCollapsed() && !commands.keepsHiddenShown())
        return commands.endReveal();

    const SecondaryBarRequest request = revealRequest(source);
    if (request.content == SecondaryBarContent::hidden && commands.keepsHiddenShown())
        return SectionCommands::wideScreenRefusal();
    return m_hooks.presentSecondaryBar(request);
}

SecondaryBarRequest StatusItemActions::revealRequest(RevealSource source) const
{
    const bool isGesture = source != RevealSource::menuBarIcon && source != RevealSource::hotkey;
    const bool showsAll = isGesture && m_parts.input.modifiers().testFlag(KeyModifier::option);
    const auto boundaries = source != RevealSource::menuBarIcon ? m_parts.mirror.boundaries() : std::nullopt;
    return {
        .content = showsAll ? SecondaryBarContent::allHidden : SecondaryBarContent::hidden,
        .centerX = boundaries ? boundaries->hidden.right() : iconCenterX(),
        .placement = SecondaryBarPlacement::followIcon,
        .shownByHover = source == RevealSource::hover,
    };
}

void StatusItemActions::toggleSearch()
{
    if (m_parts.document.isPreview())
        return;
    QList<MenuBarSearchCandidate> candidates;
    for (const DiscoveredItem& item : m_parts.discovery.displayItems()) {
        if (!LayoutBoard::isPalette(item))
            candidates.append({item.id, LayoutBoard::displayName(item), LayoutBoard::isMovable(item)});
    }
    m_hooks.toggleSearchPanel(candidates);
}

bool StatusItemActions::revealUsesBar(std::optional<QPointF> point)
{
    if (m_parts.document.isPreview())
        return false;
    if (refreshSectionsOverflow())
        return true;
    const auto screen = screenAt(point, m_parts.screens, m_parts.cursor);
    return screen
           && SecondaryBarLayout::usesBar(screen->notch().has_value(), m_parts.document.appliedPreferences().bar);
}

bool StatusItemActions::refreshSectionsOverflow()
{
    const bool overflows = !m_parts.document.isPreview() && measureOverflow();
    if (std::exchange(m_sectionsOverflow, overflows) != overflows)
        Q_EMIT changed();
    return overflows;
}

bool StatusItemActions::measureOverflow() const
{
    const LayoutMirror& mirror = m_parts.mirror;
    if (!mirror.boundaries())
        return m_sectionsOverflow;
    const auto screen = m_parts.screens.primary();
    if (!screen)
        return false;

    const LayoutBoard::Sections sections = mirror.liveMirror();
    const auto widthOf = [&](ItemRegion region) {
        double width = 0;
        for (const DiscoveredItem& item : sections.value(region))
            width += mirror.frame(item).value_or(QRectF()).width();
        return width;
    };
    const auto menusEnd = ApplicationMenuBar(m_parts.accessibility).ownerRightEdge(screen->frame);
    return SectionOverflow::overflows({
        .shownWidth = widthOf(ItemRegion::visible),
        .hiddenWidth = widthOf(ItemRegion::hidden),
        .screenWidth = screen->frame.width(),
        .applicationMenuWidth = menusEnd ? *menusEnd - screen->frame.left() : 0,
        .hasNotch = screen->notch().has_value(),
        .wasOverflowing = m_sectionsOverflow,
    });
}

bool StatusItemActions::ownsRevealedItem(std::int32_t processID) const
{
    if (processID == QCoreApplication::applicationPid())
        return true;
    const LayoutBoard::Sections sections = m_parts.mirror.liveMirror();
    QList<DiscoveredItem> revealed = sections.value(ItemRegion::hidden);
    if (m_parts.sections.visibility() == SectionVisibility::allShown)
        revealed.append(sections.value(ItemRegion::alwaysHidden));
    return std::ranges::find(revealed, processID, &DiscoveredItem::processID) != revealed.end();
}

bool StatusItemActions::ownWindowContains(QPointF point)
{
    return std::ranges::any_of(QGuiApplication::topLevelWindows(), [point](const QWindow* window) {
        return window->isVisible() && PanelWindow::levelOf(*window) < WindowLevel::status
               && QRectF(window->frameGeometry()).contains(point);
    });
}

bool StatusItemActions::isCollapsed() const
{
    return m_parts.sections.visibility() == SectionVisibility::collapsed;
}

std::optional<double> StatusItemActions::iconCenterX() const
{
    return iconFrame().transform([](const QRectF& frame) { return frame.center().x(); });
}

} // namespace Pellmora

#include "moc_StatusItemActions.cpp"
