#pragma once
// The two start records the shell fills from the configuration document and its memory
// data, for trade management and for quotation.
#include "FrameworkInterface/HandOffRecords.h"
#include "PlatformRecords/MarketSetConfig.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_Records.h"

#include <QList>
#include <optional>

namespace qorv {

class CustomMarket_StartRecords {
public:
    // The code of this client's home market and member.
    static QString homeMarketID() { return QStringLiteral("3086"); }
    // The one market the shell hands trade management (its member) and quotation (the
    // single market shown): the home market, unless the setting "shell/singleMarketID" names
    // another; "-1" hands over every market, so quotation shows its market bar and trade
    // management its grid of markets to log on to.
    static QString singleMarketID();
    // Index of the trade tab in the main tab bar.
    static constexpr qint32 kTradeManagerIndex = 2;
    // Seed of the home market's challenge answer (both seeds).
    static qint32 challengeSeed();

    static TradeManagerStartVO tradeManagerStartVO(const CustomMarket_MarketJsonResp& document,
                                                   const QList<std::shared_ptr<CustomMarket_MarketInfoVO>>& markets,
                                                   const QString& platformURL, const QString& fileServer,
                                                   const QString& quilvrFileServer);

    // Nothing when the document names no quotation server.
    static std::optional<QuotationStartVO> quotationStartVO(const CustomMarket_MarketJsonResp& document,
                                                            const QList<std::shared_ptr<CustomMarket_MarketInfoVO>>& markets,
                                                            const QString& quilvrFileServer);

    // Quotation's trade-type groups for the document's trade modes; unlisted modes are skipped.
    static QList<TradeModel> quotationTradeModules(const QList<std::shared_ptr<CustomMarket_MarketSetInfoResponseMResultRecVO>>& modes);
    static std::optional<TradeModel> quotationTradeModel(const QString& documentTradeModelID);
};

} // namespace qorv
