#pragma once

#include <QWidget>
#include <functional>

#include "session/conditions_dialog.h"
#include "ui/pictures.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;

namespace cytomarin::ui {

// The reaction-conditions dialog of one design window; not modal, so the design window
// stays usable while it is open. Only the salt group of the current formula is offered.
class ConditionsDialogWidget : public BackgroundWidget {
  public:
    ConditionsDialogWidget(ConditionsDialog& model, std::string_view object_name, bool picture,
                           std::function<void()> changed);

    void refresh();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void act(void (ConditionsDialog::*handler)());
    QGroupBox* choice_group(const char* name, std::string_view caption,
                            std::initializer_list<std::string_view> items, QButtonGroup*& group,
                            std::optional<int>& store, QLineEdit*& field, std::string& text);
    QGroupBox* reaction_group();

    ConditionsDialog& model_;
    std::function<void()> changed_;
    bool picture_;
    QGroupBox* wetmur_salt_;
    QGroupBox* bmr_salt_;
    QGroupBox* primer_;
    QButtonGroup* wetmur_salt_items_;
    QButtonGroup* bmr_salt_items_;
    QButtonGroup* primer_items_;
    QLineEdit* wetmur_salt_text_;
    QLineEdit* bmr_salt_text_;
    QLineEdit* primer_text_;
    QGroupBox* reaction_;
    QLineEdit* reaction_fields_[4];
    QButtonGroup* salt_correction_items_;
};

}  // namespace cytomarin::ui
