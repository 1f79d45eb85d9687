#pragma once
// React's trading and query screens: each the quote template's role under react's profile,
// named as the module names it. React's differences come in through the profile's hooks
// (ReactM6_TradingRules.h); the market-open and limit-open pages are built and registered
// though no tab of the frame shows them.
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_HoldingCell.h"
#include "QuoteTemplate/Orders/QuoteTrade_OneOrderViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderCancelVC.h"
#include "QuoteTemplate/Orders/QuoteTrade_SJJC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_StopPanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZDPC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZJJC_ViewController.h"
#include "QuoteTemplate/Queries/QuoteTrade_HoldingDetailsQueryVC.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"
#include "QuoteTemplate/QuoteTrade_SearchViewController.h"
#include "ReactM6/ReactM6_Profile.h"

namespace qorv {

// ---- order entry
class ReactM6_SJJC_ViewController : public QuoteTrade_SJJC_ViewController {
    Q_OBJECT
public:
    explicit ReactM6_SJJC_ViewController(QWidget* parent = nullptr)
        : QuoteTrade_SJJC_ViewController(reactM6Profile(), parent)
    {
    }
};

class ReactM6_SJJC_OrderCell : public QuoteTrade_SJJC_OrderCell {
    Q_OBJECT
public:
    explicit ReactM6_SJJC_OrderCell(QWidget* parent = nullptr) : QuoteTrade_SJJC_OrderCell(reactM6Profile(), parent) {}
};

class ReactM6_SJJC_HoldingCell : public QuoteTrade_HoldingCell {
    Q_OBJECT
public:
    explicit ReactM6_SJJC_HoldingCell(QWidget* parent = nullptr)
        : QuoteTrade_HoldingCell(reactM6Profile(), QStringLiteral("ReactM6_SJJC_HoldingCell"), parent)
    {
    }
};

// The close panel of a holding detail (by its holding number).
class ReactM6_SJPC_OrderView : public QuoteTrade_ClosePanel {
    Q_OBJECT
public:
    explicit ReactM6_SJPC_OrderView(const QuoteTrade_HoldingDetailsInfo& detail, QWidget* parent = nullptr)
        : QuoteTrade_ClosePanel(reactM6Profile(), Strategy::detail(reactM6Profile(), detail), parent)
    {
    }
};

// The close panel of a holdings-summary row (by commodity and side).
class ReactM6_SJPC_HoldingOrderView : public QuoteTrade_ClosePanel {
    Q_OBJECT
public:
    explicit ReactM6_SJPC_HoldingOrderView(const QuoteTrade_HoldingInfo& row, QWidget* parent = nullptr)
        : QuoteTrade_ClosePanel(reactM6Profile(), Strategy::summary(reactM6Profile(), row), parent)
    {
    }
};

class ReactM6_ZJJC_ViewController : public QuoteTrade_ZJJC_ViewController {
    Q_OBJECT
public:
    explicit ReactM6_ZJJC_ViewController(QWidget* parent = nullptr)
        : QuoteTrade_ZJJC_ViewController(reactM6Profile(), parent)
    {
    }
};

class ReactM6_ZJJC_OrderCell : public QuoteTrade_ZJJC_OrderCell {
    Q_OBJECT
public:
    explicit ReactM6_ZJJC_OrderCell(QWidget* parent = nullptr) : QuoteTrade_ZJJC_OrderCell(reactM6Profile(), parent) {}
};

// The stop-loss and take-profit panel of a holding detail.
class ReactM6_ZDPC_OrderView : public QuoteTrade_StopPanel {
    Q_OBJECT
public:
    explicit ReactM6_ZDPC_OrderView(QWidget* parent = nullptr) : QuoteTrade_StopPanel(reactM6Profile(), parent) {}
};

class ReactM6_ZDPC_ViewController : public QuoteTrade_ZDPC_ViewController {
    Q_OBJECT
public:
    explicit ReactM6_ZDPC_ViewController(QWidget* parent = nullptr)
        : QuoteTrade_ZDPC_ViewController(reactM6Profile(), parent)
    {
    }
};

class ReactM6_ZDPC_HoldingCell : public QuoteTrade_ZDPC_HoldingCell {
    Q_OBJECT
public:
    explicit ReactM6_ZDPC_HoldingCell(QWidget* parent = nullptr) : QuoteTrade_ZDPC_HoldingCell(reactM6Profile(), parent) {}
};

class ReactM6_OrderCancelVC : public QuoteTrade_OrderCancelVC {
    Q_OBJECT
public:
    explicit ReactM6_OrderCancelVC(QWidget* parent = nullptr) : QuoteTrade_OrderCancelVC(reactM6Profile(), parent) {}
};

class ReactM6_OrderCancelCell : public QuoteTrade_OrderCancelCell {
    Q_OBJECT
public:
    explicit ReactM6_OrderCancelCell(QWidget* parent = nullptr) : QuoteTrade_OrderCancelCell(reactM6Profile(), parent) {}
};

class ReactM6_OneOrderViewController : public QuoteTrade_OneOrderViewController {
    Q_OBJECT
public:
    explicit ReactM6_OneOrderViewController(QWidget* parent = nullptr)
        : QuoteTrade_OneOrderViewController(reactM6Profile(), parent)
    {
    }
};

// ---- queries
class ReactM6_EnquiryViewController : public QuoteTrade_EnquiryViewController {
    Q_OBJECT
public:
    explicit ReactM6_EnquiryViewController(QWidget* parent = nullptr)
        : QuoteTrade_EnquiryViewController(reactM6Profile(), parent)
    {
    }
};

class ReactM6_FirmInfoVC : public QuoteTrade_FirmInfoVC {
    Q_OBJECT
public:
    explicit ReactM6_FirmInfoVC(QWidget* parent = nullptr) : QuoteTrade_FirmInfoVC(reactM6Profile(), parent) {}
};

class ReactM6_HoldingQueryVC : public QuoteTrade_HoldingQueryVC {
    Q_OBJECT
public:
    explicit ReactM6_HoldingQueryVC(QWidget* parent = nullptr) : QuoteTrade_HoldingQueryVC(reactM6Profile(), parent) {}
};

class ReactM6_HoldingTableviewCell : public QuoteTrade_HoldingTableviewCell {
    Q_OBJECT
public:
    explicit ReactM6_HoldingTableviewCell(QWidget* parent = nullptr)
        : QuoteTrade_HoldingTableviewCell(reactM6Profile(), parent)
    {
    }
};

class ReactM6_OrderQueryVC : public QuoteTrade_OrderQueryVC {
    Q_OBJECT
public:
    explicit ReactM6_OrderQueryVC(QWidget* parent = nullptr) : QuoteTrade_OrderQueryVC(reactM6Profile(), parent) {}
};

class ReactM6_TradeQueryVC : public QuoteTrade_TradeQueryVC {
    Q_OBJECT
public:
    explicit ReactM6_TradeQueryVC(QWidget* parent = nullptr) : QuoteTrade_TradeQueryVC(reactM6Profile(), parent) {}
};

class ReactM6_QueryCommodityVC : public QuoteTrade_QueryCommodityVC {
    Q_OBJECT
public:
    explicit ReactM6_QueryCommodityVC(QWidget* parent = nullptr)
        : QuoteTrade_QueryCommodityVC(reactM6Profile(), parent)
    {
    }
};

class ReactM6_HoldingDetailsQueryVC : public QuoteTrade_HoldingDetailsQueryVC {
    Q_OBJECT
public:
    explicit ReactM6_HoldingDetailsQueryVC(QWidget* parent = nullptr)
        : QuoteTrade_HoldingDetailsQueryVC(reactM6Profile(), parent)
    {
        setPlaceholder(QStringLiteral("请选择商品"));
    }
};

class ReactM6_SearchViewController : public QuoteTrade_SearchViewController {
    Q_OBJECT
public:
    explicit ReactM6_SearchViewController(QWidget* parent = nullptr)
        : QuoteTrade_SearchViewController(reactM6Profile(), parent)
    {
    }
};

} // namespace qorv
