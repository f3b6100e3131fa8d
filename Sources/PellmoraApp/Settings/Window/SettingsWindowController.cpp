#include <PellmoraApp/Settings/Window/SettingsWindowController.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Settings/PreferredAppearance.h>
#include <PellmoraFoundation/Defaults.h>

#include <QWindow>

namespace Pellmora {

namespace {

constexpr QSize firstSize{960, 700};
const QString frameKey = u"NSWindow Frame PellmoraSettings"_s;

} // namespace

SettingsWindowController::SettingsWindowController(const SettingsContext& context, ViewEngine& views)
    : m_model(context.model)
    , m_presenter(context)
    , m_window(views, {u"SettingsContent"_s, {{"frame", QVariant::fromValue(&m_presenter)}}},
               {.title = u"岚杼 Pellmora"_s, .size = firstSize, .minimumSize = minimumSize})
{
    connect(&m_model, &AppModel::changed, this, &SettingsWindowController::applyAppearance);
    // By the time that `closed` comes, the window has forgotten where the user put it.
    connect(&m_window, &ViewHost::shownChanged, this, &SettingsWindowController::saveFrame);
    applyAppearance();
    restoreFrame();
}

void SettingsWindowController::applyAppearance()
{
    m_window.setAppearance(viewAppearance(m_model.configuration().preferences.appearance));
}

void SettingsWindowController::restoreFrame()
{
    m_window.restoreFrame(m_model.defaults().value(frameKey).toRect());
}

void SettingsWindowController::saveFrame()
{
    if (!m_window.isShown())
        m_model.defaults().set(frameKey, m_window.window().geometry());
}

} // namespace Pellmora
