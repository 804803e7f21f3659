// What a screen reader makes of the header's links: links it can press, as a click does.
#include "app/LinkAccessibility.h"

#include <QAccessibleWidget>

#include "app/HeaderWidgets.h"

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Link()->caption();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // The press may open a message box, whose own loop would hold the screen reader's call until
    // the box is closed: the call returns at once and the press runs from the event loop.
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            QMetaObject::invokeMethod(Link(), &LinkLabel::Press, Qt::QueuedConnection);
        }
    }

private:
    LinkLabel* Link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* LinkFactory(const QString& className, QObject* object) {
    if (auto* link = qobject_cast<LinkLabel*>(object);
        link != nullptr && className == "tessivane::app::LinkLabel"_L1) {
        return new AccessibleLink(link);
    }
    return nullptr;
}

}  // namespace

void InstallLinkAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(LinkFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace tessivane::app
