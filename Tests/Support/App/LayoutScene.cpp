/*
 * Translates between layouts written as text and the state of a running rig, so that tests can
 * compare plain strings. The bundle identifier made from a letter joins it all: applications are
 * run under it, entries are stored under it, and the lookups search by it. `start` runs the
 * applications and saves the layout before it starts the model, and `read` brings later changes of
 * the bar into the model. `text` renders entries, while `live` renders the bar itself.
 */
#include <Support/App/LayoutScene.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraPlatform/Sections/NativeSectionDriver.h>

#include <algorithm>

namespace Pellmora::Testing {

namespace {

// The letter stays the last character, as in "test.scene.a" for `a`; `text` relies on this to get
// it back.
QString bundleOf(QChar letter)
{
    return u"test.scene."_s + letter;
}

} // namespace

// Walks backwards: "a|bc" adds `c`, `b` and then `a`, which leaves them standing as a, b, c.
void LayoutScene::run(QStringView letters)
{
    // A newcomer enters at the left.
    for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter) {
        if (letter->isLetter())
            rig.bar.add(bundleOf(*letter), *letter, itemLength);
    }
}

std::vector<LayoutEntry> LayoutScene::entries(QStringView layout)
{
    std::vector<LayoutEntry> entries;
    auto region = LayoutBoard::regionsLeftToRight.begin();
    for (const QChar letter : layout) {
        if (letter == u'|') {
            // The iterator isn't checked against the end, so a layout must have fewer bars than
            // there are regions.
            ++region;
            continue;
        }
        entries.push_back(AppRig::entry(bundleOf(letter), letter, *region));
        // A version 5 id is computed from the name, so a letter has the same logical id in
        // separate calls.
        entries.back().identity.logicalID = QUuid::createUuidV5({}, bundleOf(letter));
    }
    return entries;
}

void LayoutScene::store(QStringView layout)
{
    rig.store({.revision = 1, .entries = entries(layout), .preferences = preferences});
}

AppModel& LayoutScene::start(QStringView layout)
{
    run(layout);
    store(layout);
    return rig.start();
}

void LayoutScene::read()
{
    // Work already under way ends first; the second wait takes in what the refresh sets off.
    rig.finishOperations();
    model().discovery().refreshIfStale(0s);
    rig.finishOperations();
}

QUuid LayoutScene::runtimeID(QChar letter) const
{
    // Gives a null id when no displayed item belongs to the letter.
    const auto& items = model().discovery().displayItems();
    const auto item = std::ranges::find(items, bundleOf(letter), &DiscoveredItem::bundleIdentifier);
    return item != items.end() ? item->id : QUuid();
}

// Gives a copy from the draft, or a default entry when the letter isn't in it.
LayoutEntry LayoutScene::entry(QChar letter) const
{
    const auto& entries = model().draft().entries;
    const auto found = std::ranges::find(entries, bundleOf(letter),
                                         [](const LayoutEntry& each) { return each.identity.bundleIdentifier; });
    return found != entries.end() ? *found : LayoutEntry();
}

QString LayoutScene::text(const std::vector<LayoutEntry>& entries)
{
    QStringList sections;
    for (const ItemRegion region : LayoutBoard::regionsLeftToRight) {
        QString& section = sections.emplace_back();
        for (const LayoutEntry& entry : entries) {
            const QString& bundle = entry.identity.bundleIdentifier;
            // Entries from outside the scene are left out. `back` needs a non-empty identifier.
            if (entry.region == region && bundle == bundleOf(bundle.back()))
                section += bundle.back();
        }
    }
    // An empty region still adds its section, so the bars keep their places, as in "a||d".
    return sections.join(u'|');
}

QString LayoutScene::live() const
{
    QString bar;
    // Names other than those of the boundaries are appended whole, so items from outside the scene
    // show up here, unlike in `text`.
    for (const QString& name : rig.bar.order())
        bar += NativeSectionDriver::autosaveNames().contains(name) ? u"|"_s : name;
    return bar;
}

} // namespace Pellmora::Testing
