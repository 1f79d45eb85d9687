/*
 * Turns a typed order, a server answer or a quote into a decision, a request, a text or a colour,
 * for buy and sell alike. One ticket serves three steps: it is checked, shown on the confirmation
 * card and written into the request, so all three must read the same fields. What differs by side
 * comes from a constant table, and what differs by module comes from the profile's hooks, with a
 * shared standard set when the profile brings none. Answers that arrive after their screen has
 * gone are told here too, through the module's alerts and its order notification. Nothing but
 * constants is kept between calls.
 */
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"

#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/DispatchQueue.h"
#include "platform/Format.h"
#include "platform/ui/Bundle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qorv {

using namespace IssueSaleColours;

// The two rows are built on first use and live until the program ends, so callers may keep the
// reference. They are filled by position: the values must follow the order of the struct's fields,
// and two neighbouring colours or keys put the wrong way round would still compile.
const IssueSaleSideTable& IssueSaleSideTable::of(IssueSaleSide side)
{
    static const IssueSaleSideTable buy{IssueSaleSide::Buy,
                                        QStringLiteral("1"),
                                        kUpRed,
                                        kQuickBuyRed,
                                        kUpRed,
                                        kUpRed,
                                        QStringLiteral("tradeBuyTrue"),
                                        QStringLiteral("tradeBuy"),
                                        QStringLiteral("buy"),
                                        QStringLiteral("buyPrice"),
                                        QStringLiteral("buyQuerty"),
                                        QStringLiteral("buyQuantity"),
                                        true,
                                        false,
                                        false,
                                        QStringLiteral("BuyOrderVC"),
                                        QStringLiteral("BuyOrderTableViewCell")};
    // The three flags are the reverse of the buy row's: the maximum is asked without a price, the
    // quantity is held to it, and it is asked again after an order.
    static const IssueSaleSideTable sell{IssueSaleSide::Sell,
                                         QStringLiteral("2"),
                                         kSellBlue,
                                         kSellBlue,
                                         kSellBlue,
                                         kSellBlue,
                                         QStringLiteral("tradeSellTrue"),
                                         QStringLiteral("tradeSell"),
                                         QStringLiteral("sell"),
                                         QStringLiteral("sellPrice"),
                                         QStringLiteral("sellQuerty"),
                                         QStringLiteral("sellQuantity"),
                                         false,
                                         true,
                                         true,
                                         QStringLiteral("SellOrderVC"),
                                         QStringLiteral("SellOrderTableviewCell")};
    return side == IssueSaleSide::Buy ? buy : sell;
}

// One constant object, made once and shared by the profiles that bring no hooks of their own.
// Hooks not set here stay empty, so their callers test them before calling.
std::shared_ptr<const IssueSaleOrderHooks> IssueSaleOrderHooks::standard()
{
    static const auto hooks = [] {
        auto h = std::make_shared<IssueSaleOrderHooks>();
        h->change = [](const IssueSale_CommodityDataInfo& row, double prevClear) {
            // A last price that did not read gives no change (NaN shows "--").
            const double last = row.lastValue().value();
            // With a previous clearing price of 10, a last price of 10.5 gives 0.5. A last price
            // of 0 gives 0 rather than a fall of 10. The comparison of last with itself fails only
            // for NaN, which is passed on so that changeCell can show it as unknown.
            return last > 0 ? last - prevClear : (last == last ? 0.0 : last);
        };
        h->textKey = [](const QString& key) { return key; };
        h->hidesHoldingButtons = [](const QString& status) { return status == QLatin1String("1"); };
        // The sell list offers every held commodity the day knows, whatever its state: a
        // suspended commodity's holding may still be chosen to sell.
        h->sellListKeeps = nullptr;
        return std::shared_ptr<const IssueSaleOrderHooks>(h);
    }();
    return hooks;
}

// The reference points into the hooks themselves and copies nothing, so it must not be used after
// the profile's own hooks are gone.
const IssueSaleOrderHooks& IssueSaleOrderHooks::of(const IssueSaleProfile& profile)
{
    return profile.orderHooks ? *profile.orderHooks : *standard();
}

void IssueSaleOrderRules::announceOrderChange(const IssueSaleProfile& profile, QObject* poster)
{
    // Module and name are copied first because the worker's task may run after the caller's
    // profile has gone.
    const ModuleProfile module = profile.module;
    const QString name = profile.notificationName("broadcast_order_status");
    if (!IssueSaleOrderHooks::of(profile).postsOrderStatusFromWorker) {
        ModuleNotifications::post(module, name, poster);
        return;
    }
    DispatchQueue::global().async([module, name, poster] { ModuleNotifications::post(module, name, poster); });
}

// Three outcomes are tried in a fixed order: failed exchange, refusal, success. The error comes
// first because code and reply carry no answer when the exchange failed. Each outcome ends in one
// message, and a success also announces the order change.
void IssueSaleOrderRules::tellWithoutScreen(const IssueSaleProfile& profile, const QString& sender,
                                            const QorvError* error, const ResponseVO* reply, qint64 code,
                                            const QString& refusal, const QString& successText)
{
    const IssueSale_ProcessErrorTool tool(profile);
    if (error) {
        const QString text = LostAnswer::text(*error, profile.module);
        QORV_LOG_ERROR("%@ occur error=%@", sender, text);
        // Nothing is left to forget: the form went with what the trader typed.
        if (LostAnswer::isLost(*error))
            LostAnswer::postRequery(profile.module, profile.notificationName("broadcast_order_status"), nullptr)();
        tool.processNSError(AlertCause::outcome(), error, text);
        return;
    }
    if (!profile.tradeReplyAccepted(code)) {
        QORV_LOG_ERROR("%@ occur error=%@", sender, refusal);
        tool.processErrorResponse(AlertCause::outcome(), reply, code, refusal);
        return;
    }
    // Announced before the message is shown, with no poster to name because the screen is gone.
    announceOrderChange(profile, nullptr);
    tool.processMessage(AlertCause::outcome(), successText);
}

void IssueSaleOrderRules::tellOrderWithoutScreen(const IssueSaleProfile& profile, const QString& sender,
                                                 const QorvError* error, const IssueSale_OrderSubmitResponseVO* reply,
                                                 const QString& successText)
{
    if (error || !reply) {
        tellWithoutScreen(profile, sender, error, nullptr, 0, {}, successText);
        return;
    }
    // A reply without a result part is passed on as code 0 with an empty refusal text, and the
    // profile's acceptance rule decides on it like on any other code.
    const auto& result = reply->result;
    tellWithoutScreen(profile, sender, nullptr, reply, result ? result->retCode() : 0,
                      result ? result->retMessage : QString(), successText);
}

bool IssueSaleOrderRules::showsQuotation(const IssueSaleOrderHooks& hooks, const IssueSale_CommodityQueryInfo& commodity)
{
    return !hooks.showsQuotation || hooks.showsQuotation(commodity);
}

// Typed "5" becomes "6" when the maximum is "8" or "--", and stays "5" when it is "5". Typed "9"
// over a maximum of "5" stays "9": the step never lowers a quantity. An empty field with a maximum
// of "0" becomes "0".
QString IssueSaleOrderRules::plusQuantity(const QString& typed, const QString& maximum)
{
    qint64 q = 0;
    if (!typed.trimmed().isEmpty()) {
        // Only a whole number steps up, read from its digits; the largest one stays.
        const Figure n = Figure::read(typed);
        // The largest 64-bit number is turned back here because adding one to it below would
        // overflow.
        if (!n.isWhole() || *n.whole() == std::numeric_limits<qint64>::max()) return typed;
        q = *n.whole();
    }
    const std::optional<qint64> most = Figure::readSent(maximum).whole();
    return QString::number(!most || *most > q ? q + 1 : q);
}

// The order of the checks decides which message the trader sees when several fail: commodity,
// price, price step, quantity, then the amount available. Later checks rely on earlier ones, as
// the price is converted only after it has been found to be a number.
QString IssueSaleOrderRules::firstFailure(Screen screen, IssueSaleSide side, const IssueSaleOrderTicket& ticket,
                                          const IssueSale_CommodityQueryInfo* info)
{
    static const QString priceError = QStringLiteral("tfPriceIsError");
    static const QString quantityNil = QStringLiteral("tfQuantityIsNil");
    if (screen == Screen::Form && ticket.commodityText.isEmpty()) return QStringLiteral("searchGuide");
    if (!TradeValidatorRules::isDoubleValue(ticket.price)) return priceError;
    const double price = AmountFormat::readNumber(ticket.price);
    // A limit or tick that did not read bounds nothing here: the server holds the order to
    // the limits it knows.
    const double down = info ? info->spreadDownValue().valueOr(-qInf()) : 0.0;
    // An upper limit that did not read becomes infinity, and a lower one minus infinity, so the
    // comparison below lets the price through. With limits 9 and 11, a price of 11 passes and 11.5
    // fails.
    const double up = info ? info->spreadUpValue().valueOr(qInf()) : 0.0;
    if (price < down || price > up) return priceError;
    if (!TradeValidatorRules::canFirstNumberTimesSecondNumber(price, info ? info->spreadValue().value() : 0.0))
        return QStringLiteral("tfPriceIsErrorWithSpread");
    // No value means the text is not a number as a whole, and it gets the same message as zero or
    // a negative quantity.
    const std::optional<double> quantity = AmountFormat::typedNumber(ticket.quantity);
    if (!quantity || *quantity <= 0) return quantityNil;
    // This counts characters, not size: "999999999" has nine and passes, "1000000000" has ten and
    // fails. A decimal point or a blank counts as well.
    if (screen == Screen::Form && ticket.quantity.size() >= 10) return QStringLiteral("tfQuantityIsDaYu9");
    const Figure available = Figure::readSent(ticket.available);
    if (IssueSaleSideTable::of(side).boundByAvailable && Figure::read(ticket.quantity).isAbove(available))
        return QStringLiteral("stockNotEnough");
    return QString();
}

// The commodity comes from the argument, not from the ticket's text field. The hook runs last, so
// it finds the shared fields filled and can add to them.
void IssueSaleOrderRules::fillOrderRequest(IssueSale_OrderSubmitRequestVO& request, const IssueSaleOrderHooks& hooks,
                                           IssueSaleSide side, const QString& traderID, const QString& sessionID,
                                           const QString& commodityID, const IssueSaleOrderTicket& ticket)
{
    request.userID = traderID;
    request.sessionID = sessionID;
    request.commodityID = commodityID;
    request.buySell = IssueSaleSideTable::of(side).sign;
    request.price = ticket.price;
    request.quantity = ticket.quantity;
    if (hooks.orderElements) hooks.orderElements(request, ticket);
}

UtilTradeOrderAlertViewController* IssueSaleOrderRules::confirmation(const Bundle& bundle,
                                                                    const IssueSaleOrderHooks& hooks,
                                                                    IssueSaleSide side, const QString& name,
                                                                    const QString& code,
                                                                    const IssueSaleOrderTicket& ticket,
                                                                    std::function<void()> confirm)
{
    // Each key passes through the module's textKey hook before the bundle looks it up, so a module
    // can reword the card without its own copy of this function.
    const auto text = [&](const char* key) {
        const QString k = QLatin1String(key);
        return bundle.localizedString(hooks.textKey ? hooks.textKey(k) : k);
    };
    const IssueSaleSideTable& s = IssueSaleSideTable::of(side);
    const UtilAlertDemoList rows{
        {text("oneOrder_name"), name},
        {text("oneOrder_code"), code},
        {text("oneOrder_quantity"), ticket.quantity},
        // What the trader confirms is what the server receives.
        {text("oneOrder_price"), AmountFormat::confirmedPrice(ticket.price.trimmed())},
    };
    // The temporary byte arrays last until the end of this statement, and text has made its own
    // string from them by then.
    IssueSaleConfirmLook look{text(s.confirmTitleKey.toLatin1().constData()), s.confirmColour,
                              text(s.confirmButtonKey.toLatin1().constData())};
    // The hook replaces the whole look, so it has to fill title, colour and button text, already
    // in the wording to be shown: they are not looked up in the bundle afterwards.
    if (hooks.confirmLook) look = hooks.confirmLook(side, ticket.orderType);
    return UtilTradeOrderAlertViewController::withTwoDemoMutableArray(look.title, rows, text("cancelButtonTitile"), {},
                                                                     look.confirmTitle, look.colour, std::move(confirm));
}

QColor IssueSaleOrderRules::priceColour(double value, double prevClear)
{
    // Zero stands for no price yet, so it is grey instead of a fall. Against 10, a value of 10.2
    // is red and 9.8 is green.
    if (value == 0 || value == prevClear) return kLevelGrey;
    return value > prevClear ? kUpRed : kDownGreen;
}

// When both limits equal the previous clearing price, this one is red and the lower one green,
// because only this comparison includes equality.
QColor IssueSaleOrderRules::upperLimitColour(double spreadUp, double prevClear)
{
    return spreadUp >= prevClear ? kUpRed : kDownGreen;
}

QColor IssueSaleOrderRules::lowerLimitColour(double spreadDown, double prevClear)
{
    return spreadDown > prevClear ? kUpRed : kDownGreen;
}

// With flooring, a limit of -1 at two decimals shows "0.00"; without it, "-1.00".
QString IssueSaleOrderRules::limitText(double limit, int decimals, bool floorAtZero)
{
    return fixedDecimals(floorAtZero && limit <= 0 ? 0.0 : limit, decimals);
}

QString IssueSaleOrderRules::levelPrice(const QString& text)
{
    // Depth prices keep two decimals whatever the module's own price decimals are.
    const double value = AmountFormat::readNumber(text);
    return value == 0 ? QStringLiteral("--") : fixedDecimals(value, 2);
}

QString IssueSaleOrderRules::levelQuantity(const QString& text)
{
    // The text is shown as it was sent, only trimmed, so no digit is lost to a conversion.
    return AmountFormat::readsAsNonZero(text) ? text.trimmed() : QStringLiteral("--");
}

QString IssueSaleOrderRules::summaryValue(double value, int decimals)
{
    return value == 0 ? QStringLiteral("--") : fixedDecimals(value, decimals);
}

// A last price of 10.5 against 10 with a change of 0.5 gives "0.50", "5.00%" and red. The change
// is taken as given, while percent and colour are worked out from the two prices.
IssueSaleOrderRules::ChangeCell IssueSaleOrderRules::changeCell(double last, double prevClear, double change,
                                                                int decimals)
{
    ChangeCell cell;
    // This has to come first: NaN fails every comparison further down and would end up with a
    // colour that tells of a fall.
    if (!std::isfinite(last) || !std::isfinite(prevClear) || !std::isfinite(change)) {
        cell.value = cell.percent = QStringLiteral("--");
        cell.colour = kLevelGrey;
        return cell;
    }
    cell.value = summaryValue(change, decimals);
    cell.percent = QStringLiteral("--");
    // A zero divisor shows "--", never "inf%".
    const double percent = prevClear != 0 ? (last - prevClear) / prevClear * 100 : 0.0;
    // A last price of 0 means no trade, which would otherwise read as "-100.00%".
    if (prevClear != 0 && last != 0 && percent != 0)
        cell.percent = fixedDecimals(percent, 2) + QLatin1Char('%');
    // An unchanged price is a real result, so the "--" that zero received above is overwritten.
    // When both prices are 0 there is nothing to report and the dashes stay.
    if (last == prevClear && last != 0) {
        cell.value = fixedDecimals(0.0, decimals);
        cell.percent = QStringLiteral("0.00%");
    }
    cell.colour = last == 0 || last == prevClear ? kLevelGrey : (last > prevClear ? kUpRed : kDownGreen);
    return cell;
}

IssueSaleOrderRules::HoldingTexts IssueSaleOrderRules::holdingTexts(const IssueSale_FormatColItemInfoTool& format,
                                                                    const IssueSale_HoldingInfo& h)
{
    HoldingTexts t;
    t.commodityID = format.getFormatResult(h.commodityID, 1);
    // A held quantity that does not read is unknown, not 0 (its row is kept for it); so is
    // what can be sold when any quantity it is computed from did not read.
    t.holding = format.getFormatResult(h.holdingQuertyValue(), 12);
    // Held 10, with 3 in sell orders and 2 limited, leaves 5. If the deductions exceed the
    // holding, the next line shows 0. It tests known() before reading the value, so an unknown
    // result stays unknown and is not turned into 0.
    const Figure free = h.holdingQuertyValue() - h.sellHoldingQuertyValue() - h.limitQuertyValue();
    t.free = format.getFormatResult(free.known() && free.value() < 0 ? Figure::of(0) : free, 12);
    t.holdPrice = format.getFormatResult(h.holdPriceValue(), 8);
    t.marketValue = format.getFormatResult(h.mvValue(), 8);
    t.profit = format.getFormatResult(h.holdFundValue(), 8);
    // Unknown figures are sorted out before the zero test, so "--" means not known, while "0.00%"
    // also covers a cost of zero, which cannot be divided by.
    const Figure cost = h.holdPriceValue(), profit = h.holdFundValue();
    if (!cost.known() || !profit.known()) t.profitRatio = QStringLiteral("--");
    else t.profitRatio = cost.isZero() ? QStringLiteral("0.00%")
                                       : qorv::format(QStringLiteral("%.2f%%"), profit.value() / cost.value() * 100);
    // A profit that did not read counts as 0 for the colour alone and comes out grey. Losses use
    // their own green, not the one for falling prices.
    const double sign = profit.valueOr(0.0);
    t.profitColour = sign < 0 ? kLossGreen : (sign > 0 ? kUpRed : kLevelGrey);
    return t;
}

} // namespace qorv
