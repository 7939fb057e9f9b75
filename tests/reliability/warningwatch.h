#pragma once

// Qt's warnings during a test: those the platform gives for what it cannot
// do are let through, anything else is kept for the test to treat as a fault.

#include <QStringList>

namespace reliability {

void InstallWarningWatch();
QStringList TakeUnexpectedWarnings();

} // namespace reliability
