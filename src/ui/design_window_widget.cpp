/*
 * Builds and drives the main window of one design model: an input column, a settings row, a region
 * column and a report area on a grid, with menus and, when the variant sets an interval, a timer.
 * Widgets write a person's edits straight into fields of the model's view through textEdited or
 * clicked handlers. Buttons and menu items call a DesignWindow handler through act, which then
 * runs the owner's changed callback. refresh goes the other way: it copies the whole view onto the
 * widgets, choosing the front page of both stacked areas and the window's own visibility. The
 * handlers listen to signals that only a person's action raises, or that show_text blocks, so
 * refresh's writes do not flow back into the model.
 */
#include "ui/design_window_widget.h"

#include <QFileDialog>
#include <QMessageBox>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "session/design_window_texts.h"
#include "ui/bindings.h"
#include "ui/box_text.h"
#include "ui/keyboard_focus.h"
#include "ui/map_view.h"
#include "ui/pictures.h"
#include "ui/qt_dialogs.h"
#include "ui/readable_box.h"

namespace cytomarin::ui {
namespace {

namespace dc = design_captions;

// A short name for to_qt, used for every caption in this file.
QString q(std::string_view text) {
    return to_qt(text);
}

// A box in the fixed-width font that sequences and reports line up in, never so small that
// its text cannot be read. Tab leaves an editable box rather than typing into it.
QPlainTextEdit* text_box(const char* name, bool only_read,
                         QPlainTextEdit::LineWrapMode wrap = QPlainTextEdit::WidgetWidth) {
    auto* box = named<QPlainTextEdit>(name);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setLineWrapMode(wrap);
    if (only_read) {
        read_only(box);
    } else {
        box->setTabChangesFocus(true);
    }
    keep_readable(box);
    return box;
}

// The reports keep their columns only in a fixed-width font without wrapping.
QPlainTextEdit* report_box(const char* name) {
    return text_box(name, true, QPlainTextEdit::NoWrap);
}

QLabel* label(const char* name, std::string_view text) {
    auto* l = named<QLabel>(name, q(text));
    // Long captions wrap to the column's width instead of widening it.
    l->setWordWrap(true);
    return l;
}

}  // namespace

DesignWindowWidget::DesignWindowWidget(DesignWindow& model, std::function<void()> changed)
    : model_(model), changed_(std::move(changed)) {
    // The object name and the title are the variant's own.
    const VariantCaptions& captions = variant_captions(model.variant());
    setObjectName(QString::fromLatin1(captions.window_name.data(),
                                      static_cast<qsizetype>(captions.window_name.size())));
    setWindowTitle(q(captions.window_caption));
    // Fits a laptop screen of 1366 x 768 with its task bar and the window's title bar.
    resize(1280, 660);

    // The input with the run's settings under it and the report below them; the choice of
    // regions and the start beside them all. Made in the order of work (input, settings,
    // regions and start, report), which Tab follows.
    auto* face = new BackgroundWidget(QColor(236, 243, 248), QColor(214, 228, 238));
    // The region column spans all three rows of the second grid column; the input, settings and
    // report are stacked in the first.
    auto* grid = new QGridLayout(face);
    grid->addWidget(build_input_column(), 0, 0);
    grid->addWidget(build_settings_row(), 1, 0);
    grid->addWidget(build_region_column(), 0, 1, 3, 1);
    grid->addWidget(build_output_area(), 2, 0);
    // Column 0 and rows 0 and 2 take the spare space, so the input and the report grow with the
    // window while the settings row keeps its height and the region column its width.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    setCentralWidget(face);
    build_menus();

    // An interval of zero or less leaves the window without a timer.
    const int interval = design_window_texts(model.variant()).timer_interval_ms;
    if (interval > 0) {
        // The timer is parented to the window, so it goes when the window does.
        timer_ = new QTimer(this);
        connect(timer_, &QTimer::timeout, this, [this] {
            // Only the bar: a run on another thread may be writing the rest of the model.
            model_.timer_tick();
            // Read after timer_tick, so the bar shows the position as that call leaves it.
            progress_bar_->setValue(model_.view.progress_position);
        });
        timer_->start(interval);
    }
    // Brings every widget in line with the model before the window first appears; the window shows
    // only if the view says so.
    refresh();
}

// Buttons and menu items that call a DesignWindow handler come through here: the handler changes
// the model, then the owner's callback runs.
void DesignWindowWidget::act(void (DesignWindow::*handler)()) {
    (model_.*handler)();
    changed_();
}

// Store is anything assignable from box text, here a std::string or a TypedInteger. It is captured
// by reference, so it must live as long as the field. textEdited comes only from typing, never
// from refresh's setText.
template <typename Store>
void DesignWindowWidget::bind_field(QLineEdit* field, Store& store) {
    connect(field, &QLineEdit::textEdited, this,
            [&store](const QString& text) { store = to_box_text(text); });
}

void DesignWindowWidget::build_menus() {
    const DesignWindowTexts& texts = design_window_texts(model_.variant());
    // Alt with the first letter opens a menu; each item has a key of its own, shown beside
    // it, written out because the platform's standard keys leave some of them unset.
    const auto add_menu = [this](std::string_view title) {
        // The '&' makes the title's first letter the Alt key that opens the menu.
        return menuBar()->addMenu(QLatin1Char('&') + q(title));
    };
    const auto item = [this](QMenu* menu, const char* name, std::string_view caption,
                             const char* keys, void (DesignWindow::*handler)()) {
        QAction* action = menu->addAction(q(caption));
        action->setObjectName(QString::fromLatin1(name));
        // Keys are written as portable text such as Ctrl+S, which QKeySequence reads and shows
        // with the platform's own modifier names.
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        connect(action, &QAction::triggered, this, [this, handler] { act(handler); });
    };
    QMenu* file = add_menu(dc::kMenuFile);
    item(file, "save_output", texts.save_output, "Ctrl+S", &DesignWindow::save_output);
    item(file, "save_as_picture", texts.save_as_picture, "Ctrl+Shift+S",
         &DesignWindow::save_as_picture);
    item(file, "open_file", texts.open_file, "Ctrl+O", &DesignWindow::open_file);
    item(file, "menu_close", dc::kMenuClose, "Ctrl+W", &DesignWindow::menu_close);
    QMenu* help = add_menu(dc::kMenuHelp);
    item(help, "help", dc::kMenuHelpItem, "F1", &DesignWindow::show_help);
    item(help, "close_help", dc::kMenuCloseHelp, "Shift+F1", &DesignWindow::close_help);
}

// Builds the upper-left column: a caption stack over the input stack, the original sequence beside
// them, and a row of buttons under both.
QWidget* DesignWindowWidget::build_input_column() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    // The input area and, beside it when shown, the original sequence.
    auto* input_side = new QWidget;
    auto* input_layout = new QVBoxLayout(input_side);
    input_layout->setContentsMargins(0, 0, 0, 0);
    input_caption_ = label("input_caption", dc::kInputArea);
    modified_caption_ = label("modified_caption", dc::kModifiedSequence);
    modified_caption_->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal; eventFilter turns a mouse release on this label into
    // modified_caption_clicked.
    modified_caption_->installEventFilter(this);
    no_caption_ = new QLabel;
    // Three caption pages share one stack: the input caption, the clickable modified-sequence
    // caption, and an empty label that keeps the row's height when the caption is hidden.
    input_caption_area_ = named<QStackedWidget>("input_caption_area");
    for (QLabel* caption : {input_caption_, modified_caption_, no_caption_})
        input_caption_area_->addWidget(caption);
    // A Maximum vertical policy keeps the caption row from taking height that the boxes need.
    input_caption_area_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    input_layout->addWidget(input_caption_area_);

    input_area_ = named<QStackedWidget>("input_area");
    input_box_ = text_box("input_box", false);
    modified_box_ = text_box("modified_box", true);
    batch_box_ = text_box("batch_box", true);
    example_box_ = text_box("example_box", false);
    input_area_empty_ = new QWidget;
    // Five pages: input, modified, batch, example and an empty page; refresh picks the front one
    // by widget, so the order here does not matter.
    for (QWidget* w : {static_cast<QWidget*>(input_box_), static_cast<QWidget*>(modified_box_),
                       static_cast<QWidget*>(batch_box_), static_cast<QWidget*>(example_box_),
                       input_area_empty_})
        input_area_->addWidget(w);
    input_layout->addWidget(input_area_, 1);
    // textChanged also covers pasting, undo and drops, so the model's input_box follows every
    // change; show_text blocks this signal while refresh writes the box.
    connect(input_box_, &QPlainTextEdit::textChanged, this,
            [this] { model_.view.input_box = to_box_text(input_box_->toPlainText()); });
    // The example box is editable and is reported to the model the same way.
    connect(example_box_, &QPlainTextEdit::textChanged, this,
            [this] { model_.view.example_box = to_box_text(example_box_->toPlainText()); });

    original_column_ = new QWidget;
    auto* original_layout = new QVBoxLayout(original_column_);
    original_layout->setContentsMargins(0, 0, 0, 0);
    original_caption_ = label("original_caption", dc::kOriginalSequence);
    original_box_ = text_box("original_box", true);
    original_layout->addWidget(original_caption_);
    original_layout->addWidget(original_box_, 1);

    auto* boxes = new QHBoxLayout;
    // The input and the original sequence share the row three to two.
    boxes->addWidget(input_side, 3);
    boxes->addWidget(original_column_, 2);
    layout->addLayout(boxes, 1);

    const DesignWindowTexts& texts = design_window_texts(model_.variant());
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, std::string_view caption,
                            void (DesignWindow::*handler)()) {
        auto* b = named<QPushButton>(name, q(caption));
        connect(b, &QPushButton::clicked, this, [this, handler] { act(handler); });
        buttons->addWidget(b);
        return b;
    };
    // Kept as a member because refresh shows and hides it; the buttons that are not kept are
    // always shown.
    length_button_ =
        button("length_button", dc::kLengthOfPaste, &DesignWindow::length_of_pasted_sequence);
    button("load_from_file_button", dc::kLoadFromFile, &DesignWindow::load_from_file);
    button("example_button", dc::kExample, &DesignWindow::show_example);
    load_example_ = button("load_example_button", texts.load_example, &DesignWindow::load_example);
    close_example_ =
        button("close_example_button", dc::kCloseExample, &DesignWindow::close_example);
    // The stretch pushes Clear sequence and Close to the right end of the row.
    buttons->addStretch(1);
    button("clear_sequence_button", dc::kClearSequence, &DesignWindow::Clear_sequence);
    button("close_button", dc::kClose, &DesignWindow::Close);
    layout->addLayout(buttons);
    return column;
}

// Builds the settings row: the formula and length radio groups, the check boxes with the pairing
// limit, and a corner picture, each control writing into the model's view as it is clicked or
// typed.
QWidget* DesignWindowWidget::build_settings_row() {
    const VariantConstants& constants = variant_constants(model_.variant());
    const VariantCaptions& captions = variant_captions(model_.variant());
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    // The frame owns the group; each caller builds the frame's layout itself.
    const auto radio_group = [&](const char* name, std::string_view caption, QButtonGroup*& group) {
        auto* frame = named<QGroupBox>(name, q(caption));
        group = new QButtonGroup(frame);
        return frame;
    };

    QGroupBox* temperature = radio_group("temperature_group", dc::kTemperature, temperature_);
    // Five formulas in the height four took: the items sit close together.
    auto* temperature_layout = new QVBoxLayout(temperature);
    temperature_layout->setSpacing(0);
    // The variant's counting formulas, then the nearest-neighbour model every variant has.
    std::vector<int> offered;
    // Ids are the TTmFormula values themselves. With formulas_offered at 3, the ids are 0, 1, 2
    // and then NearestNeighbor's own value, so idClicked converts straight back.
    for (int i = 0; i < constants.formulas_offered; ++i)
        offered.push_back(i);
    offered.push_back(static_cast<int>(TTmFormula::NearestNeighbor));
    for (const int i : offered) {
        auto* item = new QRadioButton(q(formula_caption(static_cast<TTmFormula>(i))));
        item->setObjectName(QStringLiteral("temperature_%1").arg(i));
        temperature_->addButton(item, i);
        temperature_layout->addWidget(item);
    }
    connect(temperature_, &QButtonGroup::idClicked, this,
            [this](int id) { model_.choose_formula(static_cast<TTmFormula>(id)); });

    QGroupBox* length = radio_group("length_group", captions.length_group_caption, length_);
    auto* length_layout = new QVBoxLayout(length);
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(q(kLengthItemCaptions[static_cast<std::size_t>(i)]));
        item->setObjectName(QStringLiteral("length_%1").arg(i));
        length_->addButton(item, i);
        length_layout->addWidget(item);
    }
    length_layout->addStretch(1);
    connect(length_, &QButtonGroup::idClicked, this, [this](int id) {
        // Ids 0 to 2 stand for LengthChoice values 1 to 3; refresh subtracts one again and shows
        // None as no choice.
        model_.view.settings.length_choice = static_cast<LengthChoice>(id + 1);
    });
    layout->addWidget(temperature);
    layout->addWidget(length);

    auto* checks = new QVBoxLayout;
    auto* filters = new QHBoxLayout;
    filters_off_ = named<QCheckBox>("filters_off", q(dc::kFiltersOff));
    // The handler is on clicked, not toggled, so refresh's setChecked does not raise it.
    connect(filters_off_, &QAbstractButton::clicked, this,
            [this](bool on) { model_.view.settings.filters_off = on; });
    auto* explain = named<QPushButton>("filters_help_button", QStringLiteral("?"));
    explain->setFixedWidth(28);
    // Opens the model's explanation for this check box through act.
    connect(explain, &QPushButton::clicked, this,
            [this] { act(&DesignWindow::explain_filters_off); });
    filters->addWidget(filters_off_);
    filters->addWidget(explain);
    // Every pair is checked against a converted genome before it is reported.
    specificity_ = named<QCheckBox>("specificity", q(dc::kSpecificity));
    // The folder is cleared first, so unchecking drops it. Checking asks for a folder; a cancelled
    // dialog gives an empty name, which leaves the folder empty, and refresh then unchecks the box
    // again.
    connect(specificity_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.view.specificity_folder.clear();
        if (on) {
            const QString folder =
                QFileDialog::getExistingDirectory(this, q(dc::kChooseConvertedGenome));
            // Stored as UTF-8, the encoding toStdString gives.
            model_.view.specificity_folder = folder.toStdString();
        }
        // Called here because the box's checked state, caption and tooltip all come from the
        // folder.
        refresh();
    });
    filters->addWidget(specificity_);
    filters->addStretch(1);
    checks->addLayout(filters);
    quiet_start_ = named<QCheckBox>("quiet_start", q(dc::kQuietStart));
    connect(quiet_start_, &QAbstractButton::clicked, this,
            [this](bool on) { model_.view.settings.quiet_start = on; });
    // MSP reads CG sites, the methylation context of the mammal variants alone; it shares
    // a row so that the window still fits a laptop's screen.
    msp_ = named<QCheckBox>("methylation_specific", q(dc::kMethylationSpecificPairs));
    connect(msp_, &QAbstractButton::clicked, this,
            [this](bool on) { model_.view.settings.assay = on ? Assay::Msp : Assay::Bsp; });
    // This box is shown or hidden only here, so plant variants never offer it.
    msp_->setVisible(!is_plant(model_.variant()));
    auto* start_row = new QHBoxLayout;
    start_row->addWidget(quiet_start_);
    start_row->addWidget(msp_);
    start_row->addStretch(1);
    checks->addLayout(start_row);
    // The other converted strand offers other primer sites; a run designs the strand the
    // box shows when it starts.
    bottom_strand_ = named<QCheckBox>("bottom_strand", q(dc::kBottomStrand));
    connect(bottom_strand_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.view.strand = on ? DesignStrand::Bottom : DesignStrand::Top;
    });
    checks->addWidget(bottom_strand_);

    auto* limit_frame = named<QGroupBox>("pairing_limit_frame", q(captions.pairing_limit_caption));
    auto* limit_layout = new QHBoxLayout(limit_frame);
    pairing_limit_ = named<QLineEdit>("pairing_limit");
    pairing_limit_->setMaximumWidth(80);
    // The field writes into the TypedInteger by assigning text to it; refresh shows its text().
    bind_field(pairing_limit_, model_.view.settings.pairing_limit);
    limit_layout->addWidget(pairing_limit_);
    limit_layout->addStretch(1);
    checks->addWidget(limit_frame);
    checks->addStretch(1);
    layout->addLayout(checks);
    layout->addStretch(1);

    auto* corner = named<QLabel>("corner_picture");
    // A fixed 70 by 120 picture sits at the row's right end, beyond the stretch.
    corner->setPixmap(helix_picture(QSize(70, 120)));
    corner->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    layout->addWidget(corner);
    return row;
}

// "Amplicon and Tm ranges": what a pair must keep, in both options.
QGroupBox* DesignWindowWidget::build_ranges_group() {
    // Builds the amplicon and Tm range boxes: five fields on three rows, each bound to its string
    // in the model's ranges.
    auto* frame = named<QGroupBox>("ranges_group", q(dc::kRangesGroup));
    auto* grid = new QGridLayout(frame);
    RangeBoxes& boxes = model_.view.ranges;
    // Each box is kept with a pointer to its model string, so refresh can write all five back in
    // one loop.
    const auto field = [&](const char* name, std::string& store, int row, int column) {
        auto* box = named<QLineEdit>(name);
        box->setMaximumWidth(60);
        bind_field(box, store);
        grid->addWidget(box, row, column);
        range_boxes_.emplace_back(box, &store);
    };
    grid->addWidget(new QLabel(q(dc::kAmpliconRange)), 0, 0);
    field("shortest_amplicon", boxes.shortest_amplicon, 0, 1);
    grid->addWidget(new QLabel(q(dc::kTo)), 0, 2);
    field("longest_amplicon", boxes.longest_amplicon, 0, 3);
    grid->addWidget(new QLabel(q(dc::kTmRange)), 1, 0);
    field("lowest_tm", boxes.lowest_tm, 1, 1);
    grid->addWidget(new QLabel(q(dc::kTo)), 1, 2);
    field("highest_tm", boxes.highest_tm, 1, 3);
    grid->addWidget(new QLabel(q(dc::kTmDifference)), 2, 0, 1, 3);
    field("largest_tm_difference", boxes.largest_tm_difference, 2, 3);
    grid->setColumnStretch(4, 1);  // the boxes keep close to their captions
    return frame;
}

// Builds the right-hand column: the region options, option A's bounds and regions, confirm and
// clear, option B's picture and text, the start buttons, the progress bar and, at the foot, the
// ranges group.
QWidget* DesignWindowWidget::build_region_column() {
    const DesignWindowTexts& texts = design_window_texts(model_.variant());
    auto* column = new QWidget;
    // The column never grows past 420 pixels, which leaves the spare width to the first column.
    column->setMaximumWidth(420);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    region_frame_ = named<QGroupBox>("region_frame", q(dc::kRegionFrame));
    auto* region_layout = new QVBoxLayout(region_frame_);
    option_a_ = named<QRadioButton>("option_a", q(dc::kOptionA));
    option_b_ = named<QRadioButton>("RadioButton2", q(texts.option_b_caption));
    for (QRadioButton* option : {option_a_, option_b_}) {
        option->setAutoExclusive(false);  // neither checked is a state of its own
        region_layout->addWidget(option);
    }
    // A long caption wraps only in a label; the button keeps a short one beside it.
    option_b_->setText(QStringLiteral("B.)"));
    option_b_->setToolTip(q(texts.option_b_caption));
    auto* option_b_caption = label("option_b_caption", texts.option_b_caption);
    region_layout->addWidget(option_b_caption);
    // The model decides what is checked; refresh then sets both options from region_option,
    // whatever the click did to the button.
    connect(option_a_, &QRadioButton::clicked, this,
            [this] { act(&DesignWindow::choose_option_a); });
    connect(option_b_, &QRadioButton::clicked, this,
            [this] { act(&DesignWindow::RadioButton2Click); });
    layout->addWidget(region_frame_);

    option_a_controls_ = new QWidget;
    auto* a = new QGridLayout(option_a_controls_);
    a->setContentsMargins(0, 0, 0, 0);
    // Each side takes three grid rows: its caption, the from and to fields, then its region box.
    // Forward starts at row 0 and reverse at row 3.
    const auto side = [&](int row, const char* prefix, std::string_view caption, QLineEdit*& from,
                          QLineEdit*& to, QPlainTextEdit*& region, TypedInteger& from_store,
                          TypedInteger& to_store) {
        a->addWidget(label((std::string(prefix) + "_caption").c_str(), caption), row, 0, 1, 4);
        from = named<QLineEdit>((std::string(prefix) + "_from").c_str());
        to = named<QLineEdit>((std::string(prefix) + "_to").c_str());
        bind_field(from, from_store);
        bind_field(to, to_store);
        a->addWidget(new QLabel(q(dc::kFrom)), row + 1, 0);
        a->addWidget(from, row + 1, 1);
        a->addWidget(new QLabel(q(dc::kTo)), row + 1, 2);
        a->addWidget(to, row + 1, 3);
        // A longer region scrolls in its box, which keeps the start button close under it.
        region = text_box((std::string(prefix) + "_region").c_str(), true);
        region->setMaximumHeight(height_for_lines(region, kReadableLines + 2));
        a->addWidget(region, row + 2, 0, 1, 4);
    };
    side(0, "forward", dc::kForwardRegion, forward_from_, forward_to_, forward_region_,
         model_.view.bounds.forward_from, model_.view.bounds.forward_to);
    side(3, "reverse", dc::kReverseRegion, reverse_from_, reverse_to_, reverse_region_,
         model_.view.bounds.reverse_from, model_.view.bounds.reverse_to);
    layout->addWidget(option_a_controls_);

    const auto button = [this](const char* name, std::string_view caption,
                               void (DesignWindow::*handler)()) {
        auto* b = named<QPushButton>(name, q(caption));
        connect(b, &QPushButton::clicked, this, [this, handler] { act(handler); });
        return b;
    };
    // Confirm, the clear buttons and the start buttons are kept as members because refresh shows
    // and hides them.
    confirm_ = button("BitBtn1", dc::kConfirm, &DesignWindow::BitBtn1Click);
    layout->addWidget(confirm_);
    auto* clear_buttons = new QHBoxLayout;
    clear_forward_ =
        button("clear_forward_button", dc::kClearForward, &DesignWindow::clear_forward_setting);
    clear_reverse_ =
        button("clear_reverse_button", dc::kClearReverse, &DesignWindow::clear_reverse_setting);
    clear_buttons->addWidget(clear_forward_);
    clear_buttons->addWidget(clear_reverse_);
    layout->addLayout(clear_buttons);

    option_b_picture_ = named<QLabel>("option_b_picture");
    option_b_picture_->setPixmap(staircase_picture(QSize(200, 90)));
    option_b_explanation_ = label("option_b_explanation", texts.option_b_explanation);
    layout->addWidget(option_b_picture_);
    layout->addWidget(option_b_explanation_);

    // "Start!" and "START!" share one place.
    start_ = button("BitBtn7", dc::kStart, &DesignWindow::BitBtn7Click);
    step_start_ = button("Button5", dc::kStepStart, &DesignWindow::Button5Click);
    // Both start buttons get the same bold, taller look; refresh shows each as the view asks.
    for (QPushButton* b : {start_, step_start_}) {
        b->setMinimumHeight(36);
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        layout->addWidget(b);
    }
    still_computing_ = label("still_computing", dc::kStillComputing);
    still_computing_->setStyleSheet(QStringLiteral("color: #b03000; font-weight: bold;"));
    progress_bar_ = named<QProgressBar>("progress_bar");
    // The bar runs from 0 to 100, the range that refresh and the timer feed it from
    // progress_position.
    progress_bar_->setRange(0, 100);
    layout->addWidget(still_computing_);
    layout->addWidget(progress_bar_);
    // The stretch holds the ranges group at the column's foot.
    layout->addStretch(1);
    layout->addWidget(build_ranges_group());

    // The four positions, then their confirmation, as they are read.
    tab_chain({option_a_, option_b_, forward_from_, forward_to_, reverse_from_, reverse_to_,
               confirm_, clear_forward_, clear_reverse_, start_, step_start_});
    // As wide in every state as its widest, so that nothing beside it moves on a choice.
    column->setMinimumWidth(column->sizeHint().width());
    return column;
}

// Builds the report area: a row with the tested-pairs count and the view buttons above a six-page
// stack, with the results button under it.
QWidget* DesignWindowWidget::build_output_area() {
    const DesignWindowTexts& texts = design_window_texts(model_.variant());
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* pairs = new QHBoxLayout;
    tested_pairs_caption_ = label("tested_pairs_caption", dc::kTestedPairs);
    // The caption stays on one line beside its box.
    tested_pairs_caption_->setWordWrap(false);
    tested_pairs_ = named<QLineEdit>("tested_pairs");
    read_only(tested_pairs_);
    tested_pairs_->setMaximumWidth(120);
    pairs->addWidget(tested_pairs_caption_);
    pairs->addWidget(tested_pairs_);
    pairs->addStretch(1);
    show_details_ = named<QPushButton>("show_details_button", q(texts.show_details));
    close_details_ = named<QPushButton>("close_details_button", q(texts.close_details));
    connect(show_details_, &QPushButton::clicked, this,
            [this] { act(&DesignWindow::show_details); });
    connect(close_details_, &QPushButton::clicked, this,
            [this] { act(&DesignWindow::close_details); });
    pairs->addWidget(show_details_);
    pairs->addWidget(close_details_);
    show_map_ = named<QPushButton>("show_map_button", q(dc::kShowMap));
    close_map_ = named<QPushButton>("close_map_button", q(dc::kCloseMap));
    save_map_ = named<QPushButton>("save_map_button", q(dc::kSaveMap));
    connect(show_map_, &QPushButton::clicked, this, [this] { act(&DesignWindow::show_map); });
    connect(close_map_, &QPushButton::clicked, this, [this] { act(&DesignWindow::close_map); });
    connect(save_map_, &QPushButton::clicked, this, [this] {
        const QString path = choose_save_file(this, q(dc::kSaveMap), QString(),
                                              "SVG picture|*.svg|PNG picture|*.png");
        // An empty path means the dialog was cancelled and nothing is saved; a failed save names
        // the path in a warning.
        if (!path.isEmpty() && !save_map(path)) {
            QMessageBox::warning(this, windowTitle(), q(dc::kMapNotSaved) + path);
        }
    });
    for (QPushButton* button : {show_map_, close_map_, save_map_})
        pairs->addWidget(button);
    why_no_pair_ = named<QPushButton>("why_no_pair_button", q(dc::kWhyNoPair));
    close_explanation_ = named<QPushButton>("close_explanation_button", q(dc::kCloseExplanation));
    connect(why_no_pair_, &QPushButton::clicked, this, [this] { act(&DesignWindow::why_no_pair); });
    connect(close_explanation_, &QPushButton::clicked, this,
            [this] { act(&DesignWindow::close_explanation); });
    pairs->addWidget(why_no_pair_);
    pairs->addWidget(close_explanation_);
    layout->addLayout(pairs);

    output_area_ = named<QStackedWidget>("output_area");
    report_box_ = report_box("report_box");
    details_box_ = report_box("details_box");
    help_box_ = text_box("help_box", true);
    explanation_box_ = text_box("explanation_box", true);
    map_view_ = new MapView;
    map_view_->setObjectName(QStringLiteral("map_view"));
    output_area_empty_ = new QWidget;
    // Six pages, the last an empty one for when the view shows no output.
    for (QWidget* w : {static_cast<QWidget*>(report_box_), static_cast<QWidget*>(details_box_),
                       static_cast<QWidget*>(explanation_box_), static_cast<QWidget*>(help_box_),
                       static_cast<QWidget*>(map_view_), output_area_empty_})
        output_area_->addWidget(w);
    layout->addWidget(output_area_, 1);

    // Its caption follows the view and is set in refresh.
    results_button_ = named<QPushButton>("results_button");
    results_button_->setMinimumHeight(48);
    connect(results_button_, &QPushButton::clicked, this,
            [this] { act(&DesignWindow::results_button); });
    layout->addWidget(results_button_);
    return area;
}

// The map is loaded from the model's SVG first, so saving works whether or not the map page is in
// front. It fails when the view then holds no picture or when the save itself fails.
bool DesignWindowWidget::save_map(const QString& path) const {
    map_view_->show_svg(QByteArray::fromStdString(model_.map_svg()));
    return !map_view_->empty() && map_view_->save(path);
}

// Consuming the release ends its handling there; every other event goes on to the base filter.
bool DesignWindowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == modified_caption_ && event->type() == QEvent::MouseButtonRelease) {
        act(&DesignWindow::modified_caption_clicked);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The title bar's close button is the window's own "Close": the main window offers both
// models again.
void DesignWindowWidget::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window up until the model hides it; closing a window the model
    // already holds hidden does nothing.
    event->ignore();
    if (model_.view.window_visible) act(&DesignWindow::Close);
}

// Copies the whole view onto the widgets in layout order. It may run any number of times, because
// show_text and show_choice leave unchanged values alone.
void DesignWindowWidget::refresh() {
    const DesignWindowView& v = model_.view;

    // input_area_front picks one page from the view; any other value falls to the empty page.
    const auto front_input = input_area_front(v);
    input_area_->setCurrentWidget(front_input == InputAreaBox::Input      ? input_box_
                                  : front_input == InputAreaBox::Modified ? modified_box_
                                  : front_input == InputAreaBox::Batch    ? batch_box_
                                  : front_input == InputAreaBox::Example  ? example_box_
                                                                          : input_area_empty_);
    // Every box is kept current even when another page is in front, so switching pages shows fresh
    // text.
    show_text(input_box_, v.input_box);
    show_text(modified_box_, v.modified_box);
    show_text(batch_box_, v.batch_box);
    show_text(example_box_, v.example_box);
    // The modified sequence's caption may be hidden by a click; the row keeps its place.
    input_caption_area_->setCurrentWidget(front_input != InputAreaBox::Modified ? input_caption_
                                          : v.modified_caption_visible          ? modified_caption_
                                                                                : no_caption_);
    // The two example buttons share one flag.
    load_example_->setVisible(v.example_buttons_visible);
    close_example_->setVisible(v.example_buttons_visible);
    length_button_->setVisible(v.length_button_visible);
    // The original sequence and its caption come and go together: a caption alone floated
    // where its box had been, a box alone was a box without a name.
    original_column_->setVisible(v.original_box_visible);
    show_text(original_box_, v.original_box);

    // TTmFormula::None shows no selection; any other formula selects the button whose id is its
    // enum value.
    show_choice(temperature_,
                model_.conditions().formula == TTmFormula::None
                    ? std::nullopt
                    : std::optional<int>(static_cast<int>(model_.conditions().formula)));
    // LengthChoice::None shows no selection; choice n selects id n - 1, the reverse of the click
    // handler.
    show_choice(length_,
                model_.view.settings.length_choice == LengthChoice::None
                    ? std::nullopt
                    : std::optional<int>(static_cast<int>(model_.view.settings.length_choice) - 1));
    // setChecked raises toggled, not clicked, so these do not reach the handlers.
    filters_off_->setChecked(model_.view.settings.filters_off);
    quiet_start_->setChecked(model_.view.settings.quiet_start);
    bottom_strand_->setChecked(model_.view.strand == DesignStrand::Bottom);
    msp_->setChecked(model_.view.settings.assay == Assay::Msp);
    const std::string& folder = model_.view.specificity_folder;
    // The box is checked exactly when the folder is not empty.
    specificity_->setChecked(!folder.empty());
    // The folder's own name keeps the window's width; its whole path is the tooltip.
    const QString path = QString::fromStdString(folder);
    specificity_->setText(folder.empty() ? q(dc::kSpecificity)
                                         : q(dc::kSpecificityAgainst) + QFileInfo(path).fileName());
    specificity_->setToolTip(path);
    show_text(pairing_limit_, model_.view.settings.pairing_limit.text());
    // Writes each range box back from the string it was bound to in build_ranges_group.
    for (const auto& [box, text] : range_boxes_)
        show_text(box, *text);

    region_frame_->setVisible(v.region_frame_visible);
    // When region_option is neither A nor B, both options show unchecked.
    option_a_->setChecked(model_.view.settings.region_option == RegionOption::A);
    option_b_->setChecked(model_.view.settings.region_option == RegionOption::B);
    option_a_controls_->setVisible(v.option_a_controls_visible);
    show_text(forward_from_, v.bounds.forward_from.text());
    show_text(forward_to_, v.bounds.forward_to.text());
    show_text(reverse_from_, v.bounds.reverse_from.text());
    show_text(reverse_to_, v.bounds.reverse_to.text());
    forward_region_->setVisible(v.region_boxes_visible);
    reverse_region_->setVisible(v.region_boxes_visible);
    // The region texts are asked of the model on each refresh.
    show_text(forward_region_, model_.forward_region());
    show_text(reverse_region_, model_.reverse_region());
    // The clear buttons, confirm and the two start buttons each follow their own view flag.
    clear_forward_->setVisible(v.clear_setting_buttons_visible);
    clear_reverse_->setVisible(v.clear_setting_buttons_visible);
    confirm_->setVisible(v.confirm_button_visible);
    start_->setVisible(v.start_visible);
    step_start_->setVisible(v.step_start_visible);
    option_b_picture_->setVisible(v.option_b_picture_visible);
    option_b_explanation_->setVisible(v.option_b_explanation_visible);
    still_computing_->setVisible(v.still_computing_visible);
    progress_bar_->setVisible(v.progress_bar_visible);
    // Set here as well as by the timer, so a window without a timer still moves its bar.
    progress_bar_->setValue(v.progress_position);

    const auto front_output = output_area_front(v);
    // Picked the same way as the input area: one view value chooses the page, and any other value
    // chooses the empty one.
    output_area_->setCurrentWidget(front_output == OutputAreaBox::Report        ? report_box_
                                   : front_output == OutputAreaBox::Details     ? details_box_
                                   : front_output == OutputAreaBox::Help        ? help_box_
                                   : front_output == OutputAreaBox::Explanation ? explanation_box_
                                   : front_output == OutputAreaBox::Map
                                       ? static_cast<QWidget*>(map_view_)
                                       : output_area_empty_);
    // The short report fills the report page and the long one the details page.
    show_text(report_box_, model_.reports().short_report);
    show_text(details_box_, model_.reports().long_report);
    show_text(help_box_, v.help_box);
    // The explanation is asked of the model only while its box is visible.
    if (v.explanation_box_visible) show_text(explanation_box_, model_.explanation());
    show_details_->setVisible(v.detail_buttons_visible);
    close_details_->setVisible(v.detail_buttons_visible);
    // A map is drawn for a run on the input box; batch runs write files only.
    const bool map_buttons = v.detail_buttons_visible && !model_.batch_mode();
    show_map_->setVisible(map_buttons);
    // Close and save appear only while the map is shown.
    close_map_->setVisible(map_buttons && v.map_box_visible);
    save_map_->setVisible(map_buttons && v.map_box_visible);
    // While visible, the map is reloaded from the model's SVG on every refresh.
    if (v.map_box_visible) map_view_->show_svg(QByteArray::fromStdString(model_.map_svg()));
    // With why_no_pair_visible set, exactly one of the two buttons shows: Why while the
    // explanation is closed, Close once it is open.
    why_no_pair_->setVisible(v.why_no_pair_visible && !v.explanation_box_visible);
    close_explanation_->setVisible(v.why_no_pair_visible && v.explanation_box_visible);
    // The tested-pairs caption and its box share one flag.
    tested_pairs_caption_->setVisible(v.tested_pairs_visible);
    tested_pairs_->setVisible(v.tested_pairs_visible);
    show_text(tested_pairs_, v.tested_pairs);
    results_button_->setVisible(v.results_button_visible);
    results_button_->setText(to_qt(v.results_caption));

    // The window changes only when the view and the window disagree; when they agree, nothing is
    // done.
    if (v.window_visible && !isVisible()) {
        // A window that came back after a run keeps the size the person left it at.
        if (v.maximized && !shown_before_) {
            showMaximized();
        } else {
            show();
        }
        shown_before_ = true;
        // A window that comes up is brought to the front and given the keyboard.
        raise();
        activateWindow();
    } else if (!v.window_visible && isVisible()) {
        // Hidden only when the view says so while the window is showing.
        hide();
    }
}

}  // namespace cytomarin::ui
