#pragma once
// The trade tab's root once a trader is logged on: header (market logo and name, trader
// ID), the funds line, the QR row on M6 markets, one card per trade mode, the password
// and exit rows. It resumes a request left pending during the logon, offers binding once,
// and its exit logs every trader off and puts the logon screen back.
#include "FrameworkInterface/HandOffRecords.h"
#include "HttpTrade/HttpTrade.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCards.h"
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "YR_TradeManager/Utils/TradeManager_FundItemVO.h"

#include <QList>
#include <QPointer>
#include <array>
#include <memory>

class QScrollArea;

namespace qorv {

class Button;
class ImageView;
class Label;
class ZTradeModel;

class TradeManager_TradeMainPageVC : public TradeManagerBaseVC, public TradeManager_MainPageHooks, public ProtocolGetReponseVO {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainPageVC(QWidget* parent = nullptr);

    // Rebuilds the page for the current trader.
    void initData() override;
    // Refreshes the funds line off the GUI thread.
    void fundAmount() override;
    // Trader switching: the chooser, its choice (null: a logged-on trader was made
    // current), and the logon screen for a trader that is not bound.
    void moreTrader() override;
    void switchTrader(const std::shared_ptr<TradeManager_BaseTraderInfoVO>& trader);
    void gotoLogon(const std::shared_ptr<TradeManager_BaseTraderInfoVO>& trader);
    // The key of the trader shown when a switch began.
    QString oldKey;
    ViewController* getTradeVC(TradeVO& trade);
    ViewController* getSubscribeVC(TradeVO& trade);

    // A real-name reply prompts an unauthenticated trader; other replies and failures
    // are ignored.
    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;
    void didFailWithError(const QorvError&) override {}

    // Actions of the rows.
    void btnMyQRCodeClick();
    void btnMyDirectClick();
    void changePasswordBtnClick();
    void exitTradeBtnClick();

    // Outlets.
    std::shared_ptr<MarketVO> selectedMarket;
    std::shared_ptr<TradeManager_FundItemVO> fundItem;
    QList<std::shared_ptr<ZTradeModel>> tradeModelArray;
    TradeManager_TradeMainCardView* card(TradeMainCard which) const { return cards_[static_cast<int>(which)]; }
    QWidget* QRCodeAndDirectView = nullptr;
    QWidget* changePasswordView = nullptr;
    QWidget* exitTradeView = nullptr;
    QWidget* contentView = nullptr;
    int contentViewHeight = 0;
    Label* currentCapital = nullptr;
    Label* allProfit = nullptr;
    Label* profitLossRatio = nullptr;
    ImageView* marketImageView = nullptr;
    Label* traderIDLabel = nullptr;
    Label* marketNameLabel = nullptr;
    Button* exitButton = nullptr;
    Button* changePasswordButton = nullptr;
    Button* moreTraderButton = nullptr;

    // Colour of the profit texts: red above 0, green below, grey at 0.
    static QColor profitColor(double allProfit);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyGeometry();
    // Pushes a screen of the main-page storyboard (nothing while it is not registered).
    void pushMainPageScreen(const char* identifier);
    int cardWidth() const;
    void initView();
    void haveCommodityInfoGotoTrade();
    void haveCommodityInfoGotoIssue();
    // A request parked for this page (a quotation's trade or subscription jump) is taken
    // once and opened on a worker.
    template <typename Take, typename Clear, typename Open>
    void openParkedRequest(Take take, Clear clear, Open open);
    void offerBindingOnce();
    void checkAllTradeModel();
    void showFunds();
    // The exit's end: logon screen back, traders logged off in the background.
    void leaveToLogon();
    bool isM6() const;

    std::array<TradeManager_TradeMainCardView*, kTradeMainCardCount> cards_{};
    TradeMainPageLayout layout_;
    // The trader the page was laid out for ("<market>+<trader>").
    QString shownKey_;
    QScrollArea* scroll_ = nullptr;
    QWidget* header_ = nullptr;
};

} // namespace qorv
