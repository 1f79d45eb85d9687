#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCards.h"


namespace qorv {

TradeMainPageLayout tradeMainPageLayout(const QStringList& modes, bool isM6, bool showQRCodeAndDirect,
                                        const QString& traderPower)
{
    struct Row {
        int mode;
        TradeMainCard m6, m3;
        bool m3HasCard;
        int m6Height, m3Height;
        const char *m6Before, *m6After, *m3Before, *m3After;
    };
    static const char* const kIssueShow = "TradeManager_TradeMainIssueViewViewShow";
    // The M6 bank card shows its fund-password row to every trader: a card of 100 points for
    // a trader without power "1" cut that row in half. Every trader's card is as high as
    // its two rows need.
    Q_UNUSED(traderPower);
    const int bankM6Height = 147;
    const Row rows[] = {
        {1, TradeMainCard::issueM6View, TradeMainCard::issueView, true, 260, 260, nullptr, nullptr, nullptr, kIssueShow},
        {3, TradeMainCard::quoteM6View, TradeMainCard::quoteView, true, 100, 100, nullptr, nullptr, nullptr, nullptr},
        {4, TradeMainCard::timeBargainM6View, TradeMainCard::timeBargain, true, 180, 180, nullptr, nullptr, nullptr, nullptr},
        {6, TradeMainCard::bankM6View, TradeMainCard::bankView, true, bankM6Height, 160, "initView", nullptr, nullptr, nullptr},
        {9, TradeMainCard::turnDateView, TradeMainCard::turnDateView, true, 180, 180, nullptr, nullptr, nullptr, nullptr},
        {10, TradeMainCard::saleM6View, TradeMainCard::saleM3View, true, 340, 340, nullptr, kIssueShow, nullptr, kIssueShow},
        {11, TradeMainCard::reactM6View, TradeMainCard::reactM6View, false, 100, 0, nullptr, nullptr, nullptr, nullptr},
        {12, TradeMainCard::directSellM6View, TradeMainCard::directSellM3View, true, 260, 260,
         "tradeMainDirectSellM6ViewViewShow", nullptr, "tradeMainDirectSellM3ViewViewShow", nullptr},
    };

    TradeMainPageLayout out;
    int y = 140;
    if (isM6 && showQRCodeAndDirect) {
        out.showsQRCodeRow = true;
        y = 140 + 60 + 10;
    }
    for (const QString& stored : modes) {
        // "8" is an issue mode like "1"; the stored text stays as it is.
        const int mode = stored == QLatin1String("8") ? 1 : stored.toInt(); // not a reply figure: trade mode code
        const Row* row = nullptr;
        for (const Row& r : rows)
            if (r.mode == mode) row = &r;
        if (!row || (!isM6 && !row->m3HasCard)) continue;
        const TradeMainCard card = isM6 ? row->m6 : row->m3;
        // A market that offers both issue modes ("1" and "8") names one card twice. Placing
        // it again would move the one card down and leave its first place as an empty band
        // as high as the card; the card stays where it was first placed, and the second mode
        // is still handed to the bank card.
        bool placed = false;
        for (const TradeMainCardPlacement& earlier : out.cards)
            placed = placed || earlier.card == card;
        if (placed) {
            if (mode != 6) out.bankTradeModelArray.append(stored);
            continue;
        }
        TradeMainCardPlacement p;
        p.card = card;
        p.tradeModeID = stored;
        p.y = y;
        p.height = isM6 ? row->m6Height : row->m3Height;
        p.before = QString::fromLatin1(isM6 ? row->m6Before : row->m3Before);
        p.after = QString::fromLatin1(isM6 ? row->m6After : row->m3After);
        if (mode != 6) out.bankTradeModelArray.append(stored);
        out.cards.append(p);
        y += p.height + 10;
    }
    out.changePasswordY = y;
    y += 45 + 10;
    out.exitY = y;
    y += 50 + 10;
    out.contentHeight = y;
    return out;
}

} // namespace qorv
