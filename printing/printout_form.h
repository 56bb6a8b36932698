#pragma once
// PrintOut, the page image of the calculation printout. It is never shown:
// File > Print loads it, its Load copies CurrentTrade into its thirteen
// fields (counts "###,##0", amounts "###,##0.00", texts unchanged), its image
// is printed and it is unloaded again.
#include "shell/window_model.h"

class QLabel;

namespace zv {

class TextBox;

class PrintOut : public Form {
    Q_OBJECT
public:
    PrintOut();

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
};

} // namespace zv
