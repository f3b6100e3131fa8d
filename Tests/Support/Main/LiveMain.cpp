// Runs tests against a real X server, window manager and session bus of their own.

#include <Support/Foundation/TestEnvironment.h>

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    const bool onlyLists = argc > 1 && qstrcmp(argv[1], "--gtest_list_tests") == 0;
    if (!onlyLists)
        Pellmora::Testing::moveToPrivateDesktop(argv);
    testing::InitGoogleMock(&argc, argv);
    if (onlyLists)
        return RUN_ALL_TESTS();

    const QApplication application(argc, argv);
    return Pellmora::Testing::runTests();
}
