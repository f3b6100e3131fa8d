/*
 * Checks the application's own bundle information, and the device identity read from a temporary
 * folder that stands in for the root of the file system.
 */
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Identity/DeviceIdentity.h>
#include <Support/Foundation/Printers.h>

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

TEST(Bundle, FindsTheInformationThatTheBuildWrote)
{
    EXPECT_EQ(Bundle::main().text("CFBundleIdentifier"), "io.kestu.pellmora");
    EXPECT_TRUE(Bundle::main().shortVersion());
    EXPECT_FALSE(Bundle::main().holdsOnlyPellmora());
}

TEST(DeviceIdentity, IsAStableHashOfTheMachineID)
{
    const QTemporaryDir root;
    Files::createFolders(root.filePath("sys/class/dmi/id"));
    Files::writeAtomically(root.filePath("sys/class/dmi/id/product_name"), "Laptop 13\n");
    // The model alone is not enough: without a machine ID there is no identity.
    EXPECT_FALSE(DeviceIdentity::current(root.path()));

    Files::createFolders(root.filePath("etc"));
    Files::writeAtomically(root.filePath("etc/machine-id"), "abc123\n");
    const auto device = DeviceIdentity::current(root.path()).value();
    // Written out in full, because a different way of hashing would give every existing device a
    // new identity.
    EXPECT_EQ(device.hash, "61de3f63acf41d6695696975a8d5a9ba9f5945a98e1361fe790b4eda92ca74f5");
    EXPECT_EQ(device.model, "Laptop 13");
}

} // namespace
} // namespace Pellmora::Testing
