/*
 * Checks by file name which files of a watched folder count as finished and visible, and which of
 * those are screenshots, with or without a marker.
 */
#include <PellmoraCore/Shelf/History/ShelfFolderRules.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

struct NameCase {
    const char* name;
    bool candidate;
    bool screenshotUnmarked;
    // The marker makes a screenshot of a candidate whatever its name, but not of a hidden or
    // unfinished file. Without it the name must begin with a known prefix in the exact case, so
    // screenshot.png fails. Unfinished endings ignore case, as .PART shows, and must match whole:
    // a.tmpl passes.
    bool screenshotMarked;
};

// Not translated: file names as screenshot tools write them.
constexpr NameCase nameCases[]{
    {"report.pdf", true, false, true},
    {"README", true, false, true},
    {"Screenshot from 2026-01-05 12-00-00.png", true, true, true},
    {"Screen Shot 2026-01-05 at 12.00.00.png", true, true, true},
    {"截屏2026-01-05 12.00.00.png", true, true, true},
    {"屏幕快照 2026-01-05.png", true, true, true},
    {"截圖 2026-01-05.png", true, true, true},
    {"螢幕快照 2026-01-05.png", true, true, true},
    {"螢幕截圖 2026-01-05.png", true, true, true},
    {"screenshot.png", true, false, true},
    {"My Screenshot.png", true, false, true},
    {".Screenshot.png", false, false, false},
    {".hidden", false, false, false},
    {"movie.mkv.crdownload", false, false, false},
    {"Screenshot.png.part", false, false, false},
    {"archive.zip.PART", false, false, false},
    {"a.Download", false, false, false},
    {"a.partial", false, false, false},
    {"a.tmp", false, false, false},
    {"a.opdownload", false, false, false},
    {"a.tmpl", true, false, true},
    {"part", true, false, true},
    {"", false, false, false},
};

TEST(ShelfFolderRules, TakeFinishedVisibleFilesAndScreenshotsByNameOrMarker)
{
    // The names bind by position, so they must keep the field order of NameCase; swapping two
    // bools there would still compile.
    for (const auto& [name, candidate, unmarked, marked] : nameCases) {
        const QString text = QString::fromUtf8(name);
        EXPECT_EQ(ShelfFolderRules::isCandidate(text), candidate) << name;
        EXPECT_EQ(ShelfFolderRules::isScreenshot(text, false), unmarked) << name;
        EXPECT_EQ(ShelfFolderRules::isScreenshot(text, true), marked) << name;
    }
}

} // namespace
} // namespace Pellmora
