#pragma once
// One notice's page, shared through the share sheet to WeChat (chat, moments), Weibo and
// QQ (chat, zone). A page that cannot load says so in its place.
#include "YR_CustomMarketFramework/Controller/CustomMarket_WebPageVC.h"
#include "YR_CustomMarketFramework/Controller/News/Framework_MemberShareVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_Records.h"
#include "YR_CustomMarketFramework/Util/News_NoticeDBManager.h"

#include <QImage>
#include <QPointer>

namespace qorv {

class CustomMarket_NoticeDetilVC : public CustomMarket_WebPageVC, public ShareSheetDelegate {
    Q_OBJECT
public:
    explicit CustomMarket_NoticeDetilVC(QWidget* parent = nullptr);
    ~CustomMarket_NoticeDetilVC() override;

    static QString failureText() { return QStringLiteral("请您稍后刷新重试！"); }

    QString url() const { return url_; }
    void setUrl(const QString& url) { url_ = url; }
    const News_Notice_NoticeVO& econmicObj() const { return econmicObj_; }
    void setEconmicObj(const News_Notice_NoticeVO& notice) { econmicObj_ = notice; }
    Framework_MemberShareVC* shareController() const { return shareController_; }

    // Opens the share sheet.
    void navigationBar();
    void shareButtnClickWithType(int type) override;

    // What a share carries: the title, the Weibo text, the page and the picture.
    QString shareTitle() const { return econmicObj_.noticeTitle; }
    QString weiboText() const;
    // The market's logo from the file server (cached, else downloaded into "images"; on
    // the GUI thread only what is kept), or the resource picture when there is none or it
    // cannot be had.
    QImage setEconomicImageWithUrl(const QString& path) const;
    static QByteArray getImageDataWithImage(const QImage& image);
    // The alert that a sharing application is missing.
    void noAppAlertView(const QString& message);

protected:
    void viewDidLoad() override;
    void webViewDidFail() override;

private:
    QString url_;
    News_Notice_NoticeVO econmicObj_;
    std::shared_ptr<CustomMarket_MarketInfoVO> marketVO_;
    QPointer<Framework_MemberShareVC> shareController_;
};

} // namespace qorv
