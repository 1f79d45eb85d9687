#pragma once
// What the M3 trade modules' query screens do differently, as hooks of the module's
// profile: the screens are written once and ask these. Every hook is optional; empty means
// the time-bargain behaviour.
#include "HttpTrade/RecordCore.h"
#include "TradeKit/CardRow.h"
#include "TradeKit/QueryMenuVC.h"
#include "TradeKit/SelectItem.h"

#include <QList>
#include <functional>

namespace qorv {

class M3Trade_SelectItemsUtil;

struct M3QueryHooks {
    // The query menu: its rows in order (title key, storyboard, identifier) and how many
    // rows each of its groups holds.
    QList<QueryMenuVC::Entry> menu;
    QList<int> menuSections;

    // The card queries with a filter in the navigation bar.
    enum class CardQuery { Orders, Trades, ConditionOrders };
    // The filter's choices, the "all" item first. Empty hook: all, buy, sell. An empty
    // list: the screen shows no filter and every row.
    std::function<SelectItems(const M3Trade_SelectItemsUtil& items, CardQuery query)> filterItems;
    // Whether a cached row passes the choice (never called for the "all" key). Empty hook:
    // the choice equals the row's buy/sell code read as a number.
    std::function<bool(const Record& row, const QString& choice, CardQuery query)> filterPasses;

    // Holding summary shortcuts to the order pages (buy: true). A refusal is the string
    // key of the alert shown instead (nothing is stored or posted); null: allowed.
    std::function<QString(bool buy)> shortcutRefusal;
    // The main frame's page a shortcut asks for ("buyOrSellFromHolding"); empty: buy 0, sell 1.
    std::function<int(bool buy)> shortcutPage;
    // Whether a shortcut's change-page notice carries the hand-off as its object (a frame
    // reads a notice without one as page 0). Empty: both do.
    std::function<bool(bool buy)> shortcutNoticeCarriesHandOff;

    // The holding summary's age filter: the item table of its choices (each key an age,
    // "historyOrToday" read as a number), shown under a funnel with the "all" item first
    // and applied to the last reply without a request. Empty: no filter.
    QString holdingAgeItems;

    // The holding detail shows every holding on the full card, the date area included.
    bool detailOneCard = false;
    // How the holding detail writes a holding's figures. Row: the price read through single
    // precision with two decimals, quantities in their shortest decimal form (5, 5.5), the
    // margin grouped, the hold date as received. Card: the price read as a double with two
    // decimals, the margin the same way and ungrouped, quantities as received, and an empty
    // hold date or date "--".
    enum class DetailFigures { Row, Card };
    DetailFigures detailFigures = DetailFigures::Row;
    // The detail's date area is the remaining days alone, as received ("--" when empty):
    // the module's holdings carry no deadline.
    bool detailRemainDayOnly = false;

    // The cards of the order, trade and condition-order queries show side and kind: this
    // reads a row's kind ("1" open, "2" close) from its "orderType" text, and the card shows
    // "buy_contract" ... "sell_transfer" (an unknown pair leaves the picture as it was).
    // Empty: "buy_query" or "sell_query" by side.
    std::function<QString(const CardRow& row)> cardKind;
    // A trade's transfer price that reads as zero shows "--" (a contract deal has none).
    bool zeroTransferPriceDash = false;

    // The query screens' title keys: this prefix and the screen's name ("FirmInfo").
    QString titlePrefix = QStringLiteral("Timebargain_");
    static QString titleKey(const M3QueryHooks* hooks, const QString& name)
    {
        return (hooks ? hooks->titlePrefix : QStringLiteral("Timebargain_")) + name;
    }

    // A figure that a module's own reply record adds to a screen: the element it reads,
    // its display (and caption) key, the figure it follows and how its text is written.
    struct ExtraFigure {
        // Amount: grouped with two decimals; Percent: two decimals and "%", not scaled (both
        // read an absent element as 0, as funds figures do); Money: two decimals, ungrouped;
        // Text: as received. Money and Text show "--" for an absent element.
        enum class Form { Amount, Percent, Money, Text };
        QString element, key, after;
        Form form = Form::Amount;
    };
    // The funds screen's figures and both trade cards' fields beyond the template's.
    QList<ExtraFigure> firmFigures;
    QList<ExtraFigure> tradeFigures;
};

} // namespace qorv
