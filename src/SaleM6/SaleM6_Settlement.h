#pragma once
// One-step settlement and the delivery address book of the sale module.
//
// The settlement form is the delivery form (pickers, the unit looked up at each field's
// end of editing, placeholders, the server's date) with a pick-up pair and the consignee:
// name and identity card always, address, post code and phone for delivery. The default
// consignee fills in on opening; the book can be pushed to choose another. The fees are
// quoted ("simple_delivery_fund_query", the delivery fee line for delivery only) and the
// settlement goes out on confirmation ("simple_delivery", the identity card and phone
// enciphered under the personal-data key). The form stays locked until the settlement's
// own outcome; a reset keeps the consignee.
//
// The address book lists the trader's consignees on the bill servlet, loaded at each
// appearance; it adds, edits, deletes (after a confirmation) and sets the default; a row
// tapped returns its address only to an opener that asked for one. Identity-card and
// phone numbers travel enciphered and are deciphered when read; one that does not
// decipher shows empty.
#include "IssueSaleTemplate/Delivery/IssueSale_BillFormVC.h"
#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "SaleM6/SaleM6_DeliveryScreens.h"
#include "SaleM6/SaleM6_BillHttpTrade.h"
#include "SaleM6/SaleM6_Classes.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/ListActionStep.h"

#include <optional>

namespace qorv {

class Button;
class Label;
class TextField;

// A consignee as the screens show it: identity card and phone deciphered.
class SaleM6_AddressModel {
public:
    QString addressID, name, idCardNum, phoneNum, address, postcode, isDefaultAddress;
    static SaleM6_AddressModel addressModelWith(const IssueSale_QueryAddressInfo& info);
    bool isDefault() const { return isDefaultAddress == QLatin1String("1"); }
};

// The consignee checks of the settlement form after the delivery checks, in order: the
// first failing rule's message (a key of the bundle or the text itself), empty when all
// pass. Self pick-up asks no address, post code or phone.
struct SaleM6_ConsigneeInput {
    QString name, idCard, address, postCode, phone;
    bool selfPickUp = true;
};
QString saleM6ConsigneeFailure(const SaleM6_ConsigneeInput& input);

// The address book's checks of the add-and-edit screen: the first failing rule's key.
QString saleM6AddressFailure(const SaleM6_ConsigneeInput& input);

// Whether a change of a field limited to `limit` characters is taken: a removal always,
// an insertion only while the field holds fewer.
bool saleM6TakesChange(const QString& current, const QString& replacement, int limit);

class SaleM6_OneStepSettlementVC : public IssueSale_BillFormVC {
    Q_OBJECT
public:
    explicit SaleM6_OneStepSettlementVC(QWidget* parent = nullptr);
    static Hooks hooks();

    Button* takeSelfBtn = nullptr;
    Button* deliveryBtn = nullptr;
    TextField* takePeopleTF = nullptr;
    TextField* takePeopleIDTF = nullptr;
    Button* choosePeopleBtn = nullptr;
    TextField* addressTV = nullptr;
    TextField* zipCodeTF = nullptr;
    TextField* cellPhoneTF = nullptr;

    bool isSelfPickUp() const { return selfPickUp_; }
    // The pick-up pair: nothing when the button is selected already.
    void outTypeBtnCick(Button* tapped);
    // Pushes the address book with a choice block.
    void btnChoosePeopleClick();
    void setCurrentAddress(const SaleM6_AddressModel& address);
    const std::optional<SaleM6_AddressModel>& currentAddress() const { return currentAddress_; }
    SaleM6_ConsigneeInput consignee() const;

protected:
    void viewDidLoad() override;

private:
    void queryDefaultAddress();
    void updateAddressView();

    bool selfPickUp_ = false;
    std::optional<SaleM6_AddressModel> currentAddress_;
    QList<QWidget*> deliveryOnly_;
};

class SaleM6_AddressVC : public IssueSale_FeatureListVC {
    Q_OBJECT
public:
    explicit SaleM6_AddressVC(QWidget* parent = nullptr);

    std::function<void(const SaleM6_AddressModel&)> chooseAddressBlock;
    const QList<SaleM6_AddressModel>& addressesArray() const { return addressesArray_; }

    void query() override;
    void queryAddress() { query(); }
    // The book as a reply lists it: the rows, the no-data view by them, the table again.
    void showAddresses(QList<SaleM6_AddressModel> rows);
    void setDefaultOrDeleteAddress(const QString& addressID, const QString& code);
    void addAddressBtnClick();
    void setDefaultAddressBtnClick(int section);
    void editBtnClick(int section);
    void deleteBtenClick(int section);

    int numberOfSectionsInTableView(TableView*) override { return int(addressesArray_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 125; }
    qreal heightForHeaderInSection(TableView*, int) override { return 10; }
    void didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QList<SaleM6_AddressModel> addressesArray_;
    bool appeared_ = false;
    // A default or a deletion whose answer is lost: the book asks again at once, and the
    // rows' buttons wait for that answer.
    ListActionStep rowActions_;
};

class SaleM6_AddOrSetAddressVC : public SaleM6_BaseViewController {
    Q_OBJECT
public:
    explicit SaleM6_AddOrSetAddressVC(QWidget* parent = nullptr);

    bool isAdd = true;
    std::optional<SaleM6_AddressModel> addressModel;
    TextField* nameTF = nullptr;
    TextField* idNumTF = nullptr;
    TextField* phoneNumTF = nullptr;
    TextField* addressTV = nullptr;
    TextField* postcodeTF = nullptr;

    void commitBtnClick();
    bool isSaving() const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QPair<Label*, TextField*>> rows_;
    InFlightLock lock_;
    // The address went out and its answer was lost: it may be in the book already.
    bool spent_ = false;
};

// Registers the settlement form, the address book and its edit screen with their storyboards.
void registerSaleM6SettlementScreens();

} // namespace qorv
