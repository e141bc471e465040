#pragma once

#include <QMainWindow>
#include <functional>

#include "session/design_window.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;

namespace cytomarin::ui {

class MapView;

// The design window of one variant: every control bound to the window's model, every
// event forwarded to its handler. `changed` runs after each handler, to bring every
// window of the program up to date with the models.
class DesignWindowWidget : public QMainWindow {
  public:
    DesignWindowWidget(DesignWindow& model, std::function<void()> changed);

    // Shows what the model holds.
    void refresh();
    // Saves the map shown: SVG, or PNG for a name ending in ".png"; false on failure.
    bool save_map(const QString& path) const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_menus();
    QWidget* build_input_column();
    QWidget* build_settings_row();
    QWidget* build_region_column();
    QGroupBox* build_ranges_group();
    QWidget* build_output_area();
    // Forwards a person's action to the model, then lets every window catch up.
    void act(void (DesignWindow::*handler)());
    // The field's text goes to `store` as it is typed (a text or a typed number).
    template <typename Store>
    void bind_field(QLineEdit* field, Store& store);

    DesignWindow& model_;
    std::function<void()> changed_;
    // Only the first showing sizes the window; later ones keep the size it was left at.
    bool shown_before_ = false;

    // The caption over the input area: that of the box in front, always in one place.
    QStackedWidget* input_caption_area_;
    QLabel* input_caption_;
    QLabel* modified_caption_;
    QLabel* no_caption_;
    QStackedWidget* input_area_;
    QPlainTextEdit* input_box_;
    QPlainTextEdit* modified_box_;
    QPlainTextEdit* batch_box_;
    QPlainTextEdit* example_box_;
    QWidget* input_area_empty_;
    QPushButton* load_example_;
    QPushButton* close_example_;
    QPushButton* length_button_;
    QWidget* original_column_;
    QLabel* original_caption_;
    QPlainTextEdit* original_box_;

    QButtonGroup* temperature_;
    QButtonGroup* length_;
    QAbstractButton* filters_off_;
    QAbstractButton* quiet_start_;
    QAbstractButton* bottom_strand_;
    QAbstractButton* msp_;
    QAbstractButton* specificity_;
    QLineEdit* pairing_limit_;
    // The range boxes and the texts they show.
    std::vector<std::pair<QLineEdit*, const std::string*>> range_boxes_;
    QGroupBox* region_frame_;
    QRadioButton* option_a_;
    QRadioButton* option_b_;
    QWidget* option_a_controls_;
    QLineEdit* forward_from_;
    QLineEdit* forward_to_;
    QLineEdit* reverse_from_;
    QLineEdit* reverse_to_;
    QPlainTextEdit* forward_region_;
    QPlainTextEdit* reverse_region_;
    QPushButton* clear_forward_;
    QPushButton* clear_reverse_;
    QPushButton* confirm_;
    QPushButton* start_;
    QPushButton* step_start_;
    QLabel* option_b_picture_;
    QLabel* option_b_explanation_;
    QLabel* still_computing_;
    QProgressBar* progress_bar_;

    QStackedWidget* output_area_;
    QPlainTextEdit* report_box_;
    QPlainTextEdit* details_box_;
    QPlainTextEdit* help_box_;
    QPlainTextEdit* explanation_box_;
    QWidget* output_area_empty_;
    QPushButton* show_details_;
    QPushButton* close_details_;
    QPushButton* show_map_;
    QPushButton* close_map_;
    QPushButton* save_map_;
    QPushButton* why_no_pair_;
    QPushButton* close_explanation_;
    MapView* map_view_;
    QLabel* tested_pairs_caption_;
    QLineEdit* tested_pairs_;
    QPushButton* results_button_;
    QTimer* timer_ = nullptr;
};

}  // namespace cytomarin::ui
