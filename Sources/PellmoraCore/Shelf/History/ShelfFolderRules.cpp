#include <PellmoraCore/Shelf/History/ShelfFolderRules.h>

#include <PellmoraFoundation/Literals.h>

#include <QStringList>

#include <array>

namespace Pellmora::ShelfFolderRules {
namespace {

/// What browsers and download tools call a file until it is whole.
constexpr std::array partialExtensions{"crdownload"_L1, "download"_L1, "part"_L1,
                                       "partial"_L1,    "tmp"_L1,      "opdownload"_L1};

} // namespace

bool isCandidate(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'.'))
        return false;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return true;
    const QString extension = name.mid(dot + 1).toLower();
    return std::ranges::find(partialExtensions, extension) == partialExtensions.end();
}

bool isScreenshot(const QString& name, bool hasCaptureAttribute)
{
    if (!isCandidate(name))
        return false;
    if (hasCaptureAttribute)
        return true;
    // Not translated: the names that screenshot tools give their files, which are never shown.
    static const QStringList prefixes{u"Screenshot"_s, u"Screen Shot"_s, u"截屏"_s,    u"屏幕快照"_s,
                                      u"截圖"_s,       u"螢幕快照"_s,    u"螢幕截圖"_s};
    return std::ranges::any_of(prefixes, [&](const QString& prefix) { return name.startsWith(prefix); });
}

} // namespace Pellmora::ShelfFolderRules
