/*
 * Defines the record classes of the kit tests' invented module and builds the board profile that
 * the tests hand to the poller and to the record factory.
 */
#include "KioskBoard.h"

#include "HttpTrade/Record.h"

namespace qorv::test {

QORV_TWIN_FIELDS(Kiosk_ClientconfigQueryRequestVO)
QORV_TWIN_FIELDS(Kiosk_ClientconfigQueryResponseVO)
QORV_TWIN_FIELDS(Kiosk_ClientconfigQueryResponseResultVO)
QORV_TWIN_FIELDS(Kiosk_CommodityQuoteQueryRequestVO)
QORV_TWIN_FIELDS(Kiosk_CommodityQuoteQueryResponseVO)
QORV_TWIN_FIELDS(Kiosk_CommodityQuoteQueryResponseResultVO)
QORV_TWIN_FIELDS(Kiosk_CommodityQuoteQueryResponseResultListRecVO)

Listing_BoardProfile kioskBoardProfile()
{
    // The class prefix has to match the record twins above: with it, makeRecord given
    // "ClientconfigQueryRequestVO" yields the Kiosk_ class, while a prefix without twins yields
    // the Listing_ one.
    Listing_BoardProfile p;
    p.module.classPrefix = QStringLiteral("Kiosk_");
    p.module.tradeModeID = QStringLiteral("31");
    p.module.notificationPrefix = QStringLiteral("KioskN_");
    p.module.bundleName = QStringLiteral("KioskBundle");
    p.module.filePrefix = QStringLiteral("Kiosk");
    p.module.settingPrefix = QStringLiteral("Kiosk");
    p.quoteNotification = QStringLiteral("KioskN_board_hq");
    p.reloadCommoditiesNotification = QStringLiteral("KioskN_reload_goods");
    p.customListKey = QStringLiteral("Kiosk_CustomGoods");
    p.boardFrame = {QStringLiteral("Kiosk_Board"), QStringLiteral("Kiosk_BoardFrameVC")};
    p.firstBoardKey = 2;
    return p;
}

} // namespace qorv::test
