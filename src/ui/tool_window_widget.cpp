/*
 * Builds a tool window from controls stacked in one vertical layout. Each helper appends a
 * control, and a bound helper also records a refresher closure that copies a model field back into
 * that control. Edits flow the other way at once: a field or an editable box writes its text into
 * the model string on each change without calling the change callback, while a button or an acting
 * choice runs its action and then the change callback. refresh() replays the refreshers in the
 * order the controls were added, and only then shows or hides the window from the model's visible
 * flag.
 */
#include "ui/tool_window_widget.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/bindings.h"
#include "ui/box_text.h"
#include "ui/keyboard_focus.h"

namespace cytomarin::ui {

// fromLatin1 is given an explicit size, so object_name needs no terminating null. With
// WA_QuitOnClose off, closing this window never counts toward quitting the application.
ToolWindowWidget::ToolWindowWidget(ToolWindow& model, std::function<void()> changed)
    : BackgroundWidget(QColor(246, 244, 236), QColor(226, 232, 222)),
      model_(model),
      changed_(std::move(changed)),
      layout_(new QVBoxLayout(this)) {
    setObjectName(QString::fromLatin1(model.object_name.data(),
                                      static_cast<qsizetype>(model.object_name.size())));
    setWindowTitle(to_qt(model.caption));
    setAttribute(Qt::WA_QuitOnClose, false);
    // This is a default only; most factories call resize again after adding their controls.
    resize(520, 420);
}

QHBoxLayout* ToolWindowWidget::row() {
    auto* r = new QHBoxLayout;
    layout_->addLayout(r);
    return r;
}

// The refreshers run in the order the controls were added. Visibility comes last, so a window is
// shown only with current contents.
void ToolWindowWidget::refresh() {
    for (const auto& show : refreshers_)
        show();
    show_window(this, model_.visible);
}

QLabel* ToolWindowWidget::label(const char* text, QBoxLayout* layout) {
    auto* l = new QLabel(to_qt(text));
    l->setWordWrap(true);
    target(layout)->addWidget(l);
    return l;
}

QLabel* ToolWindowWidget::note(const char* name, const std::string& store, QBoxLayout* layout) {
    auto* l = named<QLabel>(name);
    l->setWordWrap(true);
    target(layout)->addWidget(l);
    // A note is bound one way: the store is const and the label has no edit handler. Its text
    // changes only on refresh.
    refreshers_.push_back([l, &store] { l->setText(to_qt(store)); });
    return l;
}

QPushButton* ToolWindowWidget::button(const char* name, const char* caption,
                                      std::function<void()> action, QBoxLayout* layout) {
    auto* b = named<QPushButton>(name, to_qt(caption));
    // The change callback runs after the action, so the refresh it triggers sees the model the
    // action left.
    connect(b, &QPushButton::clicked, this, [this, action = std::move(action)] {
        action();
        changed_();
    });
    target(layout)->addWidget(b);
    return b;
}

// The buttons go into one fresh row, left to right in list order.
void ToolWindowWidget::button_row(std::initializer_list<ButtonSpec> buttons) {
    QHBoxLayout* buttons_row = row();
    for (const ButtonSpec& b : buttons)
        button(b.name, b.caption, b.action, buttons_row);
}

QLineEdit* ToolWindowWidget::field(const char* name, std::string& store, QBoxLayout* layout) {
    auto* f = named<QLineEdit>(name);
    // textEdited fires only on user edits, not on setText, so show_text in the refresher does not
    // write back into the model.
    connect(f, &QLineEdit::textEdited, this,
            [&store](const QString& text) { store = to_box_text(text); });
    target(layout)->addWidget(f);
    on_refresh([f, &store] { show_text(f, store); });
    return f;
}

QPlainTextEdit* ToolWindowWidget::text_box(const char* name, std::string& store, bool only_read,
                                           QBoxLayout* layout) {
    auto* box = named<QPlainTextEdit>(name);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Sequences have no use for a typed tab: Tab goes on to the next control.
    if (only_read) {
        read_only(box);
    } else {
        box->setTabChangesFocus(true);
        connect(box, &QPlainTextEdit::textChanged, this,
                [box, &store] { store = to_box_text(box->toPlainText()); });
    }
    // A stretch factor of 1 makes the box take the height the other controls leave free.
    target(layout)->addWidget(box, 1);
    on_refresh([box, &store] { show_text(box, store); });
    return box;
}

QButtonGroup* ToolWindowWidget::choice(const char* name, const char* caption,
                                       std::initializer_list<std::string_view> items,
                                       std::optional<int>& store, QBoxLayout* layout,
                                       std::function<void(int)> on_choose) {
    // The radio buttons are named from the group name and their id, which counts from 0 in list
    // order. For "salt_group" with two items the names are salt_group_0 and salt_group_1.
    auto* frame = named<QGroupBox>(name, to_qt(caption));
    auto* frame_layout = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    int id = 0;
    for (std::string_view item : items) {
        auto* radio = new QRadioButton(to_qt(item));
        radio->setObjectName(QString::fromLatin1(name) + QStringLiteral("_%1").arg(id));
        group->addButton(radio, id++);
        frame_layout->addWidget(radio);
    }
    connect(group, &QButtonGroup::idClicked, this,
            [this, &store, on_choose = std::move(on_choose)](int chosen) {
                // Without on_choose the click only sets the store, and the change callback is not
                // called.
                if (!on_choose) {
                    store = chosen;
                    return;
                }
                on_choose(chosen);
                changed_();
            });
    target(layout)->addWidget(frame);
    // The refresher lets the group show whatever the model holds, including a value set elsewhere.
    on_refresh([group, &store] { show_choice(group, store); });
    return group;
}

// The window opens in the layout its first use leaves, rather than rearranging then.
void ToolWindowWidget::bind_visible(QWidget* widget, const bool& shown) {
    // Keeping the size when hidden keeps the widget's place in the layout.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    on_refresh([widget, &shown] { widget->setVisible(shown); });
}

void ToolWindowWidget::on_refresh(std::function<void()> show) {
    refreshers_.push_back(std::move(show));
}

// The window's close control hides it, as its own close button does.
void ToolWindowWidget::closeEvent(QCloseEvent* event) {
    // The event is ignored so that Qt does not close the window itself. model_.close() and the
    // change callback let refresh hide it from model_.visible.
    event->ignore();
    model_.close();
    changed_();
}

}  // namespace cytomarin::ui
