#pragma once
// Number selection for one delivery record: the server chooses the numbered units
// (automatic) or the trader does (own). In own selection the delivery's numbers are
// offered in intervals; the free numbers of the interval chosen fill the available list,
// from which the trader moves numbers (or types one) into the chosen list, up to the
// delivery's quantity, from any number of intervals. Submission sends the chosen numbers,
// or none when the server is to choose (the mode is read at confirmation).
//
// The three requests go out on the session's transport without holding the GUI thread;
// the activity indicator keeps the screen from starting another meanwhile, and the
// submission holds the screen's lock until its own outcome.
#include "IssueSaleTemplate/Delivery/IssueSaleBillRules.h"
#include "IssueSaleTemplate/Delivery/IssueSale_BillRecordsVC.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "SharedUI/Util_PickerView.h"
#include "TradeKit/InFlightLock.h"

#include <QPointer>

class QListWidget;

namespace qorv {

class Button;
class TextField;

class IssueSale_ChooseLabelVC : public IssueSale_BaseViewController,
                                public IssueSale_BillNumberTaker,
                                private Util_PickerViewDelegate {
    Q_OBJECT
public:
    struct Hooks {
        // The intervals of a delivery's numbers (M3's intervals share their bounds).
        std::function<QStringList(qint64 maxNumber, qint64 cut)> intervals = issueSaleBillIntervals;
        // The text of a move's message key (a twin's own words).
        std::function<QString(const IssueSale_ChooseLabelVC&, const QString& key)> message;
        QString successNotification = QStringLiteral("broadcast_bill_status");   // unprefixed
        // The string key of the accepted submission's message; empty: the server's message,
        // or "chooseLabel_submit_ok" when it sent none.
        QString successKey;
        // A generation with its own records: the intervals read from the interval reply
        // (choosable false: the range fits one interval, there is nothing to pick), the
        // free numbers from the numbers reply, the bounds' separator in an interval, and
        // the three requests filled (unset: the issue records, through intervals).
        struct Intervals {
            QStringList intervals;
            bool choosable = true;
        };
        std::function<Intervals(const ResponseVO& reply)> readIntervals;
        std::function<QString(const ResponseVO& reply)> readFree;
        QString separator = QStringLiteral("~");
        std::function<void(const IssueSale_ChooseLabelVC&, RequestVO& request)> fillIntervalRequest;
        std::function<void(const IssueSale_ChooseLabelVC&, RequestVO& request, const QString& start, const QString& end)>
            fillFreeRequest;
        std::function<void(const IssueSale_ChooseLabelVC&, RequestVO& request, const QString& numbers)> fillSubmitRequest;
        // The log line's source of a transport failure, and the class its method is named
        // after (unset: the page's own class).
        QString sourceFile;
        QString logClassName;
    };
    IssueSale_ChooseLabelVC(IssueSaleProfile profile, Hooks hooks, QWidget* parent = nullptr);
    ~IssueSale_ChooseLabelVC() override;

    QString billLoadingID, deliverQuantity, wareHouseID, commodityID;
    void takeDelivery(const QString& billLoadingID, const QString& deliverQuantity, const QString& wareHouseID,
                      const QString& commodityID) override;

    Button* autoModeButton = nullptr;      // mode 0
    Button* selfModeButton = nullptr;      // mode 1
    QWidget* view_auotoSelectLabel = nullptr;
    QWidget* view_selfSelectLabel = nullptr;
    TextField* tx_labelSector = nullptr;
    TextField* tx_handelInputLabel = nullptr;
    QListWidget* tableView_source = nullptr;
    QListWidget* tableView_aim = nullptr;
    Button* chooseButton = nullptr;
    Button* deleteButton = nullptr;
    Button* addButton = nullptr;
    Button* submitButton = nullptr;

    int selectedSegmentIndex() const { return mode_; }
    const QStringList& intervals() const { return intervals_; }
    const IssueSaleNumberChoice& choice() const { return choice_; }
    Util_PickerView* intervalPicker() const { return picker_; }
    bool isSubmitting() const { return lock_.isLocked(); }
    bool isSpent() const { return spent_; }

    // The mode switch (0 automatic, 1 own).
    void changeRadio(int index);
    // A row tapped in the available (source) or the chosen (aim) list.
    void tapSourceRow(int row);
    void tapAimRow(int row);
    void chooseLabelFromSource2aim();
    void deleteFromAim2Source();
    void addHandelLabel();
    void selectBillLabelClick();
    // Choosing an interval: editing begins (the first interval when none is shown), a row
    // is picked, editing ends (its free numbers are asked).
    void intervalEditingBegan();
    void chooseInterval(int row);
    void intervalEditingEnded();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void getIntervalNumberReq();
    void getLabelledReq();
    void submit();
    void reloadLists();
    void showMove(const QString& key);
    // done runs while the page lives; told, on a success, whether or not it does.
    void exchange(std::shared_ptr<RequestVO> request, std::function<void(const ResponseVO&)> done,
                  std::optional<InFlightLock::Ticket> ticket = std::nullopt,
                  std::function<void(const ResponseVO&)> told = {});
    void util_pickerView(Util_PickerView* picker, int selectRow, const QString& result) override;

    const Hooks hooks_;
    int mode_ = 1;
    QStringList intervals_;
    IssueSaleNumberChoice choice_;
    QPointer<Util_PickerView> picker_;   // the window may delete it while it shows
    InFlightLock lock_;
    // Set by an accepted submission: the bill's numbers are taken and the page sends no more.
    bool spent_ = false;
};

} // namespace qorv
