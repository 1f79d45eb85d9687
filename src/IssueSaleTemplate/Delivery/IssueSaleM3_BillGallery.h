#pragma once
// The M3 bill pages in the screen gallery, for every module of the generation: each page
// at the root of a navigation stack in a window, named after the module's class, over the
// module's demo session; the gallery's exchange answers what the pages ask.
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillPagesVC.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <functional>

namespace qorv::issueSaleGallery {

// The module's gallery library, its demo session, and the commodity of the demo bills.
struct M3BillDemo {
    QString library;
    std::function<void()> session;
    QString commodityID;
    QString commodityName;
};

// Pages names the module's classes: Password, Owner, Online, Detail, List, Costs,
// Register, Numbers, and Bill its bill row.
template <typename Pages>
void addM3BillPages(const M3BillDemo& demo)
{
    const auto add = [demo](auto make, const char* state = nullptr) {
        using Page = std::remove_pointer_t<decltype(make())>;
        // The class's own name, without the namespace.
        QString name = QString::fromLatin1(Page::staticMetaObject.className()).section(QStringLiteral("::"), -1);
        if (state) name += QLatin1Char('-') + QLatin1String(state);
        Gallery::add({demo.library, name, [demo, make] {
                          demo.session();
                          auto* page = make();
                          auto* window = new MainWindow;
                          window->setRootViewController(new NavigationController(page));
                          return static_cast<QWidget*>(window);
                      }});
    };
    const auto bill = [demo] {
        auto b = std::make_shared<typename Pages::Bill>();
        b->billLoadingID = QStringLiteral("900001");
        b->commodityID = demo.commodityID;
        b->commodityName = demo.commodityName;
        b->deliverQuantity = QStringLiteral("20");
        b->deliverRate = QStringLiteral("2");
        return b;
    };
    add([] {
        auto* p = new typename Pages::Password;
        p->billID = QStringLiteral("900001");
        return p;
    });
    add([] { return new typename Pages::Owner; });
    // The detail of another firm's bill, as a query shows it.
    add(
        [demo] {
            auto* p = new typename Pages::Owner;
            p->loadViewIfNeeded();
            p->tx_billID->setText(QStringLiteral("900002"));
            p->label_billID->setText(QStringLiteral("900002"));
            p->label_commodityID->setText(demo.commodityID);
            p->label_commodityName->setText(demo.commodityName);
            p->label_warehouseName->setText(QStringLiteral("一号交割库"));
            p->label_firmID->setText(QStringLiteral("demo002"));
            p->label_firmName->setText(QStringLiteral("演示交易商二"));
            p->label_deliverQuantity->setText(
                Pages::Owner::quantityText(QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("箱")));
            p->subView->show();
            return p;
        },
        "detail");
    add([bill] {
        auto* p = new typename Pages::Online;
        p->takeBill(bill());
        return p;
    });
    // The list and the costs, as the sample replies fill them.
    add([] { return new typename Pages::List; });
    add([] { return new typename Pages::Costs; });
    // The registration form with the commodities held, as the server names them.
    add([] { return new typename Pages::Register; });
    add([bill] {
        auto* p = new typename Pages::Numbers;
        p->takeBill(bill());
        return p;
    });
    // The distribution detail of the bill the list hands it.
    add([bill] {
        auto* p = new typename Pages::Detail;
        p->takeBill(bill());
        return p;
    });
}

} // namespace qorv::issueSaleGallery
