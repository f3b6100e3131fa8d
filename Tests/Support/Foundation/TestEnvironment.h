#pragma once

#include <QTemporaryDir>

namespace Pellmora::Testing {

/// Cuts the process off from the user's display, buses and files, for as long as it lives.
class IsolatedEnvironment {
public:
    IsolatedEnvironment();

private:
    QTemporaryDir m_home;
};

/// Starts this program over on a private desktop, unless it is on one already.
void moveToPrivateDesktop(char** argv);

/// Runs the tests. A task's failure that nothing handles fails the test in which it happens.
[[nodiscard]] int runTests();

} // namespace Pellmora::Testing
