/*
 * Announces a program among the running applications and hosts an item for it on the bar for as
 * long as the object lives. The announcement has to come first, as the item takes its names from
 * the application that it returns.
 */
#include <PellmoraDesktop/Tray/TrayPresence.h>

#include <PellmoraDesktop/Applications/InstalledApplications.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraDesktop/Symbols/Symbols.h>

namespace Pellmora {

TrayPresence::TrayPresence(const TrayDependencies& dependencies, std::int32_t processID, const QString& identifier)
    : m_applications(dependencies.applications)
    , m_application(m_applications.announce(processID))
    , m_item(dependencies.bar.addHostedItem({processID, m_application.name}, StatusItem::squareLength))
{
    m_item->setAutosaveName(m_application.bundleIdentifier + u'.' + identifier);
    m_item->setAccessibilityIdentifier(identifier);
}

TrayPresence::~TrayPresence()
{
    // Left to itself, the member would outlive this body, and the item would go only after the
    // program was withdrawn.
    m_item.reset();
    m_applications.withdraw(m_application.processID);
}

void TrayPresence::describe(const QString& title, const QString& toolTip)
{
    // A missing tool tip falls back to `label`, and so to the application's name when the title is
    // missing too.
    const QString& label = title.isEmpty() ? m_application.name : title;
    m_item->setAccessibilityLabel(label);
    m_item->setToolTip(toolTip.isEmpty() ? label : toolTip);
}

void TrayPresence::show(StatusImage image)
{
    if (image.isNull())
        image.icon = applicationIcon(m_application.iconName);
    // Reached with a null image only when the application's icon gave nothing either.
    if (image.isNull())
        image = StatusImage::fromImage(Symbols::image(u"app.dashed", Qt::black, 16, 2), true);
    m_item->setImage(std::move(image));
}

} // namespace Pellmora
