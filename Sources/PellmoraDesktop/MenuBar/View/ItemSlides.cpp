/*
 * Makes items glide by replacing their model frames with interpolated ones at each paint. One
 * animation drives all slides, so a new target for one item restarts every slide from where it is
 * drawn at that moment.
 */
#include <PellmoraDesktop/MenuBar/View/ItemSlides.h>

#include <QWidget>

#include <cmath>

namespace Pellmora {

namespace {

constexpr int slideMilliseconds = 180;

/// A section that is shown or hidden would cross the screen in a blur, so it appears and disappears instead.
constexpr double longestSlide = 400;

} // namespace

ItemSlides::ItemSlides(QWidget& view)
{
    m_progress.setStartValue(0.0);
    m_progress.setEndValue(1.0);
    m_progress.setDuration(slideMilliseconds);
    m_progress.setEasingCurve(QEasingCurve::OutCubic);
    // Queued, because apply starts the animation in the middle of a paint, and the next update
    // should come after it.
    QObject::connect(&m_progress, &QVariantAnimation::valueChanged, &view, qOverload<>(&QWidget::update),
                     Qt::QueuedConnection);
}

void ItemSlides::apply(std::vector<PlacedItem>& items, const std::optional<PlacedItem>& dragged)
{
    std::map<WindowNumber, Slide> fromHere;
    bool redirected = false;
    for (auto& [item, frame] : items) {
        const double place = frame.right();
        const auto known = m_slides.find(item->windowNumber());
        if (dragged && dragged->item == item) {
            // Both ends follow the hand, so on release the glide starts there.
            m_slides[item->windowNumber()] = {dragged->frame.right(), dragged->frame.right()};
            fromHere[item->windowNumber()] = m_slides[item->windowNumber()];
        } else if (known == m_slides.end() || std::abs(known->second.to - place) > longestSlide) {
            fromHere[item->windowNumber()] = m_slides[item->windowNumber()] = {place, place};
        } else {
            // An item at rest at 500 whose place becomes 460 is drawn at 500 now and slides from
            // there. If the place becomes 430 when it has reached 470, it goes on from 470.
            redirected |= known->second.to != place;
            frame.moveRight(current(known->second));
            fromHere[item->windowNumber()] = {frame.right(), place};
        }
    }

    std::erase_if(m_slides, [&](const auto& slide) { return !fromHere.contains(slide.first); });
    if (redirected) {
        m_slides = std::move(fromHere);
        m_progress.stop();
        m_progress.start();
    }
}

double ItemSlides::current(const Slide& slide) const
{
    return std::lerp(slide.from, slide.to, m_progress.currentValue().toDouble());
}

} // namespace Pellmora
