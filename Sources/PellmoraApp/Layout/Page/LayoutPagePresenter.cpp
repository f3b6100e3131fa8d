#include <PellmoraApp/Layout/Page/LayoutPagePresenter.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Health/LayoutHealthPresenter.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/Board/LayoutBoardPresenter.h>
#include <PellmoraApp/Layout/History/LayoutHistoryPresenter.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Layout/Mirror/LayoutMirrorPresenter.h>
#include <PellmoraApp/Layout/Mirror/LiveMenuBar.h>
#include <PellmoraApp/Layout/Page/LayoutAlert.h>
#include <PellmoraApp/Presets/Page/PresetSummary.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Preview/PreviewControlsPresenter.h>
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

QString progressText(const LayoutModel& layout)
{
    if (layout.totalSteps() <= 0)
        return layout.status();
    return L10n::join(
        {layout.status(), L10n::format(u"已核验 %@ / %@ 次移动"_s, layout.verifiedSteps(), layout.totalSteps())});
}

} // namespace

LayoutPagePresenter::LayoutPagePresenter(AppModel& model)
    : PagePresenter(model)
    , m_liveMenuBar(std::make_unique<LiveMenuBar>(model))
    , m_mirror(std::make_unique<LayoutMirrorPresenter>(model))
    , m_board(std::make_unique<LayoutBoardPresenter>(model))
    , m_history(std::make_unique<LayoutHistoryPresenter>(model))
    , m_health(std::make_unique<LayoutHealthPresenter>(model.clock(), model.mirror()))
    , m_previewControls(std::make_unique<PreviewControlsPresenter>(model, model.preview()))
{
    follow(model.discovery(), model.menuBarImages());
    connect(&model, &AppModel::changed, this, &LayoutPagePresenter::followSight);
}

LayoutPagePresenter::~LayoutPagePresenter() = default;

ViewRecord LayoutPagePresenter::describe() const
{
    const bool isPreview = model().isPreview();
    const bool isTrusted = model().discovery().trusted();
    return {
        {"alerts", viewRecords(LayoutAlert::all(model()), describeAlert)},
        {"appliedPreset", presetSummary(model().presets().appliedPreset())},
        {"onDemand", describeOnDemand()},
        {"arrangeRefusal", model().admission().arrangementUnavailableReason().value_or(QString())},
        {"overflows", !isPreview && model().statusActions().sectionsOverflow()},
        {"showsBoard", isPreview},
        {"showsMirror", !isPreview && isTrusted},
        {"asksForPermission", !isPreview && !isTrusted},
        {"mirror", QVariant::fromValue(m_mirror.get())},
        {"board", QVariant::fromValue(m_board.get())},
        {"history", QVariant::fromValue(m_history.get())},
        {"health", QVariant::fromValue(m_health.get())},
        {"previewControls", QVariant::fromValue(m_previewControls.get())},
    };
}

ViewRecord LayoutPagePresenter::describeOnDemand() const
{
    const auto row = [](const QString& kind, const QString& text) {
        return ViewRecord{{"kind", kind}, {"text", text}};
    };
    const LayoutModel& layout = model().layout();
    if (layout.busy())
        return row(u"working"_s, progressText(layout));
    if (layout.issue())
        return row(u"issue"_s, L10n::translate(*layout.issue()));
    if (model().arrangement().layoutArranged())
        return row(u"arranged"_s, L10n::translate(u"菜单栏已整理。"_s));
    return row(u"pending"_s, L10n::translate(u"排列好项目后，点击“整理菜单栏”进行整理。"_s));
}

void LayoutPagePresenter::setShown(bool isShown)
{
    m_isShown = isShown;
    followSight();
}

void LayoutPagePresenter::followSight()
{
    const bool isLive = m_isShown && !model().isPreview();
    if (isLive == m_liveMenuBar->isEnabled())
        return;
    m_liveMenuBar->setEnabled(isLive);
    if (isLive)
        model().statusActions().refreshSectionsOverflow();
}

void LayoutPagePresenter::requestPermissions()
{
    Q_EMIT model().windowRequests().permissionsRequested();
}

void LayoutPagePresenter::removePreset()
{
    model().presets().applyPreset(std::nullopt);
}

void LayoutPagePresenter::arrange()
{
    model().arrangement().arrangeMenuBar(false);
}

void LayoutPagePresenter::cancelArranging()
{
    model().layout().cancel();
}

} // namespace Pellmora

#include "moc_LayoutPagePresenter.cpp"
