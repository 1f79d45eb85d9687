#pragma once
// The quote M3 module's order screens: each the quote template's role under the module's
// profile, named as the module names it. The M3 differences (whole holdings lists in the
// server's order, the stop references by price step, no validity, the detail panel's
// per-order results, the quick screen's holdings of its commodity) come in through the
// profile (QuoteM3_Profile.cpp).
#include "QuoteM3/QuoteM3_Profile.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_HoldingCell.h"
#include "QuoteTemplate/Orders/QuoteTrade_OneOrderViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderCancelVC.h"
#include "QuoteTemplate/Orders/QuoteTrade_SJJC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_StopPanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZDPC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZJJC_ViewController.h"

namespace qorv {

class Quote_SJJC_ViewController : public QuoteTrade_SJJC_ViewController {
    Q_OBJECT
public:
    explicit Quote_SJJC_ViewController(QWidget* parent = nullptr) : QuoteTrade_SJJC_ViewController(quoteM3Profile(), parent) {}
};

class Quote_SJJC_OrderCell : public QuoteTrade_SJJC_OrderCell {
    Q_OBJECT
public:
    explicit Quote_SJJC_OrderCell(QWidget* parent = nullptr) : QuoteTrade_SJJC_OrderCell(quoteM3Profile(), parent) {}
};

// The profit-and-loss row of a holding on the market-open tab.
class Quote_SJJC_HoldingCell : public QuoteTrade_HoldingCell {
    Q_OBJECT
public:
    explicit Quote_SJJC_HoldingCell(QWidget* parent = nullptr)
        : QuoteTrade_HoldingCell(quoteM3Profile(), QStringLiteral("Quote_SJJC_HoldingCell"), parent)
    {
    }
};

// The close panel of a holding detail (by its holding number).
class Quote_SJPC_OrderView : public QuoteTrade_ClosePanel {
    Q_OBJECT
public:
    explicit Quote_SJPC_OrderView(const QuoteTrade_HoldingDetailsInfo& detail, QWidget* parent = nullptr)
        : QuoteTrade_ClosePanel(quoteM3Profile(), Strategy::detail(quoteM3Profile(), detail), parent)
    {
    }
};

// The close panel of a holdings-summary row (by commodity and side).
class Quote_SJPC_HoldingOrderView : public QuoteTrade_ClosePanel {
    Q_OBJECT
public:
    explicit Quote_SJPC_HoldingOrderView(const QuoteTrade_HoldingInfo& row, QWidget* parent = nullptr)
        : QuoteTrade_ClosePanel(quoteM3Profile(), Strategy::summary(quoteM3Profile(), row), parent)
    {
    }
};

class Quote_ZJJC_ViewController : public QuoteTrade_ZJJC_ViewController {
    Q_OBJECT
public:
    explicit Quote_ZJJC_ViewController(QWidget* parent = nullptr) : QuoteTrade_ZJJC_ViewController(quoteM3Profile(), parent) {}
};

class Quote_ZJJC_OrderCell : public QuoteTrade_ZJJC_OrderCell {
    Q_OBJECT
public:
    explicit Quote_ZJJC_OrderCell(QWidget* parent = nullptr) : QuoteTrade_ZJJC_OrderCell(quoteM3Profile(), parent) {}
};

class Quote_ZDPC_ViewController : public QuoteTrade_ZDPC_ViewController {
    Q_OBJECT
public:
    explicit Quote_ZDPC_ViewController(QWidget* parent = nullptr) : QuoteTrade_ZDPC_ViewController(quoteM3Profile(), parent) {}
};

class Quote_ZDPC_HoldingCell : public QuoteTrade_ZDPC_HoldingCell {
    Q_OBJECT
public:
    explicit Quote_ZDPC_HoldingCell(QWidget* parent = nullptr) : QuoteTrade_ZDPC_HoldingCell(quoteM3Profile(), parent) {}
};

// The stop-loss and take-profit panel of a holding detail.
class Quote_ZDPC_OrderView : public QuoteTrade_StopPanel {
    Q_OBJECT
public:
    explicit Quote_ZDPC_OrderView(QWidget* parent = nullptr) : QuoteTrade_StopPanel(quoteM3Profile(), parent) {}
};

class Quote_OrderCancelVC : public QuoteTrade_OrderCancelVC {
    Q_OBJECT
public:
    explicit Quote_OrderCancelVC(QWidget* parent = nullptr) : QuoteTrade_OrderCancelVC(quoteM3Profile(), parent) {}
};

class Quote_OrderCancelCell : public QuoteTrade_OrderCancelCell {
    Q_OBJECT
public:
    explicit Quote_OrderCancelCell(QWidget* parent = nullptr) : QuoteTrade_OrderCancelCell(quoteM3Profile(), parent) {}
};

class Quote_OneOrderViewController : public QuoteTrade_OneOrderViewController {
    Q_OBJECT
public:
    explicit Quote_OneOrderViewController(QWidget* parent = nullptr)
        : QuoteTrade_OneOrderViewController(quoteM3Profile(), parent)
    {
    }
};

} // namespace qorv
