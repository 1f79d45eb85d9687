#pragma once
// Swipeable introduction pages for a first start; tapping the last one enters the main page.
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"

#include <QStringList>

class QScrollArea;

namespace qorv {

class CustomMarket_IntroducePageVC : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_IntroducePageVC(QWidget* parent = nullptr);
    // "11".."13" on a screen whose longer side is at most 480 points, else "1".."3".
    static QStringList pictureNames(int longerSide);
    QScrollArea* scrollView() const { return scrollView_; }
    void pressEnterButton();

    bool shouldAutorotate() const override;
    int supportedInterfaceOrientations() const override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QScrollArea* scrollView_;
    QWidget* pages_;
};

} // namespace qorv
