#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/tool_window.h"
#include "ui/pictures.h"

class QBoxLayout;
class QHBoxLayout;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace cytomarin::ui {

// A stand-alone tool window: shown from the main window's menu, hidden by its close
// control, its contents kept while hidden. The helpers make a control, bind it to a
// field of the model and remember how to show that field again, so that `refresh` is
// one pass over the bindings.
class ToolWindowWidget : public BackgroundWidget {
  public:
    ToolWindowWidget(ToolWindow& model, std::function<void()> changed);

    void refresh();

    // Controls added to `layout` (the window's own when none is given).
    QLabel* label(const char* text, QBoxLayout* layout = nullptr);
    // A line of text the model sets, such as a note under an output.
    QLabel* note(const char* name, const std::string& store, QBoxLayout* layout = nullptr);
    QPushButton* button(const char* name, const char* caption, std::function<void()> action,
                        QBoxLayout* layout = nullptr);
    struct ButtonSpec {
        const char* name;
        const char* caption;
        std::function<void()> action;
    };
    // The window's buttons, side by side in a row of their own.
    void button_row(std::initializer_list<ButtonSpec> buttons);
    QLineEdit* field(const char* name, std::string& store, QBoxLayout* layout = nullptr);
    QPlainTextEdit* text_box(const char* name, std::string& store, bool only_read,
                             QBoxLayout* layout = nullptr);
    // A radio group showing `store`; a click sets it, or, with `on_choose`, is handed
    // there to act on (then every window catches up).
    QButtonGroup* choice(const char* name, const char* caption,
                         std::initializer_list<std::string_view> items, std::optional<int>& store,
                         QBoxLayout* layout = nullptr,
                         std::function<void(int)> on_choose = nullptr);
    // Shown while `shown` is true; its place kept while it is hidden.
    void bind_visible(QWidget* widget, const bool& shown);
    // Any other way of showing the model.
    void on_refresh(std::function<void()> show);

    QBoxLayout* layout_box() const { return layout_; }
    // A new row of controls at the bottom of the window.
    QHBoxLayout* row();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QBoxLayout* target(QBoxLayout* layout) const { return layout ? layout : layout_; }

    ToolWindow& model_;
    std::function<void()> changed_;
    QBoxLayout* layout_;
    std::vector<std::function<void()>> refreshers_;
};

}  // namespace cytomarin::ui
