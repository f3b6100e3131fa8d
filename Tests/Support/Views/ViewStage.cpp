/*
 * Shows one view at a time in a window on the stage's engine, and returns a driver for it.
 */
#include <Support/Views/ViewStage.h>

#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Paths.h>

#include <QUrl>

namespace Pellmora::Testing {

ViewDriver ViewStage::open(const View& view, QSize size)
{
    // Closes the old window before the new one is built. Drivers returned earlier refer to it and
    // must not be used again.
    m_window.reset();
    m_window = std::make_unique<ViewWindow>(engine, view, ViewWindowOptions{.size = size});
    m_window->present();
    return ViewDriver(*m_window);
}

ViewDriver ViewStage::openPage(const View& page, QSize size)
{
    return open({sourcePath(u"Tests/Support/Views/StagedPage.qml"_s),
                 {{"url", ViewEngine::urlOf(page.type)}, {"properties", page.properties}}},
                size);
}

} // namespace Pellmora::Testing
