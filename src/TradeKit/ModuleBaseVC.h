#pragma once
// Base of every screen of a trading module: the title bar (the module names its market and
// trader), a blocking activity indicator, the keyboard shift that keeps the edited field a
// margin above the keyboard, the "done" toolbar, and the texts screens compute (emoji test,
// amounts, rates, commodity names). A screen of the module presented as a sheet over the
// window (any style but full screen: a form, a pick, an application, an alert sheet) goes
// with the module's session it was presented in: once that session ends it closes
// (closeForEndedSession), and a tap racing the close sends nothing
// (ConfirmationSession::guardSheet). What only the module knows (its session's market and
// trader, its commodity list) comes through hooks, so one base serves every template.
#include "SharedUI/QorvUtilBaseViewController.h"
#include "SharedUI/UIKeyboardCustomView.h"
#include "TradeKit/ModuleProfile.h"

#include <QPointer>
#include <QRect>
#include <functional>

namespace qorv {

class ProgressHUD;

class ModuleBaseVC : public QorvUtilBaseViewController, public UIKeyboardViewDelegate {
    Q_OBJECT
public:
    // How far above the keyboard the edited field stays unless a screen says otherwise.
    static constexpr int kKeyboardMargin = 60;

    struct TitleNames {
        QString marketName;
        QString traderID;
    };
    struct Hooks {
        // The market and trader the title bar shows; none: an empty bar.
        std::function<TitleNames()> titleNames;
        // The commodity's name from the module's list, or null when the list has none
        // (the screen then shows the ID).
        std::function<QString(const QString& commodityID)> commodityName;
    };

    ModuleBaseVC(ModuleProfile module, Hooks hooks, QWidget* parent = nullptr);
    ~ModuleBaseVC() override;

    const ModuleProfile& module() const { return module_; }

    void setLogoTitle(const QString& title);
    void showActivityIndicatorView();
    void hideActivityIndicatorView();
    bool isActivityIndicatorShown() const;

    int keyboardMargin() const { return keyboardMargin_; }
    void setKeyboardMargin(int margin) { keyboardMargin_ = margin; }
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
    // The commodity's name from the module's list, or the ID itself.
    QString getCommodityNameWithCommodityID(const QString& commodityID) const;

    // The module's texts.
    QString text(const QString& key) const;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent* event) override;
    // How a sheet of this screen closes once its session has ended: as its cancel would
    // (by default it is dismissed).
    virtual void closeForEndedSession();

private:
    const ModuleProfile module_;
    const Hooks hooks_;
    int keyboardMargin_ = kKeyboardMargin;
    QPointer<ProgressHUD> indicator_;
    QPointer<QWidget> editTextField_;
    QPointer<QWidget> editTextView_;
    QRect originFrame_;
    bool originFrameGotten_ = false;
    bool needNotToChangeFrame_ = false;
    bool followsSession_ = false;
};

} // namespace qorv
