#pragma once
// The quotation module's per-user settings in the standard user-defaults store: page
// style, refresh interval, displayed markets and own commodities per trade type, the
// K-line page's choices, the detail screen's guide flag, search history, displayed
// breeds and the index-market flag. Every key ends with "_" and the memory data's
// current user ID, read at each access, so users of one device keep separate settings.
// The own-commodity lists are mirrored into the "group.quilvarhan" suite for other
// programs of the application group. No state of its own; safe from any thread.
#include "Quotation/Quotation_DataModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace qorv {

class Quotation_NSUserDefaultsTools {
public:
    static constexpr Quotation_TradeType kTradeTypes[] = {Quotation_TradeType::Issue, Quotation_TradeType::Quote,
                                                          Quotation_TradeType::Timebargain};
    static QString tradeTypeCode(Quotation_TradeType type);
    static std::optional<Quotation_TradeType> tradeTypeFromCode(const QString& code);

    // The full key of a setting name ("style", "myIssueCommodity"...) for the current user.
    static QString keyFor(const QString& name);
    static QString groupSuiteName() { return QStringLiteral("group.quilvarhan"); }

    // Page style 0..5; 0 when none is stored.
    static qint64 style();
    static void setStyle(qint64 style);

    // Refresh interval in seconds, -1 for refresh on request only; 3 when none is stored.
    static float askforDataTimeSpace();
    static void setAskforDataTimeSpace(float seconds);

    // Displayed market IDs of a trade type; empty when none is stored. nullopt removes.
    static QStringList displayMarket(Quotation_TradeType type);
    static void setDisplayMarket(Quotation_TradeType type, const std::optional<QStringList>& markets);
    static QStringList issueDisplayMarket() { return displayMarket(Quotation_TradeType::Issue); }
    static QStringList quoteDisplayMarket() { return displayMarket(Quotation_TradeType::Quote); }
    static QStringList timebargainDisplayMarket() { return displayMarket(Quotation_TradeType::Timebargain); }
    static void setIssueDisplayMarket(const std::optional<QStringList>& m) { setDisplayMarket(Quotation_TradeType::Issue, m); }
    static void setQuoteDisplayMarket(const std::optional<QStringList>& m) { setDisplayMarket(Quotation_TradeType::Quote, m); }
    static void setTimebargainDisplayMarket(const std::optional<QStringList>& m)
    {
        setDisplayMarket(Quotation_TradeType::Timebargain, m);
    }

    // Own commodities of a trade type, stored as "market_commodity_name" texts. An empty
    // list removes the key from both stores.
    static QList<Quotation_MyCommodityQuote> myCommodity(Quotation_TradeType type);
    static void setMyCommodity(Quotation_TradeType type, const QList<Quotation_MyCommodityQuote>& list);
    static QList<Quotation_MyCommodityQuote> myIssueCommodity() { return myCommodity(Quotation_TradeType::Issue); }
    static QList<Quotation_MyCommodityQuote> myQuoteCommodity() { return myCommodity(Quotation_TradeType::Quote); }
    static QList<Quotation_MyCommodityQuote> myTimebargainCommodity() { return myCommodity(Quotation_TradeType::Timebargain); }
    static void setMyIssueCommodity(const QList<Quotation_MyCommodityQuote>& l) { setMyCommodity(Quotation_TradeType::Issue, l); }
    static void setMyQuoteCommodity(const QList<Quotation_MyCommodityQuote>& l) { setMyCommodity(Quotation_TradeType::Quote, l); }
    static void setMyTimebargainCommodity(const QList<Quotation_MyCommodityQuote>& l)
    {
        setMyCommodity(Quotation_TradeType::Timebargain, l);
    }
    // The own-commodity records of stored texts: at least two "_"-separated parts, the
    // name being the last part.
    static QList<Quotation_MyCommodityQuote> myCommodityFromTexts(const QStringList& texts);

    // The value another program left for opening a commodity; answered once.
    static QVariant getQuotationExtensionSkipDic();

    // K-line page choices: cycle (1 when unset), lower-pane indicator (22), kind (0).
    static quint64 getKLineCycle();
    static void setKLineCycle(quint64 cycle);
    static quint64 getKLineIndicator();
    static void setKLineIndicator(quint64 indicator);
    static quint64 getKLineType();
    static void setKLineType(quint64 type);

    static bool firstGuidePageTapped();
    static void setGuidePageTapped(bool tapped);

    // Search history: marketID, commodityID, commodityName and marketName of each record.
    static QList<Quotation_CommodityProperty> historySearchCommodityArray();
    static void setHistorySearchCommodityArray(const std::optional<QList<Quotation_CommodityProperty>>& list);

    // The breed selection of the breed quote list, kept as given; an invalid value removes it.
    static QVariant getDisplayBreed();
    static void setDisplayBreed(const QVariant& breeds);

    // Present once set, whatever the flag given.
    static bool getIndexFlag();
    static void setIndexFlag(bool flag);

    // The name the memory data knows for a commodity; nil when it does not know it.
    static QString getCommodityNameWithMarketID(const QString& marketID, const QString& commodityID);

    // Removes the current user's settings from the standard store, except the displayed
    // breeds; the group store keeps its lists.
    static void cleanUp();
};

} // namespace qorv
