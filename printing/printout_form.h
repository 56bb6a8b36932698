#pragma once
// PrintOut, the page image of the calculation printout. It is never shown:
// File > Print loads it, its Load copies CurrentTrade into its thirteen
// fields (counts "###,##0", amounts "###,##0.00", texts unchanged), its image
// is printed and it is unloaded again.
#include "calculator/trade.h"
#include "shell/window_model.h"

class QLabel;

namespace zv {

class TextBox;

class PrintOut : public Form {
    Q_OBJECT
public:
    // The trade its Load copies, the one the main window last calculated.
    explicit PrintOut(const Trade &trade);

    void OnLoad() override;

    TextBox *CompNamePrn = nullptr;
    TextBox *NumSharePrn = nullptr;
    TextBox *StkPricePrn = nullptr;
    TextBox *NumOptPrn = nullptr;
    TextBox *PremPrn = nullptr;

    QLabel *StkCostPrn = nullptr;
    QLabel *StkComPrn = nullptr;
    QLabel *StkInvPrn = nullptr;
    QLabel *StkRetPrn = nullptr;
    QLabel *OptPremPrn = nullptr;
    QLabel *OptComPrn = nullptr;
    QLabel *OptInvPrn = nullptr;
    QLabel *OptRetPrn = nullptr;

private:
    const Trade &trade_;
};

} // namespace zv
