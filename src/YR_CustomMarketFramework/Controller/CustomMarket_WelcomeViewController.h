#pragma once
// The first screen: waits for a usable network, fetches the market-set configuration,
// derives the shell's state from it, starts trade management and quotation, checks the
// version, shows a cached welcome advertisement and then hands the window to the main
// page.
#include "HttpTrade/HttpTrade.h"
#include "PlatformRecords/MarketSetConfig.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

#include <QPointer>
#include <QVariantMap>

class QTimer;

namespace qorv {
class Label;
}

namespace qorv {

class CustomMarket_WelcomeViewController : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_WelcomeViewController(QWidget* parent = nullptr);
    ~CustomMarket_WelcomeViewController() override;

    void networkChanged();
    // Starts the configuration fetch on a worker; the document is read on the GUI thread
    // when it arrives (nothing, if the screen is gone by then).
    void queryMarketInfo();
    void noNetWorkTip();

    void didReceiveResponseVO(const std::shared_ptr<CustomMarket_MarketJsonResp>& document);
    void didFailWithError(const QorvError& error);

    void setVersionInfo(const CustomMarket_MarketJsonResp& document);
    void versionJudgement();
    void setAddressUrl(const CustomMarket_MarketJsonResp& document);
    void setCustomMarketInfo(const CustomMarket_MarketJsonResp& document);
    void setAboutUSInfo(const CustomMarket_MarketJsonResp& document);
    void setTradeManagerInfo(const CustomMarket_MarketJsonResp& document);
    void setQuotationInfo(const CustomMarket_MarketJsonResp& document);

    void queryWelcomePage() {}
    void changeToWelcomeADImage();
    void goApp();
    void cancelButtonClicked();
    void loadDidAppearView();
    void goMainPage();
    void goIntroducePage();

    bool isNetWork() const { return isNetWork_; }
    QVariantMap welcomeADDic() const { return welcomeADDic_; }
    QString tradeURL() const { return tradeURL_; }
    ImageView* imageView() const { return imageView_; }
    Button* cancelButton() const { return cancelButton_; }
    // Seconds the advertisement is scheduled to show (0 when none is).
    int scheduledADSeconds() const { return scheduledADSeconds_; }

    bool shouldAutorotate() const override { return false; }
    int supportedInterfaceOrientations() const override;

    // Timings, shortened by tests: the fetch's limit, the delay of the network tip and
    // of the version prompts, and the length of an advertisement second.
    struct Timing {
        int fetchTimeoutMs = 5000;
        int noNetworkTipDelayMs = 1000;
        int promptDelayMs = 500;
        int adSecondMs = 1000;
    };
    static Timing& timing();

signals:
    // The configured state was reached and both start steps ran.
    void configured();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void configurationArrived(const QString& text);
    void goOn();
    void presentUpdatePrompt(bool forced);
    // Opens the download page and ends; a page that does not open is told first (a forced
    // update still ends after, an optional one goes on).
    void updateAndExit(bool forced);

    Label* nameLabel_;
    QVariantMap welcomeADDic_;
    bool isNetWork_ = false;
    QPointer<ImageView> imageView_;
    QPointer<Button> cancelButton_;
    QString tradeURL_;
    QTimer* adTimer_ = nullptr;
    int scheduledADSeconds_ = 0;
    bool adTappable_ = false;
    bool leaving_ = false;
};

} // namespace qorv
