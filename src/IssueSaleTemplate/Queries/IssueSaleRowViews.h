#pragma once
// How a generation's trade rows show: the holding cards and their totals, the holding row
// of the order pages, holding details, deals, orders and the cancel cards. The template's
// screens read them here, so a generation whose rows carry other elements (the M3 server's
// holdings are sold and sellable quantities, margin, floating profit and market value)
// shows them through the same screens. Each member is a plain function a test calls
// without a widget.
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"

#include <functional>
#include <memory>

namespace qorv {

struct IssueSaleRowViews {
    using Format = IssueSale_FormatColItemInfoTool;
    using Names = IssueSaleQueryCells::NameLookup;
    using Details = QList<std::shared_ptr<const IssueSale_HoldingDetailsInfo>>;

    // The holding card's outlets in order, its height and its fill.
    QStringList holdingOutlets;
    qreal holdingCardHeight = 180;
    std::function<IssueSaleCellFill(const IssueSale_HoldingInfo&, const Format&, const Names&)> holding;
    std::function<IssueSaleQueryCells::HoldingTotals(const RowTable<IssueSale_HoldingInfo>&, const Format&)> holdingTotals;
    // The quantity the holdings page hands to the sell page, as the text it carries.
    std::function<QString(const IssueSale_HoldingInfo&, const Format&)> sellableText;
    // The order pages' holding row.
    std::function<IssueSaleOrderRules::HoldingTexts(const Format&, const IssueSale_HoldingInfo&)> holdingRow;
    QStringList detailsOutlets;
    std::function<IssueSaleCellFill(const IssueSale_HoldingDetailsInfo&, const Format&)> holdingDetails;
    // Which received holding details are listed, in the order shown.
    std::function<Details(const Details&)> arrangeDetails;
    std::function<IssueSaleCellFill(const IssueSale_TradeInfo&, const Format&, const Names&)> deal;
    // The deal card's captions of its two prices: the "price" the deal row carries (the
    // order's price in the M6 generation, the deal's own price in M3) and its
    // "transferPrice" (the deal price in M6, the price of the holding a sale transfers in
    // M3).
    QString dealPriceCaption = QStringLiteral("cell_price");
    QString dealTransferPriceCaption = QStringLiteral("cell_tradePrice");
    // The deal card's profit line, coloured by its sign: the sale income in the M6
    // generation; in M3 the transfer's profit or loss, which is no income and is captioned
    // as what it is.
    QString dealProfitKey = QStringLiteral("sellIncomeFund");
    QString dealProfitCaption = QStringLiteral("cell_sellIncomeFund");
    // The fee lines of the opened deal card; the M3 deal row carries no fees of that kind, so
    // its card has none rather than lines that can only say "--".
    QStringList dealFeeKeys{QStringLiteral("sellIncomeAddFund"), QStringLiteral("addHandFund"),
                            QStringLiteral("storageFund"), QStringLiteral("insuranceFund"),
                            QStringLiteral("collocationFund")};
    std::function<IssueSaleCellFill(const IssueSale_OrderInfo&, const Format&, const QHash<QString, QString>&)> orderQuery;
    std::function<IssueSaleCellFill(const IssueSale_OrderInfo&, const Format&)> orderCancel;
    // The order card's quantity alone, as the generation writes a plain quantity.
    std::function<QString(const IssueSale_OrderInfo&, const Format&)> orderQuantity;
    // Orders of this open type (OPT) show their quantity alone: a pick takes all it asks or
    // nothing, so no remainder stands beside it. Empty: every order shows quantity/remainder.
    QString quantityAloneOpenType;
    // The order card as the order query shows it: orderQuery, with the rule above.
    IssueSaleCellFill orderCard(const IssueSale_OrderInfo& row, const Format& format,
                                const QHash<QString, QString>& states) const;

    // The issue module's rows (the M6 generation).
    static std::shared_ptr<const IssueSaleRowViews> standard();
    // The M3 generation's rows: format types as that generation numbers them (its 6 to 12
    // are the standard 7 to 13), read through that numbering whatever table the module
    // formats its other screens with (the format handed in is not consulted).
    static std::shared_ptr<const IssueSaleRowViews> m3();
    // The profile's rows, else the standard ones.
    static const IssueSaleRowViews& of(const IssueSaleProfile& profile);
};

} // namespace qorv
