#pragma once
// Base of every bank M3 screen: the bank kit's base screen under the module's profile on
// a light grey ground, and the two-label cell of the module's tables.
#include "BankKit/BankKit_BaseVC.h"

namespace qorv {

class Label;

class YR_BankBaseVC : public BankKit_BaseVC {
    Q_OBJECT
public:
    static inline const QColor kBackground{247, 247, 247};

    explicit YR_BankBaseVC(QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;
};

// A caption and its value on one row.
class YR_BankQorvInfoCell : public QWidget {
    Q_OBJECT
public:
    static inline const QColor kTextColor{89, 52, 0};

    explicit YR_BankQorvInfoCell(QWidget* parent = nullptr);

    Label* typeLabel = nullptr;
    Label* valueLabel = nullptr;
};

} // namespace qorv
