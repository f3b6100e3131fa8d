/*
 * Builds the list of nodes that the library offers. For each category, kindsIn gathers the kinds
 * of the types that belong there, and makeCatalogue gives each an id. The list is built once and
 * then shared by all callers.
 */
#include <PellmoraApp/Widgets/Editor/Library/WidgetLibraryEntry.h>

#include <PellmoraApp/Widgets/Editor/WidgetNodeEditorFacts.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {
namespace {

/// In the order of the types.
std::vector<WidgetNodeKind> kindsIn(WidgetCategory category)
{
    std::vector<WidgetNodeKind> kinds;
    for (const WidgetNodeType type : allCases<WidgetNodeType>()) {
        const WidgetNodeEditorFacts::Facts& facts = WidgetNodeEditorFacts::of(type);
        // A type can stand in two categories. One that has neither set matches no category, since
        // an empty optional never equals a value, and is not offered at all.
        if (facts.category != category && facts.alsoIn != category)
            continue;
        if (facts.variants)
            std::ranges::move(facts.variants(), std::back_inserter(kinds));
        else
            kinds.push_back(WidgetNodeKind::make(type));
    }
    return kinds;
}

std::vector<WidgetLibraryEntry> makeCatalogue()
{
    std::vector<WidgetLibraryEntry> entries;
    for (const WidgetCategory category : allCases<WidgetCategory>()) {
        // The number restarts in each category, so the ids run music-0, music-1 and then logic-0.
        // A kind offered in two categories gets an id in each. The ids follow the order of the
        // types and shift when that order changes.
        for (int index = 0; const WidgetNodeKind& kind : kindsIn(category))
            entries.push_back({u"%1-%2"_s.arg(rawValue(category)).arg(index++), category, kind});
    }
    return entries;
}

} // namespace

QString title(WidgetCategory category)
{
    switch (category) {
    case WidgetCategory::menuItems: return L10n::translate(u"菜单栏项目"_s);
    case WidgetCategory::actions: return L10n::translate(u"动作"_s);
    case WidgetCategory::music: return L10n::translate(u"音乐"_s);
    case WidgetCategory::logic: return L10n::translate(u"逻辑"_s);
    case WidgetCategory::utility: return L10n::translate(u"工具"_s);
    case WidgetCategory::input: return L10n::translate(u"输入"_s);
    case WidgetCategory::triggers: return L10n::translate(u"触发"_s);
    }
    std::unreachable();
}

const std::vector<WidgetLibraryEntry>& WidgetLibraryEntry::all()
{
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid.
    static const std::vector<WidgetLibraryEntry> entries = makeCatalogue();
    return entries;
}

} // namespace Pellmora
