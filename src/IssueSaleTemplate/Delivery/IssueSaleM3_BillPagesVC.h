#pragma once
// The M3 generation's bill pages that have no M6 twin: a bill's password, and taking over
// another firm's bill by its number and password.
//
// Password: the new password typed twice; the rule (8 to 15 characters with a Latin
// letter and a digit) and the repeat are checked before "change_bill_password" goes out.
// Success posts the bill notification, empties both fields and, once the trader closes the
// message, leaves the page.
//
// Owner change: the number and the password ask for the bill's detail; the password of
// that query is kept for the take-over, which sends the number shown with it. The kept
// password goes with a reset, after the take-over's reply and with the page.
//
// Each request locks its page until its own outcome: a second tap sends nothing. A password
// whose answer was lost after it went out is emptied from both fields.
//
// Registration: the application form of the bill features over the M3 replies. A held
// commodity tells its lot (the goods of one trading unit) and its earliest registration
// date, a warehouse the goods held there; the placeholders offer the smaller of the
// holding and the warehouse's quantity, the count is checked against the holding (the
// server decides the rest), and an alert confirms the application: no quotation is asked.
#include "IssueSaleTemplate/Delivery/IssueSale_BillFormVC.h"
#include "IssueSaleTemplate/Delivery/IssueSale_ChooseLabelVC.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "TradeKit/InFlightLock.h"

#include <QHash>

namespace qorv {

class Button;
class Label;
class TextField;
class IssueSaleM3_BillLoadingQueryInfo;

// A page the bill list opens for one bill: it is handed the bill's row before it loads.
class IssueSaleM3_BillTaker {
public:
    virtual ~IssueSaleM3_BillTaker() = default;
    virtual void takeBill(std::shared_ptr<const IssueSaleM3_BillLoadingQueryInfo> bill) = 0;
};

// Online distribution of a bill: the consignee's name, sex, identity card, phone,
// postcode, receiving unit and address, checked before "submit_online_distribution" asks
// to confirm and goes out; success posts the bill notification, empties the form and, once
// the trader closes the message, leaves the page. The consignee's data goes as typed. An
// answer lost after the request went out says the outcome is unknown, has the bill list ask
// again and empties the consignee fields, so a second 提交 sends nothing.
class IssueSaleM3_DistributionVC : public IssueSale_BaseViewController, public IssueSaleM3_BillTaker {
    Q_OBJECT
public:
    explicit IssueSaleM3_DistributionVC(IssueSaleProfile profile, QWidget* parent = nullptr);
    void takeBill(std::shared_ptr<const IssueSaleM3_BillLoadingQueryInfo> bill) override { bill_ = std::move(bill); }

    TextField* tx_deliveryName = nullptr;
    TextField* tx_sex = nullptr;
    TextField* tx_idCard = nullptr;
    TextField* tx_phone = nullptr;
    TextField* tx_postcode = nullptr;
    TextField* tx_shUnit = nullptr;
    TextField* tx_address = nullptr;
    // The bill the goods come from, a line each with its caption: number, commodity,
    // warehouse, the firm that applies (the trader), quantity, lots and pick-up date.
    Label* label_billID = nullptr;
    Label* label_commodityID = nullptr;
    Label* label_commodityName = nullptr;
    Label* label_warehouseName = nullptr;
    Label* label_firmID = nullptr;
    Label* label_deliverQuantity = nullptr;
    Label* label_deliverRate = nullptr;
    Label* label_deliverDate = nullptr;
    Button* resetButton = nullptr;
    Button* submitButton = nullptr;

    // The caption beside a bill label.
    Label* caption(const Label* label) const { return captions_.value(label); }
    bool isSubmitting() const { return lock_.isLocked(); }
    bool validateForm();
    // Checks, then asks to confirm; the confirmation sends.
    void subDeliveryOnlineClick();
    void resetAllTextField();
    // Empties what a second tap would send again, after an answer lost once the request
    // had gone out whole.
    void clearResend();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<TextField*> fields() const;
    QList<Label*> billLabels() const;
    void send();

    std::shared_ptr<const IssueSaleM3_BillLoadingQueryInfo> bill_;
    QHash<const Label*, Label*> captions_;
    InFlightLock lock_;
};

// The distribution details of a bill, asked once when the page loads; a field the server
// did not send shows "--".
class IssueSaleM3_DistributionDetailVC : public IssueSale_BaseViewController, public IssueSaleM3_BillTaker {
    Q_OBJECT
public:
    explicit IssueSaleM3_DistributionDetailVC(IssueSaleProfile profile, QWidget* parent = nullptr);
    void takeBill(std::shared_ptr<const IssueSaleM3_BillLoadingQueryInfo> bill) override { bill_ = std::move(bill); }

    // The shown texts by the reply's property (shName, sex, idCard, phoneNum, orderDate,
    // postCode, consignee, address, freight, sStatus), and the caption before each.
    QString shown(const QString& property) const;
    Label* caption(const QString& property) const;
    Label* value(const QString& property) const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<const IssueSaleM3_BillLoadingQueryInfo> bill_;
    QList<QPair<QString, Label*>> labels_;
    QHash<QString, Label*> captions_;
};

class IssueSaleM3_BillPasswordVC : public IssueSale_BaseViewController {
    Q_OBJECT
public:
    explicit IssueSaleM3_BillPasswordVC(IssueSaleProfile profile, QWidget* parent = nullptr);

    // The bill whose password is set, given by the bill list before the page loads.
    QString billID;

    TextField* tx_password = nullptr;
    TextField* tx_password_sure = nullptr;
    Label* label_billID = nullptr;
    Button* resetButton = nullptr;
    Button* submitButton = nullptr;

    bool isSubmitting() const { return lock_.isLocked(); }
    bool validateForm();
    void subRegisterBillClick();
    void resetAllTextField();
    // Empties what a second tap would send again, after an answer lost once the request
    // had gone out whole.
    void clearResend();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    InFlightLock lock_;
};

class IssueSaleM3_BillOwnerVC : public IssueSale_BaseViewController {
    Q_OBJECT
public:
    explicit IssueSaleM3_BillOwnerVC(IssueSaleProfile profile, QWidget* parent = nullptr);

    TextField* tx_billID = nullptr;
    TextField* tx_password = nullptr;
    QWidget* subView = nullptr;   // the detail panel
    Label* label_billID = nullptr;
    Label* label_commodityID = nullptr;
    Label* label_commodityName = nullptr;
    Label* label_warehouseName = nullptr;
    Label* label_firmID = nullptr;
    Label* label_firmName = nullptr;
    Label* label_deliverQuantity = nullptr;
    Button* bt_reset = nullptr;
    Button* bt_select = nullptr;
    Button* bt_changeBillOwner = nullptr;
    // The caption beside a detail label (what the figure is), or null.
    Label* caption(const Label* value) const { return captions_.value(value); }

    // The password kept from the last detail query (null: none kept).
    const QString& keptPassword() const { return password_; }
    bool isBusy() const { return lock_.isLocked(); }
    bool validateForm();
    void selectBillDetailClick();
    // Asks to confirm, then takes the bill shown over.
    void changeBillOwner();
    void resetAllTextField();

    // "100/10(箱)": the quantity as a whole number, then the lots with their unit.
    static QString quantityText(const QString& quantity, const QString& rate, const QString& unit);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sendChange();
    QList<Label*> labels() const;

    QString password_;
    InFlightLock lock_;
    QHash<const Label*, Label*> captions_;
};

class IssueSaleM3_BillRegisterVC : public IssueSale_BillFormVC {
    Q_OBJECT
public:
    IssueSaleM3_BillRegisterVC(IssueSaleProfile profile, QWidget* parent = nullptr);
    IssueSaleM3_BillRegisterVC(IssueSaleProfile profile, Hooks hooks, QWidget* parent = nullptr);
    // noHoldingsText: the module's words in the commodity fields when nothing is held.
    static Hooks registerHooks(const QString& noHoldingsText = QString::fromUtf8("没有持仓量"));
};

// Number selection for one bill: the bill's numbers from its minimum to its maximum in
// intervals sharing their bounds ("1--10", "10--20"); when the range fits one interval
// there is nothing to pick and its free numbers are asked at once.
class IssueSaleM3_ChooseLabelVC : public IssueSale_ChooseLabelVC, public IssueSaleM3_BillTaker {
    Q_OBJECT
public:
    // sourceFile and logClassName: where a transport failure's log line says it was
    // written, the module's own page.
    IssueSaleM3_ChooseLabelVC(IssueSaleProfile profile, QString sourceFile, QString logClassName,
                              QWidget* parent = nullptr);
    static Hooks labelHooks(QString sourceFile, QString logClassName);
    void takeBill(std::shared_ptr<const IssueSaleM3_BillLoadingQueryInfo> bill) override;
};

} // namespace qorv
