#pragma once
// A frame of pages under a bar of titles: tapping a title shows its page in the area
// below and moves the red underline under it. Pages are made the first time their title
// is chosen and kept, so a page keeps its state while another is shown. The main trade
// frame and the delivery-declaration frame are both this role, each with its page table.
//
// A page is made from its storyboard name in the module's profile; a page whose screen is
// not in the client yet shows a PlaceholderViewController naming it.
#include "M6TradeTemplate/M6Trade_BaseVC.h"

#include <QList>

namespace qorv {

class Button;
class Label;

class M6Trade_TitleTabFrameVC : public M6Trade_BaseVC {
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 40;
    static inline const QColor kTitleColor{38, 38, 38};
    static inline const QColor kSelectedTitleColor{233, 50, 51};
    static inline const QColor kSeparatorColor{170, 170, 170};

    // changePageNotification: a notification whose object (a QVariantMap) names the page
    // to show under "buyOrSellFromHolding"; empty for a frame nobody asks.
    M6Trade_TitleTabFrameVC(M6TradeProfile profile, QList<M6TradeProfile::Page> pages, QString changePageNotification,
                            QWidget* parent = nullptr);
    ~M6Trade_TitleTabFrameVC() override;

    qint64 firstPageIndex() const { return firstPageIndex_; }
    void setFirstPageIndex(qint64 index) { firstPageIndex_ = index; }
    // -1 before the first page is shown.
    qint64 currentPage() const { return currentPage_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

    void goToTargetPageWithIndex(qint64 index);
    // The tap on title `tag`: shows that page unless it is shown already; a tag that names
    // no page changes nothing.
    void buttonTitleClicked(qint64 tag);
    void changeLineViewLocationWithCurrentPage(qint64 page);

    Button* titleButton(int index) const;
    Label* titleLabel(int index) const;
    // The page's controller once made (nullptr before).
    ViewController* pageController(int index) const;
    QWidget* titleBGView() const { return titleBG_; }
    QWidget* titleBottomLineView() const { return underline_; }
    QWidget* contentBGView() const { return content_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    // The page at index, made from the profile's storyboard name (a placeholder when the
    // screen is not registered).
    virtual ViewController* makePage(int index);

private:
    void initTitleButton();
    void layoutFrame();

    const QList<M6TradeProfile::Page> pages_;
    const QString changePageNotification_;
    qint64 firstPageIndex_ = 0;
    qint64 currentPage_ = -1;
    QWidget* titleBG_;
    QWidget* underline_;
    QWidget* content_;
    QList<Button*> buttons_;
    QList<Label*> labels_;
    QList<QPointer<ViewController>> controllers_;
};

// The main trade frame of an M6 trade module: buy, sell, withdraw, holdings and query.
class M6Trade_MainFrameVC : public M6Trade_TitleTabFrameVC {
    Q_OBJECT
public:
    explicit M6Trade_MainFrameVC(M6TradeProfile profile, QWidget* parent = nullptr);
};

// The delivery-declaration frame.
class M6Trade_SettlementDeclarationFrameVC : public M6Trade_TitleTabFrameVC {
    Q_OBJECT
public:
    explicit M6Trade_SettlementDeclarationFrameVC(M6TradeProfile profile, QWidget* parent = nullptr);
};

} // namespace qorv
