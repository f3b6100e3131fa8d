/*
 * Gathers what the feedback model needs from the central model and the bundle. `feedbackSetup`
 * runs once per feedback model, but hands over a function instead of finished diagnostics, so
 * `feedbackDiagnostics` reads the state anew at each call.
 */
#include <PellmoraApp/Shell/FeedbackSetup.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraCore/Localization/InterfaceLanguage.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Identity/DeviceIdentity.h>

#include <algorithm>

namespace Pellmora {

namespace {

QString flag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

QString hardwareModel()
{
    const auto device = DeviceIdentity::current();
    return device ? device->model : DeviceIdentity::unknownModel;
}

} // namespace

FeedbackModel::Diagnostics feedbackDiagnostics(const AppModel& model, const Bundle& bundle)
{
    // Looked up on the first call and kept, since the hardware stays the same while the process
    // runs.
    static const QString hardware = hardwareModel();
    const DiscoveryModel& discovery = model.discovery();
    const AppPreferences& preferences = model.appliedPreferences();
    const QList<Screen>& screens = model.desktop().screens.all();
    const bool hasNotch = std::ranges::any_of(screens, [](const Screen& screen) { return screen.notch().has_value(); });
    // Every value is text. Other managers and menu bar items appear as counts, without their
    // names. Two displays, one of them with a notch, give "2" and "true".
    return {{u"build"_s, bundle.text(Bundle::buildNumberKey).value_or(u"dev"_s)},
            {u"mac"_s, hardware},
            {u"accessibility"_s, flag(discovery.trusted())},
            {u"eventAccessMissing"_s, flag(discovery.eventAccessMissing())},
            {u"otherManagers"_s, QString::number(discovery.conflicts().size())},
            {u"menuBarItems"_s, QString::number(discovery.displayItems().size())},
            {u"layoutMode"_s, rawValue(preferences.layoutMode)},
            {u"displays"_s, QString::number(screens.size())},
            {u"notch"_s, flag(hasNotch)},
            {u"varnook"_s, flag(preferences.shelf.enabled)},
            {u"language"_s, InterfaceLanguage::current() == InterfaceLanguage::english ? u"english"_s : u"chinese"_s}};
}

FeedbackModel::Setup feedbackSetup(const AppModel& model, const Bundle& bundle)
{
    // The function refers to the model but copies the bundle, so the model must outlive whatever
    // keeps this setup.
    return {.api = PellmoraAPI::fromBundle(bundle, model.clock()),
            .outbox = {model.supportFolder() + u'/' + FeedbackOutboxStore::fileName},
            .appVersion = bundle.shortVersion(),
            .supportAddress = bundle.text(u"PellmoraSupportAddress"_s),
            .diagnostics = [&model, bundle] { return feedbackDiagnostics(model, bundle); }};
}

} // namespace Pellmora
