#include "linkopener.h"

#include <QDesktopServices>

namespace chisloplet {

void DesktopLinkOpener::open(const QUrl &target)
{
    QDesktopServices::openUrl(target);
}

} // namespace chisloplet
