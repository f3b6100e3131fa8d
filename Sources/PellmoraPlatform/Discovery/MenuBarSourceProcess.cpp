#include <PellmoraPlatform/Discovery/MenuBarSourceProcess.h>

#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraPlatform/Discovery/AXGeometry.h>

#include <QLineF>

#include <algorithm>

namespace Pellmora::MenuBarSourceProcess {
namespace {

constexpr std::ptrdiff_t maximumItems = 64;
constexpr double centerTolerance = 1;

bool owns(const QRectF& frame, std::int32_t processID, const Accessibility& accessibility)
{
    const auto bar = accessibility.extrasMenuBar(AccessibilityElement::application(processID));
    if (!bar)
        return false;
    const auto items = accessibility.children(*bar);
    if (!items)
        return false;
    return std::any_of(items->begin(), items->begin() + std::min(std::ssize(*items), maximumItems),
                       [&](const auto& item) {
                           const auto itemFrame = AXGeometry::rect(accessibility.frame(item));
                           return itemFrame && itemFrame->isValid()
                                  && QLineF(itemFrame->center(), frame.center()).length() <= centerTolerance;
                       });
}

} // namespace

std::int32_t pid(const QRectF& matching, std::int32_t known, const Accessibility& accessibility,
                 const RunningApplications& applications)
{
    if (owns(matching, known, accessibility))
        return known;
    for (const DesktopApplication& application : applications.all()) {
        if (application.processID != known && owns(matching, application.processID, accessibility))
            return application.processID;
    }
    return known;
}

} // namespace Pellmora::MenuBarSourceProcess
