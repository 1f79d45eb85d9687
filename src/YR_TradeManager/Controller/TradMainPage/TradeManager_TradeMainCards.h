#pragma once
// The fourteen mode cards of the main trade page, one class per trade mode and server
// generation, and the page's card table: which card stands for which mode, how high it
// is and which show operations the page calls before and after adding it.
//
// The page asks each card to show itself by the operation's name; a card keeps the
// names it was asked for.
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainBankM6View.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainDirectSellCards.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainIssueCards.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainSaleCards.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainSingleActionCards.h"

#include <QStringList>

namespace qorv {

// The page's fourteen card properties, in the order of the card table.
enum class TradeMainCard {
    issueM6View, issueView, quoteM6View, quoteView, timeBargainM6View, timeBargain, bankM6View, bankView,
    saleM6View, saleM3View, directSellM6View, directSellM3View, reactM6View, turnDateView,
};
constexpr int kTradeMainCardCount = 14;

// One card placed on the page.
struct TradeMainCardPlacement {
    TradeMainCard card;
    QString tradeModeID;   // the trader's mode as stored ("8" stays "8")
    int y = 0;
    int height = 0;
    QString before, after;   // show operations, empty for none
};

// Where everything of the page's content goes, from y 140 down.
struct TradeMainPageLayout {
    bool showsQRCodeRow = false;   // at y 140, 60 high
    QList<TradeMainCardPlacement> cards;
    int changePasswordY = 0;       // 45 high
    int exitY = 0;                 // 50 high
    int contentHeight = 0;
    // The modes of the laid-out cards but the bank's, in order: what the M6 bank card
    // hands to the bank module.
    QStringList bankTradeModelArray;
};

// modes: the trader's trade modes in its order. traderPower no longer changes a card: the
// M6 bank card shows its fund-password row, and is as high, for every trader.
TradeMainPageLayout tradeMainPageLayout(const QStringList& modes, bool isM6, bool showQRCodeAndDirect,
                                        const QString& traderPower);

} // namespace qorv
