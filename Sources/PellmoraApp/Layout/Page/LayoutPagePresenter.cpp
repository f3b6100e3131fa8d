/*
 * Describes the layout page to its view and passes the view's commands on to the models that carry
 * them out. The description is computed afresh from the models on each call; the page's own state
 * is little more than whether it is shown. That flag and the document's preview state together
 * decide whether the live menu bar polls, and both kinds of change go through the same method.
 */
#include <PellmoraApp/Layout/Page/LayoutPagePresenter.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Layout/Mirror/LiveMenuBar.h>
#include <PellmoraApp/Layout/Page/LayoutAlert.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Presets/Page/PresetSummary.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

namespace {

ViewRecord describeAlert(const LayoutAlert& alert)
{
    return {{"id", alert.identifier()},
            {"message", alert.message},
            {"isWarning", alert.isWarning()},
            {"opensPermissions", alert.isAboutPermission()}};
}

// While the total is zero, there is nothing to count and the status stands alone. With 3 of 8
// moves verified, the count is joined to the status.
QString progressText(const LayoutModel& layout)
{
    if (layout.totalSteps() <= 0)
        return layout.status();
    return L10n::join(
        {layout.status(), L10n::format(u"已核验 %@ / %@ 次移动"_s, layout.verifiedSteps(), layout.totalSteps())});
}

} // namespace

// The live menu bar starts disabled, so nothing is polled before the page is shown. Once it runs,
// its hook makes each later round depend on a titled window being on the screen. The sections must
// not be null, since each is given a parent here.
LayoutPagePresenter::LayoutPagePresenter(AppDocument& document, Parts parts, Sections sections)
    : PagePresenter(document)
    , m_parts(parts)
    , m_liveMenuBar(std::make_unique<LiveMenuBar>(
          LiveMenuBar::Parts{.discovery = parts.discovery, .images = parts.images, .clock = parts.clock},
          LiveMenuBar::Hooks{.isShown = [] { return SettingsWindowVisibility::shownWindow() != nullptr; }}))
    , m_sections(std::move(sections))
{
    // As children, the sections sleep with the page.
    for (Presenter* section : {m_sections.mirror.get(), m_sections.board.get(), m_sections.history.get(),
                               m_sections.health.get(), m_sections.previewControls.get()})
        section->setParent(this);
    follow(parts.discovery, parts.images, parts.layout, parts.bindings, parts.sections, parts.movement,
           parts.reindexer);
    // The preview state is half of what decides about polling, so a change of the document has to
    // be weighed as well as a call of setShown.
    follow(document, &LayoutPagePresenter::followSight);
}

// Defined here because the header only declares LiveMenuBar, and its unique_ptr needs the full
// type to delete it. The sections also have this page as their parent, but their unique_ptrs
// delete them first, and a deleted QObject leaves its parent's children.
LayoutPagePresenter::~LayoutPagePresenter() = default;

ViewRecord LayoutPagePresenter::describe() const
{
    const bool isPreview = document().isPreview();
    const bool isTrusted = m_parts.discovery.trusted();
    const QList<LayoutAlert> alerts =
        isPreview ? QList<LayoutAlert>() : LayoutAlert::all(m_parts.discovery, m_parts.images);
    // Just one of showsBoard, showsMirror and asksForPermission is true: a preview shows the board
    // whatever the trust, and otherwise trust chooses between the mirror and the request.
    return {
        {"alerts", viewRecords(alerts, describeAlert)},
        {"appliedPreset", presetSummary(m_parts.presets.appliedPreset())},
        {"onDemand", describeOnDemand()},
        {"arrangeRefusal", m_parts.admission.arrangementUnavailableReason().value_or(QString())},
        {"overflows", !isPreview && m_parts.statusActions.sectionsOverflow()},
        {"showsBoard", isPreview},
        {"showsMirror", !isPreview && isTrusted},
        {"asksForPermission", !isPreview && !isTrusted},
        {"mirror", QVariant::fromValue(m_sections.mirror.get())},
        {"board", QVariant::fromValue(m_sections.board.get())},
        {"history", QVariant::fromValue(m_sections.history.get())},
        {"health", QVariant::fromValue(m_sections.health.get())},
        {"previewControls", QVariant::fromValue(m_sections.previewControls.get())},
    };
}

// The first state that holds wins. Running work hides an earlier issue, and an issue hides the
// text that the menu bar is arranged.
ViewRecord LayoutPagePresenter::describeOnDemand() const
{
    const auto row = [](const QString& kind, const QString& text) {
        return ViewRecord{{"kind", kind}, {"text", text}};
    };
    const LayoutModel& layout = m_parts.layout;
    if (layout.busy())
        return row(u"working"_s, progressText(layout));
    if (layout.issue())
        return row(u"issue"_s, L10n::translate(*layout.issue()));
    if (m_parts.arrangement.layoutArranged())
        return row(u"arranged"_s, L10n::translate(u"菜单栏已整理。"_s));
    return row(u"pending"_s, L10n::translate(u"排列好项目后，点击“整理菜单栏”进行整理。"_s));
}

void LayoutPagePresenter::setShown(bool isShown)
{
    // Set before followSight, which reads it.
    m_isShown = isShown;
    followSight();
}

void LayoutPagePresenter::followSight()
{
    const bool isLive = m_isShown && !document().isPreview();
    // A call that changes nothing ends here, so the overflow is refreshed once each time the page
    // goes live and not at every change of the document.
    if (isLive == m_liveMenuBar->isEnabled())
        return;
    m_liveMenuBar->setEnabled(isLive);
    if (isLive)
        m_parts.statusActions.refreshSectionsOverflow();
}

void LayoutPagePresenter::requestPermissions()
{
    Q_EMIT m_parts.windowRequests.permissionsRequested();
}

void LayoutPagePresenter::removePreset()
{
    m_parts.presets.applyPreset(std::nullopt);
}

void LayoutPagePresenter::arrange()
{
    m_parts.arrangement.arrangeMenuBar(false);
}

// Cancelling goes to the layout model, whose busy state and step counts the card shows, although
// the start goes through the arrangement.
void LayoutPagePresenter::cancelArranging()
{
    m_parts.layout.cancel();
}

} // namespace Pellmora

#include "moc_LayoutPagePresenter.cpp"
