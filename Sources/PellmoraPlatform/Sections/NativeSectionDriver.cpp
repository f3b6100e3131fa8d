/*
 * Hides sections of the menu bar by lengthening two status items that act as boundaries. A
 * requested width is first stored as a boundary's logical length, and `present()` then turns it
 * into the length and title on screen, together with the divider and move flags. Which item plays
 * which role is worked out from the frames at each use. `prepare()` must come before `setWidths()`
 * and `readWidths()`, which throw without boundaries.
 */
#include <PellmoraPlatform/Sections/NativeSectionDriver.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraDesktop/Session/Permissions.h>
#include <PellmoraDesktop/Session/UserSession.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraPlatform/Input/InputPreconditions.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>

#include <algorithm>

namespace Pellmora {
namespace {

// The names and the key are derived from `name`, so changing it would lose the positions stored
// under the old key.
struct Role {
    QStringView name;
    double defaultPosition;

    [[nodiscard]] QString autosaveName() const { return u"PellmoraSection."_s + name.toString(); }
    [[nodiscard]] QString identifier() const { return u"pellmora.boundary."_s + name.toString(); }
    [[nodiscard]] QString positionKey() const { return StatusBar::positionKey(autosaveName()); }
};

// Larger positions lie further left, so the always-hidden boundary starts to the left of the
// other.
constexpr std::array roles{Role{u"alwaysHidden", 30'000}, Role{u"hidden", 20'000}};
constexpr double dividerLength = 8;
constexpr QChar dividerGlyph = u'│';

} // namespace

NativeSectionDriver::NativeSectionDriver(StatusBar& bar, Defaults& defaults, DesktopFacilities desktop,
                                         double shortLength)
    : m_bar(bar)
    , m_defaults(defaults)
    , m_desktop(desktop)
    , m_shortLength(shortLength)
{
    m_bar.setSectionBoundaries(autosaveNames());
}

NativeSectionDriver::~NativeSectionDriver() = default;

Task<> NativeSectionDriver::prepare()
{
    admit();
    // The defaults are written before the items are added, and a position that is already stored
    // stays.
    writeMissingDefaultPositions(m_defaults);
    // A repeated call keeps the items there are, and just checks the conditions and renews the
    // labels.
    if (!isPrepared()) {
        for (const Role& role : roles) {
            auto item = m_bar.addItem(m_shortLength);
            item->setAutosaveName(role.autosaveName());
            item->setAccessibilityIdentifier(role.identifier());
            m_boundaries.push_back({std::move(item), m_shortLength});
        }
        present();
    }
    label();
    co_return;
}

Task<bool> NativeSectionDriver::hasOwnedBoundaries()
{
    co_return isPrepared();
}

Task<> NativeSectionDriver::setWidths(SectionBoundaryWidths widths)
{
    ThisTask::throwIfCancelled();
    admit();
    // The bounds themselves are allowed. NaN fails both comparisons and is refused.
    const auto isValid = [this](double width) { return width >= m_shortLength && width <= StatusItem::maximumLength; };
    if (!isValid(widths.alwaysHidden) || !isValid(widths.hidden))
        throw EnumeratedError(SectionWidthError::invalidWidths);
    requireBoundaries();

    // Both lengths are stored before `present()` changes the items, since new lengths move the
    // frames that the indexes come from.
    m_boundaries[alwaysHiddenIndex()].logicalLength = widths.alwaysHidden;
    m_boundaries[hiddenIndex()].logicalLength = widths.hidden;
    present();
    label();
    co_return;
}

Task<SectionBoundaryWidths> NativeSectionDriver::readWidths()
{
    // These are the lengths on screen, not the logical ones: a boundary set to the short length
    // may read as 0 or 8.
    requireBoundaries();
    co_return {.alwaysHidden = m_boundaries[alwaysHiddenIndex()].item->length(),
               .hidden = m_boundaries[hiddenIndex()].item->length()};
}

Task<> NativeSectionDriver::release()
{
    // The items stay in the bar. There is no call of `admit()`, so the sections open even when the
    // permission has been withdrawn.
    for (Boundary& boundary : m_boundaries)
        boundary.logicalLength = m_shortLength;
    present();
    co_return;
}

void NativeSectionDriver::removeBoundaries()
{
    m_boundaries.clear();
    m_widenedForMoves = false;
}

void NativeSectionDriver::setShowsDivider(bool shows)
{
    if (std::exchange(m_showsDivider, shows) != shows)
        present();
}

bool NativeSectionDriver::widenForMoves(bool widened)
{
    // An unchanged flag skips `present()`. With a divider and the standard short length, turning
    // it on takes a short boundary from 8 to 12 and returns true; two long boundaries stay as they
    // are and give false.
    return std::exchange(m_widenedForMoves, widened) != widened && present();
}

std::optional<BoundaryWindows> NativeSectionDriver::boundaryWindows(const QList<MenuBarWindowInfo>& among) const
{
    const auto isListed = [&](const Boundary& boundary) {
        return std::ranges::find(among, boundary.item->windowNumber(), &MenuBarWindowInfo::windowID) != among.end();
    };
    if (!isPrepared() || !std::ranges::all_of(m_boundaries, isListed))
        return std::nullopt;
    return BoundaryWindows{.alwaysHidden = m_boundaries[alwaysHiddenIndex()].item->windowNumber(),
                           .hidden = m_boundaries[hiddenIndex()].item->windowNumber()};
}

QStringList NativeSectionDriver::autosaveNames()
{
    return {roles.front().autosaveName(), roles.back().autosaveName()};
}

void NativeSectionDriver::writeMissingDefaultPositions(Defaults& defaults)
{
    for (const Role& role : roles) {
        if (!defaults.isStored(role.positionKey()))
            defaults.set(role.positionKey(), role.defaultPosition);
    }
}

bool NativeSectionDriver::clearEntryRecordIfHidden(const QString& autosaveName, Defaults& defaults)
{
    const QString key = StatusBar::positionKey(autosaveName);
    const auto position = defaults.number(key);
    // With boundaries at 30'000 and 20'000, an entry at 25'000 has the second one to its right and
    // is forgotten, while one at 15'000 is kept. A missing number on either side counts as not
    // hidden.
    const auto isRightOfEntry = [&](const Role& role) {
        const auto boundary = defaults.number(role.positionKey());
        return position && boundary && *boundary < *position;
    };
    if (std::ranges::none_of(roles, isRightOfEntry))
        return false;
    defaults.remove(key);
    return true;
}

void NativeSectionDriver::admit() const
{
    require(m_desktop.session.isAvailable(), SingleMoveError::sessionUnavailable);
    if (!m_desktop.permissions.isGranted(Permission::accessibility))
        throw EnumeratedError(NativeSectionError::permissionMissing);
    if (InputPreconditions::managerRunning(m_desktop.applications))
        throw EnumeratedError(NativeSectionError::managerConflict);
}

void NativeSectionDriver::requireBoundaries() const
{
    if (!isPrepared())
        throw EnumeratedError(NativeSectionError::boundariesMissing);
}

// Needs both boundaries. Right edges at 500 and 420 give 1, because the second item stands further
// left. If a frame can't be read, the order of creation decides.
std::size_t NativeSectionDriver::alwaysHiddenIndex() const
{
    const auto first = m_boundaries.front().item->frame();
    const auto second = m_boundaries.back().item->frame();
    return first && second && second->right() < first->right() ? 1 : 0;
}

// The order of the tests matters: a long boundary keeps its width whatever the flags say, and
// widening for moves goes before the divider.
double NativeSectionDriver::presentedLength(const Boundary& boundary) const
{
    if (boundary.logicalLength >= SectionBoundaryWidths::longThreshold)
        return boundary.logicalLength;
    if (m_widenedForMoves)
        return m_shortLength;
    return m_showsDivider ? dividerLength : 0;
}

/// True when a length changed.
bool NativeSectionDriver::present()
{
    bool changed = false;
    for (const Boundary& boundary : m_boundaries) {
        const double length = presentedLength(boundary);
        // The comparison must come before `setLength()`, or the old length would be gone.
        changed = changed || length != boundary.item->length();
        boundary.item->setLength(length);
        boundary.item->setTitle(m_showsDivider ? QString(dividerGlyph) : QString());
    }
    return changed;
}

void NativeSectionDriver::label()
{
    // The labels go by the order at this moment. After a drag they are renewed by the next
    // `prepare()` or `setWidths()`.
    m_boundaries[alwaysHiddenIndex()].item->setAccessibilityLabel(L10n::translate(u"始终隐藏分区边界"_s));
    m_boundaries[hiddenIndex()].item->setAccessibilityLabel(L10n::translate(u"普通隐藏分区边界"_s));
}

} // namespace Pellmora
