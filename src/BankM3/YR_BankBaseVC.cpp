/*
 * Ties the bank kit's base screen to the M3 profile and ground colour, and lays out a row of two
 * labels at fixed places.
 */
#include "BankM3/YR_BankBaseVC.h"

#include "BankM3/YR_BankProfile.h"
#include "platform/ui/Label.h"

namespace qorv {

YR_BankBaseVC::YR_BankBaseVC(QWidget* parent) : BankKit_BaseVC(bankM3Profile(), parent) {}

void YR_BankBaseVC::viewDidLoad()
{
    BankKit_BaseVC::viewDidLoad();
    setBackgroundColor(kBackground);
}

YR_BankQorvInfoCell::YR_BankQorvInfoCell(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("YR_BankQorvInfoCell"));
    typeLabel = new Label(this);
    typeLabel->setObjectName(QStringLiteral("typeLabel"));
    typeLabel->setGeometry(20, 0, 150, 35);
    valueLabel = new Label(this);
    valueLabel->setObjectName(QStringLiteral("valueLabel"));
    // The caption covers 20 to 170 and the value 180 to 320, so a row narrower than 320 cuts the
    // value off.
    valueLabel->setGeometry(180, 0, 140, 35);
    for (Label* label : {typeLabel, valueLabel}) {
        QFont font = label->font();
        font.setPixelSize(15);
        label->setFont(font);
        label->setTextColor(kTextColor);
    }
    setMinimumHeight(35);
}

} // namespace qorv
