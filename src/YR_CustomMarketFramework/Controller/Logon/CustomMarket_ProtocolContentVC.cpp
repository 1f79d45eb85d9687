#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ProtocolContentVC.h"

#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace qorv {

CustomMarket_ProtocolContentVC::CustomMarket_ProtocolContentVC(QWidget* parent)
    : CustomMarket_BaseViewController(parent), protocolContentTV_(new QPlainTextEdit(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(protocolContentTV_);
}

void CustomMarket_ProtocolContentVC::viewDidLoad()
{
    CustomMarket_BaseViewController::viewDidLoad();
    QPointer<CustomMarket_ProtocolContentVC> self(this);
    const QString path = Bundle::main().path(resourceName());
    DispatchQueue::global().async([self, path] {
        QString text;
        QFile file(path);
        if (!path.isNull() && file.open(QIODevice::ReadOnly)) text = QString::fromUtf8(file.readAll());
        MainQueue::post([self, text] {
            if (!self) return;
            self->protocolContentTV_->setPlainText(text);
            self->protocolContentTV_->setReadOnly(true);
        });
    });
}

} // namespace qorv
