#pragma once
// The query menu's three screens of one record each, or of a plain list:
// - the commodity query: one commodity's trading parameters, starting with the one the
//   trader looked at last in this market (else the day's first); another is chosen in the
//   commodity search. A reply whose name differs from the day's table replaces the table's
//   record (the tables are published whole) and announces the change to the module;
// - the firm's funds: the trader and eighteen amounts, asked on opening and again on an
//   appearance after 21 whole seconds away or after a notification marked the screen;
// - the trade summary: one expandable card per commodity in reply order, the opened card
//   kept by position across refreshes.
#include "IssueSaleTemplate/Queries/IssueSale_ListQueryVC.h"

#include <optional>

namespace qorv {

// ---------------------------------------------------------------- the commodity query

class IssueSale_QueryCommodityVC : public IssueSale_QueryScreen {
    Q_OBJECT
public:
    using Info = IssueSale_CommodityQueryInfo;
    using Commodity = std::shared_ptr<const Info>;
    // A label's text for a commodity; nullopt leaves the label as it was.
    using LabelText = std::function<std::optional<QString>(const Info&, const IssueSale_FormatColItemInfoTool&,
                                                           const Bundle&)>;
    struct Label_ {
        QString outlet;
        QString captionKey;
        LabelText text;
    };
    struct Spec {
        QList<Label_> labels = standardLabels();
        // Whether a reply's changed name goes back to the day's table.
        bool writesNamesBack = true;
        QString guideName = QStringLiteral("FirstLoadCommodityView");
    };
    static QList<Label_> standardLabels();
    // The M3 generation's terms (quantities, commission and bill-fee kinds, its states);
    // moneyType: the format type of grouped amounts in the module's column formats (7 where
    // the issue module numbers them, 8 in the standard table).
    static QList<Label_> m3Labels(int moneyType = 7);
    // The labels with the price limits shown not below 0 (a limit not above 0 reads as 0), in
    // the module's format type of grouped amounts.
    static QList<Label_> withLimitsNotBelowZero(QList<Label_> labels, int moneyType);
    // The commodity to start with: the saved one when the day lists it, else the day's
    // first; none with an empty table.
    static Commodity startCommodity(const QString& savedID, const IssueSale_MemoryData::CommodityRows& rows,
                                    const IssueSale_MemoryData::CommodityDic& dic);

    IssueSale_QueryCommodityVC(IssueSaleProfile profile, Spec spec, IssueSale_QueryScreen::SearchOpener search = {},
                               QWidget* parent = nullptr);
    ~IssueSale_QueryCommodityVC() override;

    QString currentCommodityID() const { return currentCommodityID_; }
    Commodity commodityInfo() const { return commodityInfo_; }
    Label* label(const QString& outlet) const { return labels_.value(outlet); }
    QWidget* guideView() const { return guide_; }

    void sendRequet();
    void query() override { sendRequet(); }
    void searchCommodity();
    void chooseCommodity(const Commodity& commodity);
    void tapGuideView();
    // The reply's record into the day's tables when its name is new there.
    void upDateCommodityInfo(const Commodity& row);
    void refreshCommodityInfo();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const Spec spec_;
    const IssueSale_QueryScreen::SearchOpener search_;
    QString currentCommodityID_ = QStringLiteral("");
    Commodity commodityInfo_;
    QHash<QString, Label*> labels_;
    QList<Label*> captions_;
    QPointer<QWidget> guide_;
};

// ---------------------------------------------------------------- the firm's funds

class IssueSale_FirmInfoVC : public IssueSale_QueryScreen {
    Q_OBJECT
public:
    struct Amount {
        QString property;     // of the funds result; the label's name unless label names it
        QString captionKey;
        QString label;
        QString labelName() const { return label.isEmpty() ? property : label; }
    };
    struct Spec {
        QList<Amount> amounts = standardAmounts();
        // Properties whose label and caption hide while the amount is 0.
        QStringList hiddenAtZero;
        QStringList notifications{QStringLiteral("broadcast_order_status"), QStringLiteral("broadcast_trade"),
                                  QStringLiteral("broadcast_frim_status")};
        // Notifications of trade management, named as they are (no module prefix).
        QStringList hostNotifications;
        // Whether a notification queries at once (else it marks the next appearance).
        bool queriesAtOnce = false;
        // The format type of the amounts (two decimals with thousands).
        int moneyFormatType = 8;
        // The two lines above the amounts from the reply; unset: the session's trader ID
        // and name.
        std::function<void(const IssueSale_FirmInfoResponseResultVO&, const Bundle&, Label* idAndName, Label* category)> header;
        // The captions of those two lines (the trader, his name; the firm, its category).
        QString idCaptionKey = QStringLiteral("firm_traderID");
        QString secondCaptionKey = QStringLiteral("firm_traderName");
    };
    static QList<Amount> standardAmounts();
    // The M3 generation's amounts in the module's grouped money type, with the firm's line
    // and category from the reply.
    static Spec m3Spec(int moneyFormatType);
    // An amount's text: the element's text read as a number (0 when it is none), money format.
    static QString amountText(const QString& text, const IssueSale_FormatColItemInfoTool& format, int formatType = 8);

    IssueSale_FirmInfoVC(IssueSaleProfile profile, Spec spec, QWidget* parent = nullptr);

    void queryFirmInfo();
    void query() override { queryFirmInfo(); }
    Label* label(const QString& name) const { return labels_.value(name); }
    Label* caption(const QString& name) const { return captions_.value(name); }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void reloadFirmInfoWith(const IssueSale_FirmInfoResponseResultVO& result);

    const Spec spec_;
    QHash<QString, Label*> labels_, captions_;
    QStringList order_;
};

// ---------------------------------------------------------------- the trade summary

class IssueSale_TradeSumTradeVC : public IssueSale_QueryScreen {
    Q_OBJECT
public:
    struct Spec {
        QString titleKey = QStringLiteral("IssueM6_TradeSum");
        SuccessRule success = SuccessRule::NotNegative;
        // Notifications that query again (names under the module's prefix); none by default.
        QStringList notifications;
        // A transport failure leaves the empty view as it was (hidden before a first reply).
        bool failureKeepsEmptyView = false;
        // The pull-down control is attached again at each appearance.
        bool pullDownOnEachAppearance = false;
        // A closed card's height (the open one is 183).
        qreal shortHeight = 150;
    };
    using Rows = QList<std::shared_ptr<const IssueSale_TradeSumInfo>>;

    IssueSale_TradeSumTradeVC(IssueSaleProfile profile, Spec spec, QWidget* parent = nullptr);
    ~IssueSale_TradeSumTradeVC() override;

    const Rows& dataArray() const { return dataArray_; }
    ExpandableCardList* cardList() const { return cards_.get(); }
    void query() override;
    void quotationButtonClick(int section);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void showRows();

    const Spec spec_;
    Rows dataArray_;
    std::unique_ptr<ExpandableCardList> cards_;
};

} // namespace qorv
