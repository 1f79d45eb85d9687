#pragma once
// What the buy and sell order pages of the trade templates do alike, apart from their
// holding lists: hand a chosen commodity to both forms, remember a searched one, open a
// commodity's quotation through trade management, and the two-step first-use guide that
// both pages show once between them.
#include "TradeKit/ModuleProfile.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>

class QPoint;
class QWidget;

namespace qorv {

class ProtocolTradeManagerCommunicate;
class ViewController;

namespace OrderPageSupport {

// Both forms of the module take the commodity (the pages' notification, key "buy_commodityID").
void announceCommodity(const ModuleProfile& module, const QString& commodityID);
// A commodity chosen in the search: the trader's last commodity becomes it, then both forms
// take it.
void searchChosen(const ModuleProfile& module, const QString& randomKeyService, const QString& traderID,
                  const QString& commodityID);
// The commodity's quotation screen of the trade mode, pushed on the page's navigation;
// nothing is pushed when trade management gives none.
void openQuotation(ViewController* page, ProtocolTradeManagerCommunicate* manager, const QString& tradeModeID,
                   const QString& marketID, const QString& commodityID);
// Profit red, loss green, zero black.
QColor profitColour(double value);
// After a tap on a first-use guide at a point of the window: when no guide covers that point
// any more (the tap took the last step away) and a text field lies there, the field starts
// editing, as the trader aimed at it. Without this the keys typed next went nowhere.
void guideTappedAt(QWidget* window, const QPoint& windowPoint);

} // namespace OrderPageSupport

// The first-use guide over the window: two steps, each gone on a tap; the second tap
// stores the module's flag, so neither order page shows it again.
class OrderPageGuide {
public:
    OrderPageGuide(ModuleProfile module, QString randomKeyService, QString firstKey, QString secondKey);
    ~OrderPageGuide();
    // Shows the first step over host's window unless the flag is stored or a step shows.
    void showOver(QWidget* host);
    void tap();
    QWidget* view() const { return view_; }
    // The bundle picture the first step shows above its text (empty: the text alone), and
    // the name of the picture shown now (empty when none).
    void setFirstPicture(const QString& imageName) { firstPicture_ = imageName; }
    QString shownPicture() const;
    // Another screen's guide: its own stored flag in place of the order pages' (a guide
    // with no second key has one step).
    void setFlag(std::function<bool()> seen, std::function<void()> markSeen)
    {
        seen_ = std::move(seen);
        markSeen_ = std::move(markSeen);
    }

private:
    void showStep(QWidget* window, const QString& key, const QString& picture = {});
    std::function<bool()> seen_;
    std::function<void()> markSeen_;

    const ModuleProfile module_;
    const QString randomKeyService_, firstKey_, secondKey_;
    QPointer<QWidget> view_;
    QPointer<QWidget> host_;
    int step_ = 0;
    QString firstPicture_;
};

} // namespace qorv
