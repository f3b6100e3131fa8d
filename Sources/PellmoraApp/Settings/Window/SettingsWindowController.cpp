#include <PellmoraApp/Settings/Window/SettingsWindowController.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Settings/PreferredAppearance.h>
#include <PellmoraFoundation/Defaults.h>

#include <QWindow>

namespace Pellmora {

namespace {

constexpr QSize firstSize{960, 700};
const QString frameKey = u"NSWindow Frame PellmoraSettings"_s;

} // namespace

SettingsWindowController::SettingsWindowController(Parts parts, SettingsWindowPresenter::Hooks hooks,
                                                   std::unique_ptr<Presenter> operationBar, ViewEngine& views)
    : m_document(parts.frame.document)
    , m_defaults(parts.defaults)
    , m_presenter(parts.frame, std::move(hooks), std::move(operationBar))
    , m_window(views, {u"SettingsContent"_s, {{"frame", QVariant::fromValue(&m_presenter)}}},
               {.title = u"岚杼 Pellmora"_s, .size = firstSize, .minimumSize = minimumSize})
{
    connect(&m_document, &AppDocument::changed, this, &SettingsWindowController::applyAppearance);
    // By the time that `closed` comes, the window has forgotten where the user put it.
    connect(&m_window, &ViewHost::shownChanged, this, &SettingsWindowController::saveFrame);
    // Pages that nobody sees describe themselves again only once they are seen.
    connect(&m_window, &ViewHost::shownChanged, this, [this] { m_presenter.setAsleep(!m_window.isShown()); });
    m_presenter.setAsleep(!m_window.isShown());
    applyAppearance();
    restoreFrame();
}

void SettingsWindowController::applyAppearance()
{
    // The document changes far more often than its appearance does.
    if (const auto appearance = viewAppearance(m_document.configuration().preferences.appearance);
        appearance != m_window.appearance())
        m_window.setAppearance(appearance);
}

void SettingsWindowController::restoreFrame()
{
    m_window.restoreFrame(m_defaults.value(frameKey).toRect());
}

void SettingsWindowController::saveFrame()
{
    if (!m_window.isShown())
        m_defaults.set(frameKey, m_window.window().geometry());
}

} // namespace Pellmora
