#pragma once
// Base of every screen of an M6 trade module: the title bar from the session (market name
// and trader ID), a blocking activity indicator, the keyboard shift that keeps the edited
// field 60 points above the keyboard, the "done" toolbar, and the texts screens compute
// (emoji test, amounts, rates, commodity names).
#include "M6TradeTemplate/M6TradeProfile.h"
#include "SharedUI/QorvUtilBaseViewController.h"
#include "SharedUI/UIKeyboardCustomView.h"

#include <QPointer>
#include <QRect>

namespace qorv {

class ProgressHUD;

class M6Trade_BaseVC : public QorvUtilBaseViewController, public UIKeyboardViewDelegate {
    Q_OBJECT
public:
    // How far above the keyboard the edited field stays.
    static constexpr int kKeyboardMargin = 60;

    explicit M6Trade_BaseVC(M6TradeProfile profile, QWidget* parent = nullptr);
    ~M6Trade_BaseVC() override;

    const M6TradeProfile& profile() const { return profile_; }

    void setLogoTitle(const QString& title);
    void showActivityIndicatorView();
    void hideActivityIndicatorView();
    bool isActivityIndicatorShown() const;

    // The input being edited (the other kind is forgotten).
    void adaptKeyboardHeightByTextField(QWidget* field);
    void adaptKeyboardHeightByTextView(QWidget* view);
    // A keyboard whose top lies at keyboardTop (window coordinates) is about to show:
    // the screen moves up so that the remembered input keeps its margin; answers the shift.
    int keyboardWasShown(qreal keyboardTop);
    // Undoes the shift and ends editing.
    void recoverViewFrame();
    QRect originFrame() const { return originFrame_; }
    bool needNotToChangeFrame() const { return needNotToChangeFrame_; }

    UIKeyboardCustomView* addToolbarToKeyboard();
    void toolbarButtonTap(BarButtonItem* item) override;
    void packUpKeyboard();

    static bool stringContainsEmoji(const QString& text);
    static QString stringFormatWithNumber(const QString& number);
    static QString stringWithString(const QString& number, const QString& algorithm);
    // The commodity's name from the session's list, or the ID itself.
    QString getCommodityNameWithCommodityID(const QString& commodityID) const;

    // The module's texts.
    QString text(const QString& key) const;

protected:
    void viewDidLoad() override;

private:
    const M6TradeProfile profile_;
    QPointer<ProgressHUD> indicator_;
    QPointer<QWidget> editTextField_;
    QPointer<QWidget> editTextView_;
    QRect originFrame_;
    bool originFrameGotten_ = false;
    bool needNotToChangeFrame_ = false;
};

} // namespace qorv
