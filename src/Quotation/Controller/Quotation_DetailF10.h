#pragma once
// The commodity's F10 profile under the minute line of the detail screen: a 30-point
// header with one tab, "F10(简况)", over a web page of the file server. A load asks for
// the page afresh (no cache, 10 s); the page may navigate only while a load of ours is
// on, so links inside a loaded profile go nowhere. A finished page gets the height of
// its body, at least the chart page's; a load that failed after it started shows a retry
// button in a 45-point row instead.
#include <QUrl>
#include <QWidget>
#include <memory>

namespace qorv {

class Button;
class WebPage;

class Quotation_DetailF10View : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 30;
    static constexpr int kFailedHeight = 45;
    static constexpr int kTimeoutMs = 10000;

    explicit Quotation_DetailF10View(QWidget* parent = nullptr);
    ~Quotation_DetailF10View() override;

    // The profile's address: market and commodity IDs go in as path segments, escaped,
    // so that no ID can change the path or add a query.
    static QUrl address(const QString& fsUrl, const QString& marketID, const QString& commodityID);

    // The header's tab: loads the profile of the commodity at url.
    void load(const QUrl& url);
    // Height of the page row under the header; the chart page's height until a load ends.
    int webHeight() const { return webHeight_; }
    void setMinimumWebHeight(int height);
    bool webShouldRequest() const { return webShouldRequest_; }
    void setWebShouldRequest(bool allow) { webShouldRequest_ = allow; }
    WebPage* webPage() const { return page_; }
    Button* headerItem() const { return tab_; }
    Button* retryButton() const { return retry_; }

signals:
    // The row's height changed; the header is not counted.
    void webHeightChanged(int height);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void finished(bool ok);

    Button* tab_;
    WebPage* page_;
    Button* retry_;
    QUrl url_;
    int webHeight_ = 0;
    int minimumHeight_ = 0;
    bool webShouldRequest_ = true;
    bool started_ = false;
    // Gone once this view's own part is destroyed: the page's answer to a script can come
    // while the widget base below it still deletes the page, and must then touch nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace qorv
