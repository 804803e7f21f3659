// What a screen reader's action on a check box does: the same click as the mouse's.
#include "app/CheckBoxAccessibility.h"

#include <QAccessibleWidget>
#include <QCheckBox>

namespace tessivane::app {
using namespace Qt::StringLiterals;
namespace {

// Qt's own check box interface toggles without a click, and the option rules never hear of it.
class AccessibleCheckBox final : public QAccessibleWidget {
public:
    explicit AccessibleCheckBox(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            text = WithoutMnemonic(Box()->text());
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    // As Qt's buttons press: the click comes from the event loop once the call has returned, so
    // that nothing the click starts keeps the screen reader waiting.
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            Box()->animateClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QCheckBox* Box() const { return static_cast<QCheckBox*>(widget()); }

    // "&&" is a literal "&"; a single "&" marks the mnemonic and is not read out.
    static QString WithoutMnemonic(const QString& caption) {
        QString name;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == u'&' && i + 1 < caption.size()) {
                ++i;
            }
            name += caption[i];
        }
        return name;
    }
};

QAccessibleInterface* CheckBoxFactory(const QString& className, QObject* object) {
    if (className == "QCheckBox"_L1 && object != nullptr && object->isWidgetType()) {
        return new AccessibleCheckBox(static_cast<QCheckBox*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallCheckBoxAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(CheckBoxFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace tessivane::app
