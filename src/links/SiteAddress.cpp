/*
 * Builds web addresses by appending fixed parts to the configured site root, down to one page's
 * query.
 */
#include "SiteAddress.h"

#include "SiteAddressConfig.h"

QString SiteAddress()
{
    return QStringLiteral(QVO_SITE_ADDRESS);
}

QString ProductBaseAddress()
{
    return SiteAddress() + QStringLiteral("/orbalpath/");
}

QString PageUrl(const QString &pageKey)
{
    return ProductBaseAddress() + QStringLiteral("ssd.php?page=") + pageKey;
}
