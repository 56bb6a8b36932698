#pragma once
// MainForm, the start window. The user types a trade into five boxes; leaving
// a numeric box reads it into CurrentTrade (prices as dollars.sixteenths) and
// CalculateTrade fills the eight result labels from the commission rules and
// the schedule. The menus open the other windows; the clock ticks every 500 ms.
#include <QString>

#include "shell/window_model.h"

class QLabel;
class QMenu;
class QAction;
class QTimer;

namespace zv {

class TextBox;

class MainForm : public Form {
    Q_OBJECT
public:
    // When the Load handler loads the schedule editor, hidden (which reads
    // the schedule into memory).
    enum class EditorLoad {
        WithWindow,      // at once
        AfterFirstPaint, // the program's start: right after this window's
                         // first paint, and before any input is handled
    };

    explicit MainForm(EditorLoad editorLoad = EditorLoad::WithWindow);
    ~MainForm() override;

    void OnLoad() override;

    // The trade entry's routines, named as the program's own.
    void CalculateTrade();
    void ReadStockPrice();
    void ReadPremium();

    TextBox *CompNameText = nullptr;
    TextBox *NumShareText = nullptr;
    TextBox *StkPriceText = nullptr;
    TextBox *NumOptText = nullptr;
    TextBox *PremText = nullptr;

    QLabel *StkCostCap = nullptr;
    QLabel *StkComCap = nullptr;
    QLabel *StkInvCap = nullptr;
    QLabel *StkRetCap = nullptr;
    QLabel *OptPremCap = nullptr;
    QLabel *OptComCap = nullptr;
    QLabel *OptInvCap = nullptr;
    QLabel *OptRetCap = nullptr;
    QLabel *lblTime = nullptr;
    QTimer *Timer1 = nullptr;

    QMenu *FileMenu = nullptr;
    QAction *PrintFrm = nullptr;
    QAction *PSetupMNU = nullptr;
    QAction *ConfigMenu = nullptr;
    QAction *ExitProgram = nullptr;
    QAction *AccMenu = nullptr;
    QMenu *HelpMenu = nullptr;
    QAction *AboutMenu = nullptr;
    QAction *IndexMenu = nullptr;
    QAction *RegMenu = nullptr;

    // The clock line for a given moment, in the clock pattern.
    static QString ClockText(const class QDateTime &moment);

signals:
    void ShutDownRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls();
    void BuildMenus();
    void ConnectHandlers();
    void Timer1Tick();
    EditorLoad editorLoad_;
    bool refocusPrice_ = false;
    bool refocusPremium_ = false;
};

} // namespace zv
