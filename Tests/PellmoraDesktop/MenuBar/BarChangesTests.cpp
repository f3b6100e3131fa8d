/*
 * Checks which signal the menu bar sends when a status item changes. If the item keeps its width
 * and place, only its face is reported. If other items may have to move, the whole bar is. The
 * fixture has one item of fixed length and one that grows with its content, and records the
 * signals during a single change.
 */
#include <PellmoraDesktop/MenuBar/Painting/IconPainting.h>
#include <Support/Desktop/MenuBarRig.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

QImage filled(int side, QColor colour)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

/// What the views hear of a change: the whole bar, or only the face of one item that stays where it was.
struct Heard {
    int changes = 0;
    std::vector<const StatusItem*> faces;
};

class BarChangesTest : public testing::Test {
protected:
    // Both connections are cut before returning, because their handlers write to a local variable
    // that is about to go.
    Heard heardOf(const std::function<void()>& change)
    {
        Heard heard;
        const auto all = QObject::connect(&rig.menuBar(), &MenuBar::changed, [&] { ++heard.changes; });
        const auto face = QObject::connect(&rig.menuBar(), &MenuBar::faceChanged,
                                           [&](const StatusItem* item) { heard.faces.push_back(item); });
        change();
        QObject::disconnect(all);
        QObject::disconnect(face);
        return heard;
    }

    // The rig must be declared before the items, since members are initialised in order and both
    // references come from it.
    MenuBarRig rig;
    StatusItem& square = rig.add(u"org.example.square"_s, u"status"_s);
    StatusItem& variable = rig.add(u"org.example.variable"_s, u"status"_s, StatusItem::variableLength);
};

TEST_F(BarChangesTest, AFaceThatChangesInPlaceIsRepaintedAlone)
{
    const StatusImage picture = StatusImage::fromImage(filled(16, Qt::red), false);
    // A longer title leaves the square item's width alone, as its length is fixed. The variable
    // item keeps its width because the new picture is also 16 wide, and moving it behind the title
    // only swaps the two.
    const struct {
        const char* name;
        std::function<void()> change;
        StatusItem* face;
    } cases[] = {
        {"new picture of a square item", [&] { square.setImage(picture); }, &square},
        {"new title of a square item", [&] { square.setTitle(u"Much longer than the square"_s); }, &square},
        {"new picture of the same size",
         [&] { variable.setImage(StatusImage::fromImage(filled(16, Qt::blue), false)); }, &variable},
        {"image moved behind the title", [&] { variable.setImagePosition(ImagePosition::trailing); }, &variable},
    };
    // This runs before the changes in the table, which are only called in the loop. Without a
    // picture and title already in place, the changes to the variable item would alter its width.
    variable.setImage(picture);
    variable.setTitle(u"Title"_s);
    for (const auto& [name, change, face] : cases) {
        SCOPED_TRACE(name);
        const Heard heard = heardOf(change);
        EXPECT_EQ(heard.changes, 0);
        EXPECT_EQ(heard.faces, std::vector<const StatusItem*>{face});
    }
}

TEST_F(BarChangesTest, AChangeThatMovesItemsRepaintsTheWholeBar)
{
    // The changes build on one another in this order. Removing the square item comes last, because
    // no later change may use it.
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"wider title", [&] { variable.setTitle(u"A title that takes more room"_s); }},
        {"hidden", [&] { variable.setVisible(false); }},
        {"new length", [&] { square.setLength(40); }},
        {"gone", [&] { rig.remove(square); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        const Heard heard = heardOf(change);
        // One change may be announced more than once, so just the lower bound is fixed.
        EXPECT_GE(heard.changes, 1);
        EXPECT_TRUE(heard.faces.empty());
    }
}

} // namespace
} // namespace Pellmora
