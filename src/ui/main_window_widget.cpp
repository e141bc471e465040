/*
 * Builds the main window over the Desktop's MainWindow model: a heading, the variant radio
 * buttons, the plant and mammal buttons, a stack holding the help and output boxes, a close button
 * and the menus. Each control calls one model handler and then `changed_`, which brings the
 * windows up to date. `refresh` copies `model_.view` into the controls, chooses the page the stack
 * shows, and leaves the event loop once the view reports that the program has ended. Tool menu
 * items only mark a tool's model visible.
 */
#include "ui/main_window_widget.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/bindings.h"
#include "ui/box_text.h"
#include "ui/keyboard_focus.h"
#include "ui/pictures.h"

namespace cytomarin::ui {
namespace {

namespace mc = main_captions;

// One item of the "General functions" menu: its caption, an optional shortcut (null gives none),
// and the tool whose model it shows.
struct ToolItem {
    const char* caption;
    const char* shortcut;
    Tool tool;
};

// "File" is reached by Alt+F and "Help" by Alt+H, so Ctrl+F belongs to "ACGT filter".
constexpr ToolItem kToolItems[] = {
    {"Reverse complement", "Ctrl+R", Tool::ReverseComplement},
    {"Tmelt counting", "Ctrl+T", Tool::TmChoice},
    {"ACGT filter", "Ctrl+F", Tool::AcgtFilter},
    {"Dot plot matrix", "Ctrl+P", Tool::DotPlot},
    {"complementarity", "Ctrl+O", Tool::Complementarity},
    {"sequence finder", "Ctrl+S", Tool::SequenceFinder},
    {"3\xc2\xb4"
     "ends",
     "Ctrl+E", Tool::Hairpins},
    {"stability of ends", "Ctrl+Q", Tool::EndStability},
    {"CG content ", "Ctrl+G", Tool::GcContent},
    {"ratio of bases", "Ctrl+B", Tool::BaseCount},
    {"Nearest-neighbour Tm and structures", nullptr, Tool::NearestNeighbor},
};

// One item of the Help menu: its object name, its caption, and the model handler it calls.
struct HelpItem {
    const char* name;
    const char* caption;
    void (*show)(MainWindow&);
};

// The lambdas capture nothing, so they convert to plain function pointers, which keeps the table
// constexpr.
constexpr HelpItem kHelpItems[] = {
    {"help_input", "Input", [](MainWindow& m) { m.help_input(); }},
    {"help_output", "Output", [](MainWindow& m) { m.help_output(); }},
    {"help_melting_temperatures_counting", "Melting temperatures counting",
     [](MainWindow& m) { m.help_melting_temperatures(); }},
    {"help_acgt_filter", "ACGT filter", [](MainWindow& m) { m.help_acgt_filter(); }},
    {"help_literature", "Literature", [](MainWindow& m) { m.help_literature(); }},
    {"help_default_setting", "Default setting", [](MainWindow& m) { m.help_default_setting(); }},
    {"help_conditions", "Conditions", [](MainWindow& m) { m.help_conditions(); }},
};

}  // namespace

MainWindowWidget::MainWindowWidget(Desktop& desktop, std::function<void()> changed)
    : desktop_(desktop), model_(desktop.main), changed_(std::move(changed)) {
    // This name is the one DesktopWidgets looks for in the window order to decide to make this
    // window.
    setObjectName(QStringLiteral("TInterface_form1"));
    setWindowTitle(to_qt(mc::kCaption));
    resize(900, 640);

    auto* face = new BackgroundWidget(QColor(240, 246, 240), QColor(212, 230, 214));
    auto* layout = new QVBoxLayout(face);
    auto* title = named<QLabel>("title", to_qt(mc::kTitle));
    title->setWordWrap(true);
    QFont big = title->font();
    // The title's font grows by half: a 10-point default becomes 15 points.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    auto* heading = new QHBoxLayout;
    auto* picture = named<QLabel>("picture");
    picture->setPixmap(helix_picture(QSize(60, 100)));
    heading->addWidget(picture);
    heading->addWidget(title, 1);
    layout->addLayout(heading);

    auto* variants = named<QGroupBox>("variants", to_qt(mc::kVariants));
    auto* variants_layout = new QVBoxLayout(variants);
    variants_ = new QButtonGroup(variants);
    // The two items get ids 0 and 1. `idClicked` passes that id to `variant_clicked`, and
    // `show_choice` receives the view's `variant_item` in return.
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(to_qt(mc::kVariantItems[i]));
        item->setObjectName(QStringLiteral("variant_%1").arg(i));
        variants_->addButton(item, i);
        variants_layout->addWidget(item);
    }
    connect(variants_, &QButtonGroup::idClicked, this, [this](int item) {
        model_.variant_clicked(item);
        changed_();
    });
    layout->addWidget(variants);

    auto* models = new QHBoxLayout;
    plant_button_ = named<QPushButton>("plant_button", to_qt(mc::kPlantButton));
    mammal_button_ = named<QPushButton>("mammal_button", to_qt(mc::kMammalButton));
    // Each pair's model is copied into the lambda through the init-capture `chosen` rather than by
    // naming the structured binding.
    for (auto [button, model] : {std::pair{plant_button_, ModelButton::Plant},
                                 std::pair{mammal_button_, ModelButton::Mammal}}) {
        button->setMinimumHeight(40);
        connect(button, &QPushButton::clicked, this, [this, chosen = model] {
            model_.model_button_clicked(chosen);
            changed_();
        });
        models->addWidget(button);
    }
    // The plant button answers the Enter key.
    plant_button_->setDefault(true);
    // Return clicks the plant button only while the view keeps it visible, so Enter does nothing
    // once the button is hidden.
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(enter, &QShortcut::activated, this, [this] {
        if (plant_button_->isVisible()) plant_button_->click();
    });
    layout->addLayout(models);

    boxes_ = named<QStackedWidget>("boxes");
    help_box_ = named<QPlainTextEdit>("help_box");
    output_box_ = named<QPlainTextEdit>("output_box");
    // The stack's pages come in this order: help, output, then `no_box_`, the empty page shown
    // when the view asks for neither box.
    for (QPlainTextEdit* box : {help_box_, output_box_}) {
        read_only(box);
        boxes_->addWidget(box);
    }
    // Only the output box uses the fixed-width font, so its characters take equal widths.
    output_box_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    no_box_ = new QWidget;
    boxes_->addWidget(no_box_);
    layout->addWidget(boxes_, 1);
    close_button_ = named<QPushButton>("close_button", to_qt(mc::kClose));
    connect(close_button_, &QPushButton::clicked, this,
            [this] { act(&MainWindow::close_button_clicked); });
    layout->addWidget(close_button_, 0, Qt::AlignRight);
    setCentralWidget(face);
    build_menus();
    // Refreshing at the end makes the controls show the model before any handler has run.
    refresh();
}

// Runs the member handler on `model_`, then `changed_`, in that order, so the windows redraw from
// the updated model.
void MainWindowWidget::act(void (MainWindow::*handler)()) {
    (model_.*handler)();
    changed_();
}

void MainWindowWidget::build_menus() {
    // Adds an action with a UTF-8 caption and a Latin-1 object name and shortcut. When triggered,
    // the action runs its own step and then `changed_`.
    const auto item = [this](QMenu* menu, const char* name, const char* caption,
                             const char* shortcut, auto action) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        if (shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        connect(a, &QAction::triggered, this, [this, action] {
            action();
            changed_();
        });
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    item(file, "close_file", "&Close File", nullptr, [this] { model_.close_window(); });
    item(file, "clear_input", "Clear Input", "Ctrl+D", [this] { model_.clear_input(); });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("General functions"));
    for (const ToolItem& tool : kToolItems) {
        // The tool's object name is copied into a std::string so that `item` receives a
        // null-terminated pointer that lives through the call.
        const std::string name(desktop_.tool(tool.tool).object_name);
        // The action only sets the tool model's `visible` flag; `changed_` then follows as it does
        // for every item.
        item(tools, name.c_str(), tool.caption, tool.shortcut,
             [this, t = tool.tool] { desktop_.tool(t).visible = true; });
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    for (const HelpItem& entry : kHelpItems) {
        item(help, entry.name, entry.caption, nullptr, [this, show = entry.show] { show(model_); });
    }
}

void MainWindowWidget::refresh() {
    const MainWindowView& v = model_.view;
    show_choice(variants_, v.variant_item);
    plant_button_->setVisible(v.plant_button_visible);
    mammal_button_->setVisible(v.mammal_button_visible);
    show_text(help_box_, v.help_box);
    show_text(output_box_, v.output_box);
    // When the view flags both boxes, the output box wins; with neither flagged, the empty page is
    // shown.
    boxes_->setCurrentWidget(v.output_box_visible ? output_box_
                             : v.help_box_visible ? help_box_
                                                  : no_box_);
    close_button_->setVisible(v.close_button_visible);
    show_window(this, v.visible);
    // Straight out of the event loop: Qt's own way of quitting would first ask every window
    // to close, and the design and tool windows answer that by hiding instead.
    if (v.program_ended) QCoreApplication::exit(0);
}

// Closing the window is accepted and handled like File > Close File: `close_window` on the model,
// then `changed_`.
void MainWindowWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    model_.close_window();
    changed_();
}

}  // namespace cytomarin::ui
