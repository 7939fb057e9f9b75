#include "programicon.h"

namespace ui {

QIcon ProgramIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/icon.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/images/icon@2x.png"), QSize(64, 64));
    for (const int size : {16, 24, 48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace ui
