// Runs tests that may paint and open windows, off screen.

#include <Support/Foundation/TestEnvironment.h>

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const Pellmora::Testing::IsolatedEnvironment environment;
    const QApplication application(argc, argv);
    return Pellmora::Testing::runTests();
}
