/*
 * Measures the load of the real X server behind the test's display, which must be Xvfb; the figure
 * varies, so any value from 0 up passes.
 */
#include <PellmoraDesktop/Applications/ProcessFiles.h>
#include <PellmoraDesktop/X11/X11Server.h>
#include <PellmoraPlatform/Health/WindowServerLoad.h>
#include <Support/Foundation/Await.h>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

TEST(WindowServerLoad, MeasuresTheServerOfOurDisplay)
{
    const auto name = ProcessFiles::contents(ProcessFiles::path(X11Server::processID().value(), u"comm"_s));
    EXPECT_EQ(name, u"Xvfb\n"_s);

    SystemClock clock;
    EXPECT_THAT(Testing::await(WindowServerLoad(clock).sample()), testing::Optional(testing::Ge(0)));
}

} // namespace
} // namespace Pellmora
