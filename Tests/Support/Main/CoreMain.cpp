// Runs tests that need an event loop and nothing else.

#include <Support/Foundation/TestEnvironment.h>

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const Pellmora::Testing::IsolatedEnvironment environment;
    const QCoreApplication application(argc, argv);
    return Pellmora::Testing::runTests();
}
