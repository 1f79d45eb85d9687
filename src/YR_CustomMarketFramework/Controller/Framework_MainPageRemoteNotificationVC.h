#pragma once
// A page opened from outside the screens (a tapped welcome advertisement), presented over
// the main page. An absolute http(s) link loads as it is; anything else is a path on the
// news detail server. A page that fails (or a link of another scheme) shows the failure
// view, whose retry loads it again.
#include "YR_CustomMarketFramework/Controller/CustomMarket_WebPageVC.h"
#include "YR_CustomMarketFramework/View/LoadFailView.h"

#include <QPointer>

namespace qorv {

class Button;
class Label;

class Framework_MainPageRemoteNotificationVC : public CustomMarket_WebPageVC {
    Q_OBJECT
public:
    explicit Framework_MainPageRemoteNotificationVC(QWidget* parent = nullptr);

    QString urlStrFromRemote() const { return url_; }
    void setUrlStrFromRemote(const QString& url) { url_ = url; }
    bool presented() const { return presented_; }
    void setPresented(bool presented) { presented_ = presented; }

    // The address both loads use for a link.
    static QString addressFor(const QString& link);

    Label* titleLabel() const { return titleLabel_; }
    Button* closeButton() const { return closeButton_; }
    LoadFailView* failView() const { return failView_; }

    void closeButtonClicked();
    // Loads the link (nothing for an empty one); a link that is no web address fails.
    void loadLink();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    QRect contentRect() const override { return QRect(0, 64, width(), height() - 64); }
    void webViewDidStart() override;
    void webViewDidFinish() override;
    void webViewDidFail() override;

private:
    QString url_;
    bool presented_ = false;
    Label* titleLabel_;
    Button* closeButton_;
    QPointer<LoadFailView> failView_;
};

} // namespace qorv
