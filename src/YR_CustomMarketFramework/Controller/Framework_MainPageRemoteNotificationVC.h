#pragma once
// The page that opens a link over the main page (a tapped welcome advertisement). Until
// the notification pages join the client it shows the link it was given.
#include "FrameworkInterface/PlaceholderViewController.h"

namespace qorv {

class Framework_MainPageRemoteNotificationVC : public PlaceholderViewController {
    Q_OBJECT
public:
    explicit Framework_MainPageRemoteNotificationVC(QWidget* parent = nullptr);
    QString urlStrFromRemote() const { return url_; }
    void setUrlStrFromRemote(const QString& url);
    bool presented() const { return presented_; }
    void setPresented(bool presented) { presented_ = presented; }

private:
    QString url_;
    bool presented_ = false;
};

} // namespace qorv
