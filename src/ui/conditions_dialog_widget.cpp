/*
 * Shows a ConditionsDialog model as a dialog and keeps the two in step. The constructor builds the
 * two salt groups, the primer group and the reaction group, and each widget writes a person's
 * edits straight into the model field it stands for. It ends with refresh, which copies every
 * model value back onto the widgets and shows or hides the groups and the window. The buttons and
 * the title bar's close control call the matching model handler and then the owner's changed
 * callback. The lambdas hold references into the model, so the model must outlive this widget.
 */
#include "ui/conditions_dialog_widget.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/bindings.h"
#include "ui/box_text.h"
#include "ui/pictures.h"

namespace cytomarin::ui {

ConditionsDialogWidget::ConditionsDialogWidget(ConditionsDialog& model,
                                               std::string_view object_name, bool picture,
                                               std::function<void()> changed)
    : BackgroundWidget(QColor(236, 243, 248), QColor(214, 228, 238)),
      model_(model),
      changed_(std::move(changed)),
      picture_(picture) {
    setObjectName(
        QString::fromLatin1(object_name.data(), static_cast<qsizetype>(object_name.size())));
    setWindowTitle(to_qt(model.caption()));
    setWindowFlag(Qt::Dialog);
    auto* layout = new QVBoxLayout(this);
    // choice_group assigns the group and field members through its reference parameters; these and
    // the reaction widgets must all exist before the closing refresh dereferences them.
    wetmur_salt_ = choice_group(
        "wetmur_salt_group", kWetmurSaltCaption, {kBufferItem, kWetmurSaltItem}, wetmur_salt_items_,
        model_.wetmur_salt_item, wetmur_salt_text_, model_.wetmur_salt_text);
    // The second item's caption is asked of the model rather than fixed here.
    bmr_salt_ = choice_group("bmr_salt_group", kBmrSaltCaption,
                             {kBufferItem, model.bmr_salt_item_caption()}, bmr_salt_items_,
                             model_.bmr_salt_item, bmr_salt_text_, model_.bmr_salt_text);
    primer_ = choice_group("primer_group", kPrimerCaption,
                           {kPrimerItems[0], kPrimerItems[1], kPrimerItems[2]}, primer_items_,
                           model_.primer_item, primer_text_, model_.primer_text);
    layout->addWidget(wetmur_salt_);
    layout->addWidget(bmr_salt_);
    layout->addWidget(primer_);
    reaction_ = reaction_group();
    layout->addWidget(reaction_);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const char* caption,
                            void (ConditionsDialog::*handler)()) {
        auto* b = named<QPushButton>(name, QString::fromLatin1(caption));
        // Each button goes through act, so the owner's callback runs after every handler.
        connect(b, &QPushButton::clicked, this, [this, handler] { act(handler); });
        buttons->addWidget(b);
    };
    button("Button1", "OK", &ConditionsDialog::Button1Click);
    button("Button2", "Clear", &ConditionsDialog::Button2Click);
    button("Button3", "Close", &ConditionsDialog::Button3Click);
    layout->addLayout(buttons);
    // Shows the model's starting values and visibility once everything is built.
    refresh();
}

void ConditionsDialogWidget::act(void (ConditionsDialog::*handler)()) {
    (model_.*handler)();
    // Runs after the handler, so the owner sees the handler's result.
    changed_();
}

QGroupBox* ConditionsDialogWidget::choice_group(const char* name, std::string_view caption,
                                                std::initializer_list<std::string_view> items,
                                                QButtonGroup*& group, std::optional<int>& store,
                                                QLineEdit*& field, std::string& text) {
    auto* frame = named<QGroupBox>(name, to_qt(caption));
    // An opaque group covers the faint helix that paintEvent draws, so the picture shows only
    // between the groups.
    frame->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(frame);
    group = new QButtonGroup(frame);
    int id = 0;
    for (std::string_view item : items) {
        auto* radio = new QRadioButton(to_qt(item));
        radio->setObjectName(QString::fromLatin1(name) + QStringLiteral("_%1").arg(id));
        // Ids run 0, 1, 2 in item order, the numbers the model keeps as its item index;
        // show_choice finds buttons by these ids.
        group->addButton(radio, id++);
        layout->addWidget(radio);
    }
    // idClicked comes only from a click, not from refresh's setChecked, so showing a value never
    // writes it back.
    connect(group, &QButtonGroup::idClicked, this, [&store](int chosen) { store = chosen; });
    field = named<QLineEdit>((std::string(name) + "_text").c_str());
    field->setMaximumWidth(140);
    // textEdited fires on typing, not on setText, so refresh's writes do not loop back; the stored
    // text is in box form.
    connect(field, &QLineEdit::textEdited, this,
            [&text](const QString& typed) { text = to_box_text(typed); });
    layout->addWidget(field);
    return frame;
}

// The nearest-neighbour formula's reaction: four typed concentrations and the salt
// correction.
QGroupBox* ConditionsDialogWidget::reaction_group() {
    auto* frame = named<QGroupBox>("reaction_group", to_qt(kReactionCaption));
    frame->setAutoFillBackground(true);
    auto* layout = new QFormLayout(frame);
    // This order must match kReactionFields and the array in refresh, which pairs field i with the
    // same model string.
    std::string* texts[] = {&model_.monovalent_text, &model_.magnesium_text, &model_.dntp_text,
                            &model_.oligo_text};
    for (int i = 0; i < 4; ++i) {
        QLineEdit*& field = reaction_fields_[i];
        field = named<QLineEdit>(QStringLiteral("reaction_%1").arg(i).toLatin1().constData());
        field->setMaximumWidth(100);
        std::string& text = *texts[i];
        connect(field, &QLineEdit::textEdited, this,
                [&text](const QString& typed) { text = to_box_text(typed); });
        layout->addRow(to_qt(kReactionFields[i]), field);
    }
    salt_correction_items_ = new QButtonGroup(frame);
    auto* corrections = new QHBoxLayout;
    for (int id = 0; id < 2; ++id) {
        auto* radio = new QRadioButton(to_qt(kSaltCorrectionItems[id]));
        radio->setObjectName(QStringLiteral("salt_correction_%1").arg(id));
        salt_correction_items_->addButton(radio, id);
        corrections->addWidget(radio);
    }
    // Ids 0 and 1 go straight into the model's salt_correction_item.
    connect(salt_correction_items_, &QButtonGroup::idClicked, this,
            [this](int chosen) { model_.salt_correction_item = chosen; });
    layout->addRow(corrections);
    return frame;
}

void ConditionsDialogWidget::refresh() {
    // At most one salt group shows; when salt_group names neither formula, both are hidden.
    wetmur_salt_->setVisible(model_.salt_group == SaltGroup::WetmurSninsky);
    bmr_salt_->setVisible(model_.salt_group == SaltGroup::BoltonMcCarthyRychlik);
    primer_->setVisible(model_.primer_group_visible);
    reaction_->setVisible(model_.reaction_group_visible);
    const std::string* texts[] = {&model_.monovalent_text, &model_.magnesium_text,
                                  &model_.dntp_text, &model_.oligo_text};
    for (int i = 0; i < 4; ++i)
        show_text(reaction_fields_[i], *texts[i]);
    show_choice(salt_correction_items_, model_.salt_correction_item);
    show_choice(wetmur_salt_items_, model_.wetmur_salt_item);
    show_choice(bmr_salt_items_, model_.bmr_salt_item);
    show_choice(primer_items_, model_.primer_item);
    show_text(wetmur_salt_text_, model_.wetmur_salt_text);
    show_text(bmr_salt_text_, model_.bmr_salt_text);
    show_text(primer_text_, model_.primer_text);
    // The window's own visibility comes last, after its contents are current.
    show_window(this, model_.visible);
}

// The window's close control acts as "Close".
void ConditionsDialogWidget::closeEvent(QCloseEvent* event) {
    // Ignoring the event leaves the window's visibility to the model, which Button3Click changes.
    event->ignore();
    model_.Button3Click();
    changed_();
}

// The plant dialogs show a faint helix over their wash of colour, behind the groups.
void ConditionsDialogWidget::paintEvent(QPaintEvent* event) {
    BackgroundWidget::paintEvent(event);
    if (!picture_) return;
    QPainter p(this);
    // Drawn over the base class's wash; the child groups paint over it afterwards.
    p.setOpacity(0.35);
    p.drawPixmap(rect(), helix_picture(size()));
}

}  // namespace cytomarin::ui
