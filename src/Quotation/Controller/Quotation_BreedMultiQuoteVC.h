#pragma once
// The quote lists by breed of the first trade type's first displayed market: a strip of
// breed tabs ("全部" first, then the breeds the user has not hidden, in the tree's order)
// over one breed page at a time. The trade-type segments switch only the breed tree
// (each type's last tree is cached and shown at once while a fresh one is asked for);
// the market and the pages' kind stay the first trade type's. No menu opens it.
//
// Notifications arrive on the quotation receive thread; the handlers post to the GUI
// thread, where the cache, the tabs and the pages change.
#include "Quotation/Controller/Quotation_BreedMultiQuoteBaseVC.h"
#include "Quotation/Controller/Quotation_QuoteContainerVC.h"
#include "Quotation/Quotation_DataModel.h"
#include "Quotation/Quotation_Messages.h"

#include <QHash>
#include <QPointer>

namespace qorv {

class Button;

namespace Quotation_BreedTabs {
inline constexpr qint64 kAllBreedID = -1;
// The breed-tree request's trade type of a trade mode: "1" 2, "3" 3, any other 1.
int tradeTypeForBreedReq(const QString& tradeModeID);
// The hidden breeds' IDs as stored (decimal texts); none when nothing is stored.
QStringList hiddenBreedIDs();
// "全部", then the breeds whose ID is not hidden, in tree order.
QList<Quotation_BreedInfo> shownBreeds(const QList<Quotation_BreedInfo>& tree, const QStringList& hidden);
} // namespace Quotation_BreedTabs

class Quotation_BreedMultiQuoteVC : public Quotation_QuoteContainerVC {
    Q_OBJECT
public:
    explicit Quotation_BreedMultiQuoteVC(QWidget* parent = nullptr);
    ~Quotation_BreedMultiQuoteVC() override;

    void changeTradeMode(qint64 index) override;
    void pageRefreshClickHandle() override;
    // Picks the market and asks for the tree (when connected).
    void socketConnect();
    void requestBreedInfo();
    // A tree reply (the notification's object).
    void receivedBreed(const std::shared_ptr<const Quotation_BreedInfoResponseVO>& reply);
    // Rebuilds pages and tabs when a new tree or choice marked it.
    void initBreedScrollView();
    void changeBreed(int index);
    // Routes a Sort reply of the market to the page shown.
    void reloadTableView();
    // Opens the breed choice over the whole tree.
    void breedSetBtnClick();

    QString tradeModelID() const { return tradeModelID_; }
    int tradeTypeForBreedReq() const { return tradeType_; }
    QString hqMatketID() const { return hqMarketID_; }
    const QList<Quotation_BreedInfo>& breedInfoArray() const { return breedInfoArray_; }
    const QList<Quotation_BreedInfo>& showBreedInfoArray() const { return shown_; }
    qint64 curSelectBreed() const { return curSelectBreed_; }
    QList<Button*> breedButtons() const { return tabs_; }
    Quotation_BreedMultiQuoteBaseVC* curMultiQuoteVC() const { return current_; }
    Quotation_BreedMultiQuoteBaseVC* pageOfBreed(qint64 breedID) const { return pageVCDic_.value(QString::number(breedID)); }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutContent();
    void removeObservers();

    QString tradeModelID_;
    int tradeType_ = 0;
    QString hqMarketID_;
    bool needRefreshBreed_ = true;
    QList<Quotation_BreedInfo> breedInfoArray_;
    QList<Quotation_BreedInfo> shown_;
    QHash<QString, QList<Quotation_BreedInfo>> modelBreedDic_;
    QHash<QString, Quotation_BreedMultiQuoteBaseVC*> pageVCDic_;
    QPointer<Quotation_BreedMultiQuoteBaseVC> current_;
    qint64 curSelectBreed_ = 0;
    QList<Button*> tabs_;
    QPointer<Button> selectedTab_;
    QWidget* strip_;
    Button* breedSet_;
    QWidget* content_;
    quint64 observers_[3] = {0, 0, 0};
};

} // namespace qorv
