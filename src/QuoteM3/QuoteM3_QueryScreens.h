#pragma once
// The quote M3 module's query screens: each the quote template's role under the module's
// profile, named as the module names it. The list cells carry the module's names as their
// reuse identifiers ("Quote_OrderQueryShortCell"...). The M3 differences (the funds row's
// own firm line and lines, no cap on the risk rate, holding details filtered on the server
// with one panel per holding, deal pages into the memory's cache) come in through the
// profile (QuoteM3_Profile.cpp).
#include "QuoteM3/QuoteM3_Profile.h"
#include "QuoteTemplate/Queries/QuoteTrade_HoldingDetailsQueryVC.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"
#include "QuoteTemplate/QuoteTrade_SearchViewController.h"
#include "TradeKit/FilterPopup.h"

namespace qorv {

class Query_EnquiryViewController : public QuoteTrade_EnquiryViewController {
    Q_OBJECT
public:
    explicit Query_EnquiryViewController(QWidget* parent = nullptr)
        : QuoteTrade_EnquiryViewController(quoteM3Profile(), parent)
    {
    }
};

class Quote_SearchViewController : public QuoteTrade_SearchViewController {
    Q_OBJECT
public:
    explicit Quote_SearchViewController(QWidget* parent = nullptr) : QuoteTrade_SearchViewController(quoteM3Profile(), parent) {}
};

class Quote_QueryCommodityVC : public QuoteTrade_QueryCommodityVC {
    Q_OBJECT
public:
    explicit Quote_QueryCommodityVC(QWidget* parent = nullptr) : QuoteTrade_QueryCommodityVC(quoteM3Profile(), parent) {}
};

class Quote_FirmInfoVC : public QuoteTrade_FirmInfoVC {
    Q_OBJECT
public:
    explicit Quote_FirmInfoVC(QWidget* parent = nullptr) : QuoteTrade_FirmInfoVC(quoteM3Profile(), parent) {}
};

class Quote_HoldingQueryVC : public QuoteTrade_HoldingQueryVC {
    Q_OBJECT
public:
    explicit Quote_HoldingQueryVC(QWidget* parent = nullptr) : QuoteTrade_HoldingQueryVC(quoteM3Profile(), parent) {}
};

class Quote_HoldingTableviewCell : public QuoteTrade_HoldingTableviewCell {
    Q_OBJECT
public:
    explicit Quote_HoldingTableviewCell(QWidget* parent = nullptr) : QuoteTrade_HoldingTableviewCell(quoteM3Profile(), parent) {}
};

class Quote_HoldingDetailsQueryVC : public QuoteTrade_HoldingDetailsQueryVC {
    Q_OBJECT
public:
    explicit Quote_HoldingDetailsQueryVC(QWidget* parent = nullptr)
        : QuoteTrade_HoldingDetailsQueryVC(quoteM3Profile(), parent)
    {
    }
};

class Quote_OrderQueryVC : public QuoteTrade_OrderQueryVC {
    Q_OBJECT
public:
    explicit Quote_OrderQueryVC(QWidget* parent = nullptr) : QuoteTrade_OrderQueryVC(quoteM3Profile(), parent) {}
};

class Quote_TradeQueryVC : public QuoteTrade_TradeQueryVC {
    Q_OBJECT
public:
    explicit Quote_TradeQueryVC(QWidget* parent = nullptr) : QuoteTrade_TradeQueryVC(quoteM3Profile(), parent) {}
};

// The drop-down list of the side filters, as the trade templates have it.
using Quote_SetViewTool = FilterPopup;

} // namespace qorv
